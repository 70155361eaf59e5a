#pragma once
// TProgressBar: a bar from Min to Max; StepIt advances it by Step and stops
// at Max.

#include "vcl/control.h"

#include <QProgressBar>

namespace vcl {

class TProgressBar : public QProgressBar, public TControl {
    Q_OBJECT
public:
    explicit TProgressBar(TComponent* owner);

    int Min() const { return minimum(); }
    void SetMin(int v) { setMinimum(v); }
    int Max() const { return maximum(); }
    void SetMax(int v) { setMaximum(v); }
    int Position() const { return value(); }
    void SetPosition(int v);
    int Step = 10;
    void StepIt() { SetPosition(Position() + Step); }
    bool Smooth = false;
};

}  // namespace vcl
