#pragma once
// The comparison window's error and warning boxes: the beep of the box's
// type, then the box with the edition's caption and icon.

#include <QString>

namespace compare {

void ShowErrorMessage(const QString& text);
void ShowWarningMessage(const QString& text);

}  // namespace compare
