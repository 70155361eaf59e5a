/*
 * Gives the push button its form's modal result and OnClick, whether the click comes from the user
 * or from Click.
 */
#include "vcl/button.h"

#include "vcl/application.h"
#include "vcl/form.h"

namespace vcl {

TButton::TButton(TComponent* owner) : QPushButton(), TControl(owner, this) {
    // Stops Qt from making a focused button the default.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void TButton::Click() {
    TForm* form = ParentForm();
    if (form && ModalResult != mrNone) form->SetModalResult(ModalResult);
    SafeCall([&] { if (OnClick) OnClick(this); });
}

}  // namespace vcl
