#include "vcl/progressbar.h"

#include <algorithm>

namespace vcl {

TProgressBar::TProgressBar(TComponent* owner) : QProgressBar(), TControl(owner, this) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

void TProgressBar::SetPosition(int v) {
    // Out-of-range positions stay at the nearest end rather than being ignored.
    setValue(std::clamp(v, minimum(), maximum()));
}

}  // namespace vcl
