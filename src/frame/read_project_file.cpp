// The frame's project-file reader: a project file into a new analysis window,
// value by value in the running edition's order, with the picture, layout and
// report that follow. Nothing is recalculated and the window is left
// unmodified.
#include "analysis/chiform.h"
#include "core/convert.h"
#include "core/edition.h"
#include "core/number_format.h"
#include "core/project_file.h"
#include "frame/frame_messages.h"
#include "frame/main_form.h"
#include "vcl/application.h"
#include "vcl/checkbox.h"
#include "vcl/label.h"
#include "vcl/updown.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using analysis::TChiForm;

namespace frame {

namespace {

// velmore files carry no grade factors, while the calculation multiplies by
// the shown ones: the grades read from the file set them as an accepted
// grade does, so that the next calculation uses the right factor.
void GradeFactorsFromGrades(TChiForm* window, const core::ProjectValues& v) {
    if (v.hasFg || !v.has(core::HeaderLines + 3 * v.legs)) return;
    for (int s = 0; s < v.legs; ++s) {
        double grade = 0;
        try {
            grade = core::StrToFloat(v.grade[s]);
        } catch (const core::EConvertError&) {
            continue;
        }
        if (grade < -6 || grade > 6) continue;
        window->lab_fg[s]->SetCaption(core::FormatGeneral(window->LookupFg(float(grade)), 4));
    }
}

// What kept the file from reading whole, apart from a conversion error that
// stopped it (that one is shown by the application's handler).
QStringList ReadingProblems(const core::ProjectValues& v) {
    QStringList out;
    if (v.legCountAbove7) out << core::tx("projectCommands.legCountAbove7").arg(v.icnum);
    if (v.legCountBelow3) out << core::tx("projectCommands.legCountBelow3").arg(v.icnum);
    for (const core::ProjectValues::BadValue& b : v.badValues) {
        if (b.line == core::MedianLine)
            out << core::tx("projectCommands.badValue").arg(b.line).arg(v.medianText);
        else if (b.line == core::AreaTypeLine)
            out << core::tx("projectCommands.badValue").arg(b.line).arg(v.areaTypeText);
    }
    if (v.endedEarly && !v.has(core::LegCountLine))
        out << core::tx("projectCommands.endedBeforeLegCount").arg(v.valuesRead);
    else if (v.endedEarly)
        out << core::tx("projectCommands.endedEarly").arg(v.valuesRead).arg(v.legs).arg(v.formatLines);
    return out;
}

}  // namespace

int TMainForm::ReadProjectFile(TObject*, const QString& fileName) {
    core::ProjectValues values;
    core::InputRefusal refusal;
    if (!core::ReadProjectValues(fileName, values, core::edition().id(), core::MinLegs, &refusal)) {
        ShowErrorMessage(core::WithWhy(core::tx("projectCommands.cannotOpen"), refusal));
        return 0;
    }
    // A file is open when a window carries its path as caption, letter case
    // included; that window comes to the front.
    for (int i = 0; i < MDIChildCount(); ++i) {
        vcl::TForm* child = MDIChildren(i);
        if (!child || !child->SubWindow() || child->SubWindow()->isHidden()) continue;
        if (child->Caption() != fileName) continue;
        MdiArea()->setActiveSubWindow(child->SubWindow());
        ShowWarningMessage(core::tx("projectCommands.alreadyOpen"));
        return 0;
    }

    auto* window = new TChiForm(vcl::Application);
    window->Show();
    window->ProjectFileName = fileName;
    window->PromptFileName = fileName;
    window->SetCaption(fileName);
    FileSaveItem->SetEnabled(false);
    sbtn_save->SetEnabled(false);

    // The values go into the window's texts in file order; a date or leg
    // count that does not convert stops the filling there, the values
    // before it kept.
    core::AnalysisSheet sheet = window->ToSheet();
    QString conversionError;
    try {
        core::FillSheet(values, sheet);
    } catch (const core::EConvertError& e) {
        conversionError = e.Message();
    }
    window->FromSheet(sheet);
    if (conversionError.isEmpty()) GradeFactorsFromGrades(window, values);
    // A leg count that did not convert leaves the box at the new window's count.
    window->UD_icnum->SetPosition(window->UD_icnum->Position());
    const int legs = window->UD_icnum->Position();
    const bool median = window->chk_median->Checked();
    window->ShowRoundaboutPicture(legs, median);
    window->ArrangeDataControls(legs, median);
    window->WriteReport();

    window->ChangeFlags.fill(false);
    window->Tag = 0;
    FileSaveItem->SetEnabled(false);
    sbtn_save->SetEnabled(false);
    EditUndoItem->SetEnabled(false);
    sbtn_undo->SetEnabled(false);

    // A project read only in part is not tied to its file: a Save then asks
    // for a name instead of overwriting the file with what was read.
    const QStringList problems = ReadingProblems(values);
    if (!conversionError.isEmpty() || !problems.isEmpty()) window->ProjectFileName.clear();
    if (!conversionError.isEmpty()) vcl::Application->HandleException(core::EConvertError(conversionError));
    if (!problems.isEmpty())
        ShowWarningMessage(problems.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                           core::tx("projectCommands.partialNote"));
    return 1;
}

}  // namespace frame
