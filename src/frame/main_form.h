#pragma once
// TMainForm: the MDI frame window (unit Main). It owns the menus, the tool
// bar and the status line every other window writes to, the two command sets
// the child windows switch (ChildCommands, BrowserToolbar), the data-file and
// logo paths found at start-up, the report folder, and the close protocol
// that lets each child window refuse to close.

#include "analysis/analysis_frame.h"
#include "vcl/combobox.h"
#include "vcl/filedialogs.h"
#include "vcl/form.h"
#include "vcl/groupbox.h"
#include "vcl/menu.h"
#include "vcl/progressbar.h"
#include "vcl/speedbutton.h"
#include "vcl/statusbar.h"

#include <QString>
#include <array>

namespace frame {

using vcl::TObject;

class TMainForm : public vcl::TForm, public analysis::AnalysisFrame {
    Q_OBJECT
public:
    // Builds the window from its design, then runs FormCreate.
    explicit TMainForm(vcl::TComponent* owner);
    ~TMainForm() override;

    // --- state other windows read or write ---
    bool OpeningFileFlag = false;  // set by Open, cleared by New
    QString HistoryFilePath;
    QString FwTablePathValue, FgTablePathValue, FrTablePathValue;
    // [0]: with median separation, [1]: without; index = leg count - 3.
    std::array<std::array<QString, 5>, 2> LegPicturePaths;
    QString SmallLogoPathValue, WatermarkPathValue;
    QString ReportFolderPath;  // with a trailing "/"
    int CloseRefusals = 0;
    int WebWindowCount = 0;
    bool StartShown = false;
    vcl::TProgressBar* StatusProgress = nullptr;
    std::array<QString, 10> HistorySlots;

    // --- design ---
    vcl::TStatusBar* StatusLine;
    vcl::TPanel* SpeedBar;
    vcl::TMainMenu* MainMenu;
    vcl::TOpenDialog* OpenDialog;
    vcl::TSaveDialog* SaveDialog;
    vcl::TSpeedButton *sbtn_new, *sbtn_open, *sbtn_save, *sbtn_cut, *sbtn_copy, *sbtn_paste, *sbtn_title,
        *sbtn_caste, *sbtn_arrange, *sbtn_print, *sbtn_vbw, *sbtn_undo, *sbtn_ff, *sbtn_bb, *sbtn_stop,
        *sbtn_refresh, *sbtn_uhome, *sbtn_search;
    vcl::TComboBox* cbo_url;
    vcl::TMenuItem *FileMenu, *FileNewItem, *FileOpenItem, *FileSaveItem, *FileSaveAsItem, *FileClose, *File_line1,
        *FileOutItem, *FilePreviewItem, *FilePrintItem, *File_line2, *Compare, *File_line3, *FileExitItem;
    std::array<vcl::TMenuItem*, 10> File_history;  // File_history1 .. File_history10
    vcl::TMenuItem *EditMenu, *EditUndoItem, *Edit_line1, *EditCutItem, *EditCopyItem, *EditPasteItem;
    vcl::TMenuItem *ViewMenu, *ViewToolbar, *ViewStatusbar, *View_line1, *ViewBrowser;
    vcl::TMenuItem *WindowMenu, *WindowTileItem, *WindowTitleHor, *WindowTitleVer, *WindowCascadeItem,
        *WindowArrangeItem;

    // --- start-up and frame behaviour ---
    void FormCreate(TObject* Sender);
    void ShowHint(TObject* Sender);
    void StatusLineResize(TObject* Sender);
    void FormClose(TObject* Sender, vcl::TCloseAction& Action);
    // The first paint shows the start dialog.
    void FormPaint(TObject* Sender);
    void FileExit(TObject* Sender);
    // The user's application-data folder, then "Tavrin/" and name.
    static QString AppDataPath(const QString& name);

    // The command sets. withPreview false leaves FilePreviewItem as it is
    // (a browser window has nothing to preview).
    void ShowChildCommands(bool withPreview = true);
    void HideChildCommands(bool withPreview = true);
    void ShowBrowserToolbar();
    void HideBrowserToolbar();

    // --- recent-file history (its own unit fills these in) ---
    void LoadHistory();
    void SortHistory(int n);
    void LabelHistory(int n);
    // Lists the slots whose file exists, closed up (after an addition).
    void RelabelHistory(int n);
    void WriteHistory(bool onlyExisting);
    void File_historyClick(int k);  // k = 1 .. 10
    // Puts a project path at the top of the history (Open and Save).
    void AddToHistory(const QString& fileName);

