#include "vcl/speedbutton.h"

#include "vcl/application.h"

namespace vcl {

TSpeedButton::TSpeedButton(TComponent* owner) : QToolButton(), TControl(owner, this) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);  // a tool button never takes the focus from an edit box
    setIconSize(QSize(16, 16));
    resize(25, 25);
    connect(this, &QToolButton::clicked, this, [this] { SafeCall([&] { if (OnClick) OnClick(this); }); });
}

void TSpeedButton::Click() {
    if (!isEnabled()) return;
    SafeCall([&] { if (OnClick) OnClick(this); });
}

}  // namespace vcl
