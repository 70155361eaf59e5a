/*
 * Routes each toggled signal to OnClick through SafeCall, so a throwing handler is reported.
 */
#include "vcl/checkbox.h"

#include "vcl/application.h"

namespace vcl {

TCheckBox::TCheckBox(TComponent* owner) : QCheckBox(), TControl(owner, this) {
    connect(this, &QCheckBox::toggled, this, [this] {
        SafeCall([&] { if (OnClick) OnClick(this); });
    });
}

}  // namespace vcl