    // --- commands filled in by their own units ---
    void FileNew(TObject* Sender);
    void FileOpen(TObject* Sender);
    void FileSave(TObject* Sender);
    void FileSaveAs(TObject* Sender);
    void FileCloseClick(TObject* Sender);
    void FileOutItemClick(TObject* Sender);
    void FilePreviewItemClick(TObject* Sender);
    void FilePrint(TObject* Sender);
    void CompareClick(TObject* Sender);
    void EditUndo(TObject* Sender);
    void EditCut(TObject* Sender);
    void EditCopy(TObject* Sender);
    void EditPaste(TObject* Sender);
    void ViewToolbarClick(TObject* Sender);
    void ViewStatusbarClick(TObject* Sender);
    void ViewBrowserClick(TObject* Sender);
    void WindowTitleHorClick(TObject* Sender);
    void WindowTitleVerClick(TObject* Sender);
    void WindowCascade(TObject* Sender);
    void WindowArrange(TObject* Sender);
    void sbtn_ffClick(TObject* Sender);
    void sbtn_bbClick(TObject* Sender);
    void sbtn_stopClick(TObject* Sender);
    void sbtn_refreshClick(TObject* Sender);
    void sbtn_uhomeClick(TObject* Sender);
    void sbtn_searchClick(TObject* Sender);
    void cbo_urlKeyPress(TObject* Sender, QChar& Key);

    // Reads a project file into a new analysis window. 1 when a window was
    // filled (also in part), 0 when the file cannot be opened or is already
    // open in a window (that window is then the active one).
    int ReadProjectFile(TObject* Sender, const QString& fileName);
    // A project file double-clicked in a window's file panel: ReadProjectFile.
    void OpenProjectFile(const QString& fileName) override;

    // --- what the analysis windows ask of their frame ---
    QString FwTablePath() const override { return FwTablePathValue; }
    QString FgTablePath() const override { return FgTablePathValue; }
    QString FrTablePath() const override { return FrTablePathValue; }
    QString LegPicturePath(int legCount, bool median) const override;
    QString SmallLogoPath() const override { return SmallLogoPathValue; }
    QString WatermarkPath() const override { return WatermarkPathValue; }
    QString ReportFolder() const override { return ReportFolderPath; }
    bool OpeningFile() const override { return OpeningFileFlag; }
    // The About box, shown modally (the analysis window's Help menu).
    void ShowAboutBox() override;
    void SetStatusText(int panel, const QString& text) override { StatusLine->SetPanelText(panel, text); }
    int ProgressPosition() const override { return StatusProgress->Position(); }
    int ProgressMax() const override { return StatusProgress->Max(); }
    void SetProgressPosition(int position) override { StatusProgress->SetPosition(position); }
    void EnableSaveAndUndo() override;
    void FileSave(analysis::TChiForm* window) override;
    // Shows ChildCommands.
    void ChildOpened(analysis::TChiForm* window) override;
    // A child that really closed: counts itself off CloseRefusals and hides
    // ChildCommands when it was the last child.
    void ChildClosed(analysis::TChiForm* window) override;
    // main_child_state.cpp
    void ChildActivated(analysis::TChiForm* window, bool modified) override;
    void EnablePaste(bool enabled) override;
    void EnableCutCopy(bool enabled) override;

    // Brings the window to the front (a second start asked for it).
    void BringToFront();

private:
    // The active child when it is an analysis window.
    analysis::TChiForm* ActiveAnalysisWindow() const;
    // Child windows that are open (a closed one may wait to be freed).
    int OpenChildCount() const;
    void SaveWindowAs(analysis::TChiForm* window);
    // Writes the window's project file; false (the user told) when it did not happen.
    bool WriteWindowFile(analysis::TChiForm* window, const QString& fileName);
    // The window's names and marks once its file is written under ProjectFileName.
    void MarkSaved(analysis::TChiForm* window);
    void BuildMenus();
    void BuildToolBar();
    void OfferDisplayMode();
    bool TakeInstanceLock();
    void FindDataFiles();
    void FindLogos();
};

// The one frame window of the program.
extern TMainForm* MainForm;

}  // namespace frame
