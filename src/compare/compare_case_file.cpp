// The comparison window's case files: the browse buttons, which choose a
// project file for their slot, and ReadCaseFile, which reads one into a
// slot with the project-file reader, in the roundabout order and with the
// file's own leg count.
#include "compare/compare_form.h"
#include "compare/compare_messages.h"
#include "core/edition.h"
#include "core/project_file.h"
#include "vcl/edit.h"
#include "vcl/filedialogs.h"

using core::tx;

namespace compare {

namespace {

// The extension from the last "." of the file name on (the folders' names
// do not count); empty without one.
QString ExtractFileExt(const QString& path) {
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int sep = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return dot > sep ? path.mid(dot) : QString();
}

}  // namespace

void TCompareForm::btn_browser1Click(TObject*) { BrowseFor(1); }
void TCompareForm::btn_browser2Click(TObject*) { BrowseFor(2); }
void TCompareForm::btn_browser3Click(TObject*) { BrowseFor(3); }

void TCompareForm::BrowseFor(int slot) {
    // One dialog for the three slots: it opens on the name chosen last.
    if (!OpenDialog->Execute()) return;
    const QString path = OpenDialog->FileName;
    Slots[slot - 1].FileBox->SetText(path);
    // Only a project file is read, by its extension exactly as written; any
    // other name stays in the box with the slot's earlier values.
    if (!path.isEmpty() && ExtractFileExt(path) == QLatin1String(".ROF")) ReadCaseFile(slot, path);
}

int TCompareForm::ReadCaseFile(int slot, const QString& path) {
    if (slot < 1 || slot > CaseCount) return 0;
    core::ProjectValues values;
    core::InputRefusal refusal;
    // A comparison shows each project as it was saved, so the file's own leg
    // count is taken whatever it is (the analysis window would hold it to 3).
    if (!core::ReadProjectValues(path, values, core::EditionId::Roundabout, 0, &refusal)) {
        ShowErrorMessage(core::WithWhy(tx("compare.cannotOpen"), refusal));
        return 0;
    }
    FillCaseSlot(values, Slots[slot - 1]);
    // A damaged file is read as far as it goes; the user learns which of
    // its values are missing or misplaced before comparing with them.
    const QStringList problems = CaseReadingProblems(values);
    if (!problems.isEmpty()) ShowWarningMessage(problems.join(QLatin1Char('\n')));
    return 1;
}

}  // namespace compare
