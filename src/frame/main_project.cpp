// The project commands of the frame: New, Open, Save, Save As and Close. The
// analysis window writes its own file; the frame decides when and under
// which name, and keeps the window's caption, names and modified marks in
// step. Reading a file into a window is read_project_file.cpp.
#include "analysis/chiform.h"
#include "core/convert.h"
#include "core/edition.h"
#include "frame/frame_messages.h"
#include "frame/main_form.h"
#include "frame/sttform.h"
#include "vcl/application.h"
#include "vcl/edit.h"

#include <QMdiSubWindow>

using analysis::TChiForm;

namespace frame {

namespace {

// The start dialog waits for Open to say whether it may close.
void SetStartOpenedOk(int ok) {
    if (StartForm) StartForm->OpenedOk = ok;
}

}  // namespace

analysis::TChiForm* TMainForm::ActiveAnalysisWindow() const {
    return dynamic_cast<TChiForm*>(ActiveMDIChild());
}

int TMainForm::OpenChildCount() const {
    int open = 0;
    for (int i = 0; i < MDIChildCount(); ++i)
        if (vcl::TForm* child = MDIChildren(i); child && child->SubWindow() && !child->SubWindow()->isHidden())
            ++open;
    return open;
}

void TMainForm::FileNew(TObject*) {
    OpeningFileFlag = false;
    auto* window = new TChiForm(vcl::Application);
    // An MDI child joins the frame when it is shown; only then does it count.
    window->Show();
    const QString text = core::tx("projectCommands.newTitle") + QString::number(OpenChildCount());
    window->SetCaption(text);
    window->PromptFileName = text;
}

void TMainForm::FileOpen(TObject* Sender) {
    OpeningFileFlag = true;
    OpenDialog->FileName = QStringLiteral("*.ROF");
    if (!OpenDialog->Execute() || OpenDialog->FileName.isEmpty()) {
        SetStartOpenedOk(0);
        return;
    }
    const QString fileName = OpenDialog->FileName;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || fileName.mid(dot) != QLatin1String(".ROF")) {
        ShowErrorMessage(core::tx("projectCommands.wrongType"));
        SetStartOpenedOk(0);
        return;
    }
    // The path enters the history and the start dialog closes whatever the
    // reading gave: a file already open or gone is still the user's choice.
    ReadProjectFile(Sender, fileName);
    AddToHistory(fileName);
    SetStartOpenedOk(1);
}

void TMainForm::FileSave(TObject*) {
    if (TChiForm* window = ActiveAnalysisWindow()) FileSave(window);
}

void TMainForm::FileSave(analysis::TChiForm* window) {
    if (!window) return;
    if (window->ProjectFileName.isEmpty()) {
        SaveWindowAs(window);
        return;
    }
    window->SetCaption(window->ProjectFileName);
    if (WriteWindowFile(window, window->ProjectFileName)) MarkSaved(window);
}

bool TMainForm::WriteWindowFile(analysis::TChiForm* window, const QString& fileName) {
    // A write that fails (a leg count that is no number, a folder that cannot
    // be written) has told the user; the window keeps its unsaved marks so
    // that closing it still asks.
    try {
        return window->WriteProjectFile(fileName);
    } catch (const core::EConvertError& e) {
        vcl::Application->HandleException(e);
        return false;
    }
}

void TMainForm::MarkSaved(analysis::TChiForm* window) {
    window->PromptFileName = window->ProjectFileName;
    FileSaveItem->SetEnabled(false);
    sbtn_save->SetEnabled(false);
    window->Tag = 0;
    AddToHistory(window->ProjectFileName);
    for (vcl::TEdit* e : {window->edt_anaman, window->edt_compan, window->edt_anatime, window->edt_FD, window->edt_OD,
                          window->edt_jurisdict, window->edt_anayear, window->edt_prodescript, window->edt_icnum})
        e->SetModified(false);
    window->ChangeFlags.fill(false);
}

void TMainForm::FileSaveAs(TObject*) {
    if (TChiForm* window = ActiveAnalysisWindow()) SaveWindowAs(window);
}

void TMainForm::SaveWindowAs(analysis::TChiForm* window) {
    QString suggested = window->Caption();
    if (!suggested.endsWith(QLatin1String(".ROF"))) suggested += QLatin1String(".ROF");
    SaveDialog->FileName = suggested;
    if (!SaveDialog->Execute()) return;
    // The window takes the new name only once the file is written under it:
    // after a save that failed it still names its own file, and the next
    // Save goes there, not to a file that was never made.
    const QString fileName = SaveDialog->FileName;
    if (!WriteWindowFile(window, fileName)) return;
    window->ProjectFileName = fileName;
    window->SetCaption(fileName);
    MarkSaved(window);
}

void TMainForm::FileCloseClick(TObject*) {
    if (OpenChildCount() == 0) {
        HideChildCommands();
        return;
    }
    if (vcl::TForm* child = ActiveMDIChild()) child->Close();
}

}  // namespace frame
