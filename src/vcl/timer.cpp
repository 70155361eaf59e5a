/*
 * Wraps a QTimer that raises OnTimer. Each change of Enabled or Interval restarts the count from
 * zero through Update.
 */
#include "vcl/timer.h"

#include "vcl/application.h"

namespace vcl {

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        SafeCall([&] { if (OnTimer) OnTimer(this); });
    });
    Update();
}

void TTimer::SetEnabled(bool e) {
    enabled_ = e;
    Update();
}

void TTimer::SetInterval(int ms) {
    // A negative interval becomes 0, which leaves the timer stopped.
    interval_ = qMax(0, ms);
    Update();
}

void TTimer::Update() {
    timer_.stop();
    if (enabled_ && interval_ > 0) timer_.start(interval_);
}

}  // namespace vcl
