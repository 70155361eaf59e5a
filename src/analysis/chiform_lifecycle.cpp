// The analysis window's life cycle beyond its creation steps: the loading
// thread it starts, its help entry point, its first paint, its activation
// and the close protocol with the save question.
#include "analysis/analysis_frame.h"
#include "analysis/chiform.h"
#include "analysis/help_call.h"
#include "analysis/loading_thread.h"
#include "core/edition.h"
#include "vcl/application.h"
#include "vcl/dialogs.h"
#include "vcl/edit.h"

#include <QCoreApplication>
#include <QThread>

using namespace vcl;

namespace analysis {

void TChiForm::BindLifeCycleHandlers() {
    OnPaint = [this](TObject* s) { FormPaint(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TChiForm::StartLoadingThread() {
    // A window made before the last one was painted would leave that
    // window's thread without anyone to stop it, stepping the bar for ever:
    // it is stopped here and the new thread takes its place.
    StopLoadingThread();
    LoadingThread = new TMyThread;
}

void TChiForm::TakeHelpEntry() {
    // The help viewer is part of the program, so the entry point is always
    // there. Requests go through HelpRequest, which calls this same entry
    // with this same path.
    HtmlHelpProc = &vcl::HtmlHelp;
    HelpFileName = analysis::HelpFileName();
}

void TChiForm::FormPaint(TObject*) {
    AnalysisFrame* frame = Frame();
    if (!LoadingThread || !frame || frame->ProgressPosition() == 0) return;
    StopLoadingThread();
    // The bar runs to its end before it goes back; the main thread does
    // nothing else meanwhile, and a step the thread queued waits.
    while (frame->ProgressPosition() != frame->ProgressMax()) {
        frame->SetProgressPosition(frame->ProgressPosition() + 1);
        QThread::msleep(50);
    }
    frame->SetProgressPosition(0);
    frame->SetStatusText(1, QString());
}

void TChiForm::FormActivate(TObject*) {
    if (AnalysisFrame* frame = Frame()) frame->ChildActivated(this, Tag == 1);
}

bool TChiForm::HasUnsavedChanges() const {
    for (const TEdit* e : {edt_anaman, edt_compan, edt_anatime, edt_FD, edt_OD, edt_jurisdict, edt_anayear,
                           edt_prodescript})
        if (e->Modified()) return true;
    for (bool changed : ChangeFlags)
        if (changed) return true;
    return false;
}

void TChiForm::FormClose(TObject*, TCloseAction& Action) {
    // 1. Every close request, also one the user then cancels; the next
    // report write brings the file back.
    DeleteReportFile();
    // 2. to 4.
    if (HasUnsavedChanges()) {
        MessageBeep(MB_ICONEXCLAMATION);
        QString question = core::tx("lifecycle.saveQuestion");
        question.replace(QLatin1String("%1"), PromptFileName);
        const int answer =
            Application->MessageBox(question, core::tx("lifecycle.saveCaption"), MB_YESNOCANCEL);
        if (answer == IDCANCEL) {
            Action = caNone;
            return;
        }
        if (answer == IDYES) {
            if (AnalysisFrame* frame = Frame()) frame->FileSave(this);
            // Saved only when the save cleared the window's marks. Tag alone
            // does not tell: a window changed by one keystroke still has Tag
            // 0, and a cancelled Save As would then close it unsaved.
            if (Tag != 0 || HasUnsavedChanges()) {
                Action = caNone;
                return;
            }
        }
    }
    // 5. The frame counts this window off its refusals and hides its child
    // commands when this was its last child.
    if (AnalysisFrame* frame = Frame()) frame->ChildClosed(this);
    Action = caFree;
}

}  // namespace analysis
