// The frame's start-up (FormCreate), its status line, its command sets and
// its close protocol.
#include "frame/main_form.h"

#include "core/edition.h"
#include "frame/startup_files.h"
#include "vcl/application.h"
#include "vcl/clipboard.h"
#include "vcl/display.h"
#include "vcl/instance.h"

#include <QCoreApplication>
#include <QMdiSubWindow>

namespace frame {

namespace {

// The lock lives with the process, not with a window: it is given back only
// when the process ends.
vcl::TInstanceLock* g_instanceLock = nullptr;

// The lock's name: the title, and the edition, so that the two programs
// (which share the title) can run side by side while a second copy of the
// same one cannot.
QString LockName(const QString& title) { return title + QLatin1Char('/') + core::edition().name(); }

const char* const kDataFiles[] = {"ROFfw.ini", "ROFfg.ini", "ROFfr.ini"};

}  // namespace

void TMainForm::FormCreate(TObject*) {
    // 1. The display offer comes first, even in a copy that is about to end.
    OfferDisplayMode();
    // 2.
    vcl::Application->Title = Caption();
    // 3.
    const bool firstCopy = TakeInstanceLock();
    // 4.
    HideChildCommands();
    vcl::Application->OnHint = [this](TObject* s) { ShowHint(s); };
    WebWindowCount = 0;
    StartShown = false;
    // 5. and 6.
    FindDataFiles();
    FindLogos();
    // 7. A copy that is about to end leaves the running copy's reports alone.
    ReportFolderPath = firstCopy ? PrepareReportFolder(UserCacheFolder()) : ReportFolderUnder(UserCacheFolder());
    // 8. and 9.
    LoadHistory();
    int n = 0;
    for (const QString& slot : HistorySlots)
        if (!slot.isEmpty()) ++n;
    // 10.
    StatusProgress = new vcl::TProgressBar(StatusLine);
    StatusProgress->Name = QStringLiteral("StatusProgress");
    StatusProgress->SetParent(StatusLine);
    StatusProgress->SetPosition(0);
    StatusProgress->Smooth = true;
    StatusProgress->SetMax(10);
    StatusProgress->Show();
    StatusLineResize(StatusLine);
    // 11.
    SortHistory(n);
    LabelHistory(n);
}

void TMainForm::OfferDisplayMode() {
    if (!DisplayNeedsOffer(vcl::CurrentDisplayMode())) return;
    const int answer = vcl::Application->MessageBox(core::tx("frame.display.question"),
                                                    core::tx("frame.display.caption"),
                                                    vcl::MB_YESNO | vcl::MB_ICONQUESTION);
    // The outcome of the change is not reported.
    if (answer == vcl::IDYES) vcl::ChangeDisplayMode(1024, 768);
}

bool TMainForm::TakeInstanceLock() {
    if (g_instanceLock && g_instanceLock->Held()) return true;  // this process is the running copy
    if (!g_instanceLock)
        g_instanceLock = new vcl::TInstanceLock(LockName(vcl::Application->Title), QCoreApplication::instance());
    if (g_instanceLock->SignalRunning() || !g_instanceLock->Acquire()) {
        // Another copy runs (and was asked to come to the front): this one ends.
        vcl::Application->Terminate();
        return false;
    }
    g_instanceLock->OnRaiseRequest = [] {
        if (MainForm) MainForm->BringToFront();
    };
    return true;
}

void TMainForm::BringToFront() {
    if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    if (isHidden()) QMainWindow::show();
    raise();
    activateWindow();
}

void TMainForm::FindDataFiles() {
    FwTablePathValue = FindInWorkingFolder(QString::fromLatin1(kDataFiles[0]));
    FgTablePathValue = FindInWorkingFolder(QString::fromLatin1(kDataFiles[1]));
    FrTablePathValue = FindInWorkingFolder(QString::fromLatin1(kDataFiles[2]));
    for (int median = 0; median < 2; ++median)
        for (int legs = 3; legs <= 7; ++legs)
            LegPicturePaths[size_t(median)][size_t(legs - 3)] =
                FindInWorkingFolder(QStringLiteral("%1leg%2.bmp").arg(legs).arg(median == 0 ? "yes" : "no"));
}

void TMainForm::FindLogos() {
    // The test looks in the working folder while the path points into the
    // application-data folder: an installation puts the pictures in both.
    if (!FindInWorkingFolder(QStringLiteral("harnfeld_logo_s.gif")).isEmpty())
        SmallLogoPathValue = AppDataPath(QStringLiteral("Img\\harnfeld_logo_s.gif"));
    if (!FindInWorkingFolder(QStringLiteral("Harnfeld.gif")).isEmpty())
        WatermarkPathValue = AppDataPath(QStringLiteral("Img\\Harnfeld.gif"));
}

QString TMainForm::AppDataPath(const QString& name) { return AppDataPathUnder(UserAppDataFolder(), name); }

void TMainForm::ShowHint(TObject*) { StatusLine->SetPanelText(0, vcl::Application->Hint()); }

void TMainForm::StatusLineResize(TObject*) {
    if (!StatusProgress) return;  // the bar is made late in FormCreate
    const QRect r = StatusLine->PanelRect(0);
    StatusProgress->SetTop(r.top());
    StatusProgress->SetLeft(r.left());
    StatusProgress->SetWidth(StatusLine->Panels(0).Width);
    StatusProgress->SetHeight(r.bottom() - r.top() + 1);
}

void TMainForm::HideChildCommands(bool withPreview) {
    for (vcl::TMenuItem* item :
         {FileSaveItem, FileSaveAsItem, FileClose, FilePreviewItem, FilePrintItem, EditMenu, WindowMenu}) {
        if (item == FilePreviewItem && !withPreview) continue;
        item->SetEnabled(false);
        item->SetVisible(false);
    }
    for (vcl::TSpeedButton* b :
         {sbtn_save, sbtn_print, sbtn_undo, sbtn_cut, sbtn_copy, sbtn_paste, sbtn_title, sbtn_caste, sbtn_arrange})
        b->SetEnabled(false);
}

void TMainForm::ShowChildCommands(bool withPreview) {
    for (vcl::TMenuItem* item :
         {FileSaveItem, FileSaveAsItem, FileClose, FilePreviewItem, FilePrintItem, EditMenu, WindowMenu}) {
        if (item == FilePreviewItem && !withPreview) continue;
        item->SetEnabled(true);
        item->SetVisible(true);
    }
    for (vcl::TSpeedButton* b : {sbtn_save, sbtn_print, sbtn_title, sbtn_caste, sbtn_arrange}) b->SetEnabled(true);
    EditUndoItem->SetEnabled(false);
    EditCutItem->SetEnabled(false);
    EditCopyItem->SetEnabled(false);
    sbtn_undo->SetEnabled(false);
    sbtn_cut->SetEnabled(false);
    sbtn_copy->SetEnabled(false);
    const bool text = vcl::Clipboard()->HasFormat(vcl::CF_TEXT);
    EditPasteItem->SetEnabled(text);
    sbtn_paste->SetEnabled(text);
}

void TMainForm::ShowBrowserToolbar() {
    for (vcl::TControl* c :
         std::initializer_list<vcl::TControl*>{sbtn_ff, sbtn_bb, sbtn_stop, sbtn_refresh, sbtn_uhome, sbtn_search, cbo_url}) {
        c->SetEnabled(true);
        c->SetVisible(true);
    }
}

void TMainForm::HideBrowserToolbar() {
    for (vcl::TControl* c :
         std::initializer_list<vcl::TControl*>{sbtn_ff, sbtn_bb, sbtn_stop, sbtn_refresh, sbtn_uhome, sbtn_search, cbo_url}) {
        c->SetEnabled(false);
        c->SetVisible(false);
    }
}

void TMainForm::EnableSaveAndUndo() {
    FileSaveItem->SetEnabled(true);
    sbtn_save->SetEnabled(true);
    EditUndoItem->SetEnabled(true);
    sbtn_undo->SetEnabled(true);
}

void TMainForm::ChildOpened(analysis::TChiForm*) { ShowChildCommands(); }

void TMainForm::ChildClosed(analysis::TChiForm*) {
    --CloseRefusals;
    // The closing window still counts; one that closed earlier and waits to
    // be freed does not.
    int open = 0;
    for (int i = 0; i < MDIChildCount(); ++i)
        if (vcl::TForm* child = MDIChildren(i); child && child->SubWindow() && !child->SubWindow()->isHidden()) ++open;
    if (open > 1) return;
    HideChildCommands();
}

void TMainForm::FormClose(TObject*, vcl::TCloseAction& Action) {
    CloseRefusals = MDIChildCount();
    const int c = CloseRefusals;
    for (int i = 0; i < c; ++i) {
        if (vcl::TForm* child = ActiveMDIChild()) child->Close();
        Next();
    }
    if (CloseRefusals > 0) {
        Action = vcl::caNone;
        return;
    }
    WriteHistory(true);
    Action = vcl::caFree;
}

void TMainForm::FileExit(TObject*) {
    WriteHistory(false);
    Close();
}

}  // namespace frame
