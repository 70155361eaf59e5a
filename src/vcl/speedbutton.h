#pragma once
// TSpeedButton: a flat tool-bar button (25 x 25) with a picture.

#include "vcl/control.h"

#include <QIcon>
#include <QToolButton>

namespace vcl {

class TSpeedButton : public QToolButton, public TControl {
    Q_OBJECT
public:
    explicit TSpeedButton(TComponent* owner);

    QIcon Glyph() const { return icon(); }
    void SetGlyph(const QIcon& glyph) { setIcon(glyph); }
    bool Flat() const { return autoRaise(); }
    void SetFlat(bool f) { setAutoRaise(f); }
    // As if the user clicked it (nothing when disabled).
    void Click();
};

}  // namespace vcl
