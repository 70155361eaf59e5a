#pragma once
// TButton: a push button; "&" in the caption marks its accelerator.

#include "vcl/control.h"

#include <QPushButton>

namespace vcl {

class TButton : public QPushButton, public TControl {
    Q_OBJECT
public:
    explicit TButton(TComponent* owner);

    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }
    int ModalResult = mrNone;  // closes a modal form with this result
    bool Default() const { return isDefault(); }
    void SetDefault(bool d) { setDefault(d); }
    void Click();  // as if the user clicked it
};

}  // namespace vcl
