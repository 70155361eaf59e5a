/*
 * Shows the frame's error and warning boxes: each first beeps with its icon's sound, then shows
 * the text in an OK-only box under a translated caption.
 */
#include "frame/frame_messages.h"

#include "core/edition.h"
#include "vcl/application.h"
#include "vcl/dialogs.h"

namespace frame {

void ShowErrorMessage(const QString& text) {
    vcl::MessageBeep(vcl::MB_ICONHAND);
    vcl::ShowMessageBox(text, core::tx("projectCommands.error.caption"), vcl::MB_OK | vcl::MB_ICONHAND);
}

void ShowWarningMessage(const QString& text) {
    vcl::MessageBeep(vcl::MB_ICONEXCLAMATION);
    vcl::ShowMessageBox(text, core::tx("projectCommands.warning.caption"), vcl::MB_OK | vcl::MB_ICONEXCLAMATION);
}

}  // namespace frame
