#pragma once
// TCheckBox: raises OnClick on every change of its state, whether the user
// or the program made it.

#include "vcl/control.h"

#include <QCheckBox>

namespace vcl {

class TCheckBox : public QCheckBox, public TControl {
    Q_OBJECT
public:
    explicit TCheckBox(TComponent* owner);

    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool c) { setChecked(c); }
};

}  // namespace vcl
