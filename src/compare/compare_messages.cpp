/*
 * Both boxes sound the beep matching their icon first, then show the text under the edition's
 * translated caption, with one OK button.
 */
#include "compare/compare_messages.h"

#include "core/edition.h"
#include "vcl/dialogs.h"

namespace compare {

void ShowErrorMessage(const QString& text) {
    vcl::MessageBeep(vcl::MB_ICONHAND);
    vcl::ShowMessageBox(text, core::tx("compare.error.caption"), vcl::MB_OK | vcl::MB_ICONHAND);
}

void ShowWarningMessage(const QString& text) {
    vcl::MessageBeep(vcl::MB_ICONEXCLAMATION);
    vcl::ShowMessageBox(text, core::tx("compare.warning.caption"), vcl::MB_OK | vcl::MB_ICONEXCLAMATION);
}

}  // namespace compare
