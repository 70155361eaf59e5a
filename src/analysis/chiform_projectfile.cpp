// The analysis window's project file: the window hands its texts to the
// writer and reports a save that did not happen, so the frame keeps the
// window modified instead of treating a lost save as done.
#include "analysis/chiform.h"

#include "core/edition.h"
#include "core/project_file.h"
#include "vcl/application.h"
#include "vcl/dialogs.h"

namespace analysis {

bool TChiForm::WriteProjectFile(const QString& fileName) {
    // A leg count that is not a number throws here, before the file is
    // touched, and ends the caller's save with the conversion's message.
    const core::SaveResult saved = core::WriteProjectFile(ToSheet(), fileName);
    if (saved) return true;
    // A leg count outside 3..7 (typed but not yet confirmed) or a file that
    // cannot be written: the old file stays as it was, and the user is told.
    vcl::MessageBeep(vcl::MB_ICONHAND);
    vcl::ShowMessageBox(saved.message, core::tx("analysis.error.caption"), vcl::MB_OK | vcl::MB_ICONHAND);
    return false;
}

}  // namespace analysis
