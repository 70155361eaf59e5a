#pragma once
// Qt key events as the class library's virtual-key codes and shift states.

#include "vcl/types.h"

class QKeyEvent;

namespace vcl {

WORD VirtualKey(const QKeyEvent* e);
TShiftState ShiftState(const QKeyEvent* e);

}  // namespace vcl
