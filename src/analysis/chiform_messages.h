#pragma once
// The message boxes and the status prompt of the analysis window's inputs.

#include <QString>

namespace analysis {

// A warning: the exclamation beep, then a box with the text, the warning
// caption, the exclamation icon and OK.
void ShowWarningMessage(const QString& text);
// A question with Yes and No and the question icon, without a beep; the
// answer (IDYES, IDNO).
int AskQuestion(const QString& text);
// The calculation prompt (the text stored under `key`) in status panel 1.
void ShowCalculatePrompt(const QString& key);

}  // namespace analysis
