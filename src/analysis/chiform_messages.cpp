/*
 * Wrappers that send the analysis window's warnings, yes/no questions and status prompts through
 * the application's message box and the frame's status line.
 */
#include "analysis/chiform_messages.h"

#include "analysis/analysis_frame.h"
#include "core/edition.h"
#include "vcl/application.h"
#include "vcl/dialogs.h"

namespace analysis {

void ShowWarningMessage(const QString& text) {
    vcl::MessageBeep(vcl::MB_ICONEXCLAMATION);
    vcl::Application->MessageBox(text, core::tx(QStringLiteral("checks.warning.caption")), vcl::MB_ICONEXCLAMATION);
}

int AskQuestion(const QString& text) {
    return vcl::Application->MessageBox(text, core::tx(QStringLiteral("checks.question.caption")),
                                        vcl::MB_YESNO | vcl::MB_ICONQUESTION);
}

void ShowCalculatePrompt(const QString& key) {
    // Without a frame the prompt is dropped silently; panel 1 is also the panel FormPaint clears.
    if (AnalysisFrame* frame = Frame()) frame->SetStatusText(1, core::tx(key));
}

}  // namespace analysis
