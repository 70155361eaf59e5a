#pragma once
// TTimer: raises OnTimer every Interval milliseconds while Enabled (both set
// at creation: enabled, 1000 ms). An interval of 0 stops it.

#include "vcl/component.h"

#include <QTimer>
#include <functional>

namespace vcl {

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    int Interval() const { return interval_; }
    void SetInterval(int ms);

    std::function<void(TObject* Sender)> OnTimer;

private:
    void Update();
    QTimer timer_;
    bool enabled_ = true;
    int interval_ = 1000;
};

}  // namespace vcl
