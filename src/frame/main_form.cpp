// The frame's design: menus, tool bar, status line and file dialogs, as
// each edition lays them out.
#include "frame/main_form.h"

#include "core/edition.h"
#include "frame/toolbar_glyphs.h"
#include "vcl/application.h"

namespace frame {

// Set by the constructor and cleared by the destructor only while it still points at that frame.
TMainForm* MainForm = nullptr;

namespace {

using vcl::TMenuItem;
using vcl::TShiftFlag;

// A shortcut of the letter's character code as key with Ctrl held, e.g. Ctrl('N') for New.
vcl::TShortCut Ctrl(char letter) { return vcl::ShortCut(vcl::WORD(letter), TShiftFlag::Ctrl); }

}  // namespace

// The order matters: MainForm and the analysis frame are both set before FormCreate runs, so code
// reached from FormCreate can already find the frame.
TMainForm::TMainForm(vcl::TComponent* owner) : vcl::TForm(owner, vcl::fsMDIForm) {
    MainForm = this;
    Name = QStringLiteral("MainForm");
    SetCaption(core::tx("frame.caption"));
    SetShowHint(true);
    resize(1024, 740);

    SpeedBar = new vcl::TPanel(this);
    SpeedBar->Name = QStringLiteral("SpeedBar");
    SpeedBar->setFixedHeight(33);
    AddTopBar(SpeedBar);

    StatusLine = new vcl::TStatusBar(this);
    StatusLine->Name = QStringLiteral("StatusLine");
    // Six panels of widths 200, 400 and four of 50; SetStatusText addresses them by index 0 to 5.
    for (int width : {200, 400, 50, 50, 50, 50}) StatusLine->AddPanel(width);
    setStatusBar(StatusLine);
    StatusLine->OnResize = [this](TObject* s) { StatusLineResize(s); };

    MainMenu = new vcl::TMainMenu(this);
    MainMenu->Name = QStringLiteral("MainMenu");
    BuildMenus();
    BuildToolBar();

    // One filter serves both dialogs, so Open lists the same file types Save writes.
    const QString filter = core::tx("frame.fileFilter");
    OpenDialog = new vcl::TOpenDialog(this);
    OpenDialog->Name = QStringLiteral("OpenDialog");
    OpenDialog->DefaultExt = core::tx("frame.fileDefaultExt");
    OpenDialog->Filter = filter;
    // Open accepts only an existing file in an existing folder; Save asks before overwriting.
    OpenDialog->Options = vcl::TOpenOptions(vcl::ofHideReadOnly) | vcl::ofPathMustExist | vcl::ofFileMustExist |
                          vcl::ofEnableSizing;
    SaveDialog = new vcl::TSaveDialog(this);
    SaveDialog->Name = QStringLiteral("SaveDialog");
    SaveDialog->DefaultExt = core::tx("frame.fileDefaultExt");
    SaveDialog->Filter = filter;
    SaveDialog->Options = vcl::TOpenOptions(vcl::ofOverwritePrompt) | vcl::ofPathMustExist | vcl::ofEnableSizing;

    OnClose = [this](TObject* s, vcl::TCloseAction& a) { FormClose(s, a); };
    OnPaint = [this](TObject* s) { FormPaint(s); };
    analysis::SetFrame(this);
    // FormCreate comes last, once every menu item, button, dialog and handler above exists.
    vcl::SafeCall([&] { FormCreate(this); });
}

TMainForm::~TMainForm() {
    // Each global is cleared only when it still names this frame, so a frame built later keeps its
    // registration; the application's hint handler is dropped so nothing calls it after the frame
    // is gone.
    if (analysis::Frame() == this) analysis::SetFrame(nullptr);
    if (vcl::Application && vcl::Application->OnHint) vcl::Application->OnHint = nullptr;
    if (MainForm == this) MainForm = nullptr;
}

void TMainForm::BuildMenus() {
    // An item whose caption this edition leaves empty is made but put in no
    // menu: the edition has no such command, and code that refers to the
    // item still finds it.
    auto item = [this](TMenuItem* parent, TMenuItem*& member, const char* name, vcl::TShortCut shortCut,
                       void (TMainForm::*handler)(TObject*)) {
        // The edition text "frame.menu.<Name>" gives the caption; without such a text the caption
        // is "-", which makes the item a separator line, as for File_line1.
        member = new TMenuItem(this);
        member->Name = QString::fromLatin1(name);
        const QString key = QStringLiteral("frame.menu.") + member->Name;
        member->SetCaption(core::edition().hasText(key) ? core::tx(key) : QStringLiteral("-"));
        const QString hintKey = QStringLiteral("frame.hint.") + member->Name;
        if (core::edition().hasText(hintKey)) member->SetHint(core::tx(hintKey));
        member->SetShortCut(shortCut);
        // A null handler leaves OnClick unset: separators, menu heads and the edition-dependent
        // items do nothing when clicked.
        if (handler) member->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
        // Only an edition text that exists but is empty leaves the caption empty; the item is then
        // built but added to no menu.
        const bool exists = !member->Caption().isEmpty();
        if (exists) {
            if (parent) parent->Add(member);
            else MainMenu->Add(member);
        }
        return member;
    };
    // The edition decides three things below: the Preview command, the horizontal tile command and
    // the Window menu's list of open windows.
    const bool roundabout = core::edition().isRoundabout();

    item(nullptr, FileMenu, "FileMenu", 0, nullptr);
    item(FileMenu, FileNewItem, "FileNewItem", Ctrl('N'), &TMainForm::FileNew);
    item(FileMenu, FileOpenItem, "FileOpenItem", Ctrl('O'), &TMainForm::FileOpen);
    item(FileMenu, FileSaveItem, "FileSaveItem", Ctrl('S'), &TMainForm::FileSave);
    item(FileMenu, FileSaveAsItem, "FileSaveAsItem", 0, &TMainForm::FileSaveAs);
    item(FileMenu, FileClose, "FileClose", 0, &TMainForm::FileCloseClick);
    item(FileMenu, File_line1, "File_line1", 0, nullptr);
    item(FileMenu, FileOutItem, "FileOutItem", 0, &TMainForm::FileOutItemClick);
    // velmore's Preview item is there but carries no command.
    item(FileMenu, FilePreviewItem, "FilePreviewItem", 0, roundabout ? &TMainForm::FilePreviewItemClick : nullptr);
    item(FileMenu, FilePrintItem, "FilePrintItem", Ctrl('P'), &TMainForm::FilePrint);
    item(FileMenu, File_line2, "File_line2", 0, nullptr);
    // The ten history items skip the item helper, so they take no edition caption; they sit hidden
    // between File_line2 and Compare until the history unit gives them a digit-plus-path caption.
    for (int k = 0; k < 10; ++k) {
        TMenuItem* h = new TMenuItem(this);
        h->Name = QStringLiteral("File_history%1").arg(k + 1);
        h->SetVisible(false);
        h->SetPlainCaption(true);  // a path's "&" is part of its name
        // k is 0-based here but File_historyClick takes 1 to 10, so item k calls slot k + 1.
        h->OnClick = [this, k](TObject*) { File_historyClick(k + 1); };
        FileMenu->Add(h);
        File_history[size_t(k)] = h;
    }
    item(FileMenu, Compare, "Compare", 0, &TMainForm::CompareClick);
    item(FileMenu, File_line3, "File_line3", 0, nullptr);
    // Hidden until a listed history entry shows it, so an empty history leaves no stray separator.
    File_line3->SetVisible(false);
    item(FileMenu, FileExitItem, "FileExitItem", Ctrl('Q'), &TMainForm::FileExit);

    item(nullptr, EditMenu, "EditMenu", 0, nullptr);
    item(EditMenu, EditUndoItem, "EditUndoItem", Ctrl('Z'), &TMainForm::EditUndo);
    item(EditMenu, Edit_line1, "Edit_line1", 0, nullptr);
    item(EditMenu, EditCutItem, "EditCutItem", Ctrl('X'), &TMainForm::EditCut);
    item(EditMenu, EditCopyItem, "EditCopyItem", Ctrl('C'), &TMainForm::EditCopy);
    item(EditMenu, EditPasteItem, "EditPasteItem", Ctrl('V'), &TMainForm::EditPaste);

    item(nullptr, ViewMenu, "ViewMenu", 0, nullptr);
    item(ViewMenu, ViewToolbar, "ViewToolbar", 0, &TMainForm::ViewToolbarClick);
    ViewToolbar->SetChecked(true);
    item(ViewMenu, ViewStatusbar, "ViewStatusbar", 0, &TMainForm::ViewStatusbarClick);
    ViewStatusbar->SetChecked(true);
    item(ViewMenu, View_line1, "View_line1", 0, nullptr);
    item(ViewMenu, ViewBrowser, "ViewBrowser", Ctrl('B'), &TMainForm::ViewBrowserClick);

    item(nullptr, WindowMenu, "WindowMenu", 0, nullptr);
    item(WindowMenu, WindowTileItem, "WindowTileItem", 0, nullptr);
    // velmore's Tile Horizontally is there but carries no command.
    item(WindowTileItem, WindowTitleHor, "WindowTitleHor", 0, roundabout ? &TMainForm::WindowTitleHorClick : nullptr);
    // The caption and hint were already looked up under "WindowTitleHor"; only the Name changes
    // afterwards, to "WindowTiltleHor" as it stands.
    if (!roundabout) WindowTitleHor->Name = QStringLiteral("WindowTiltleHor");
    item(WindowTileItem, WindowTitleVer, "WindowTitleVer", 0, &TMainForm::WindowTitleVerClick);
    item(WindowMenu, WindowCascadeItem, "WindowCascadeItem", 0, &TMainForm::WindowCascade);
    item(WindowMenu, WindowArrangeItem, "WindowArrangeItem", 0, &TMainForm::WindowArrange);

    SetMenu(MainMenu);
    // Only roundabout lists the open windows in its Window menu.
    if (roundabout) SetWindowMenu(WindowMenu);
}

void TMainForm::BuildToolBar() {
    // Every button is 25 by 25 at top 4 inside the 33-high SpeedBar; its glyph and hint are looked
    // up by its Name, and unlike menu items the hint text is always read.
    auto button = [this](vcl::TSpeedButton*& member, const char* name, int left,
                         void (TMainForm::*handler)(TObject*)) {
        member = new vcl::TSpeedButton(this);
        member->Name = QString::fromLatin1(name);
        member->SetParent(SpeedBar);
        member->SetBounds(left, 4, 25, 25);
        member->SetGlyph(ToolGlyph(member->Name));
        member->SetHint(core::tx(QStringLiteral("frame.hint.") + member->Name));
        member->SetShowHint(true);
        member->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    };
    // Lefts step by 25 within a group, with 5 more between groups (58 to 88, 138 to 168); the
    // browser group starts at 376 after a wider gap.
    button(sbtn_new, "sbtn_new", 8, &TMainForm::FileNew);
    button(sbtn_open, "sbtn_open", 33, &TMainForm::FileOpen);
    button(sbtn_save, "sbtn_save", 58, &TMainForm::FileSave);
    button(sbtn_cut, "sbtn_cut", 88, &TMainForm::EditCut);
    button(sbtn_copy, "sbtn_copy", 113, &TMainForm::EditCopy);
    button(sbtn_paste, "sbtn_paste", 138, &TMainForm::EditPaste);
    // This button tiles vertically, through the same handler as WindowTitleVer.
    button(sbtn_title, "sbtn_title", 168, &TMainForm::WindowTitleVerClick);
    button(sbtn_caste, "sbtn_caste", 193, &TMainForm::WindowCascade);
    button(sbtn_arrange, "sbtn_arrange", 218, &TMainForm::WindowArrange);
    button(sbtn_print, "sbtn_print", 248, &TMainForm::FilePrint);
    button(sbtn_vbw, "sbtn_vbw", 273, &TMainForm::ViewBrowserClick);
    button(sbtn_undo, "sbtn_undo", 298, &TMainForm::EditUndo);
    button(sbtn_ff, "sbtn_ff", 376, &TMainForm::sbtn_ffClick);
    button(sbtn_bb, "sbtn_bb", 401, &TMainForm::sbtn_bbClick);
    button(sbtn_stop, "sbtn_stop", 426, &TMainForm::sbtn_stopClick);
    button(sbtn_refresh, "sbtn_refresh", 451, &TMainForm::sbtn_refreshClick);
    button(sbtn_uhome, "sbtn_uhome", 476, &TMainForm::sbtn_uhomeClick);
    button(sbtn_search, "sbtn_search", 504, &TMainForm::sbtn_searchClick);

    // The address box starts at 544, past sbtn_search's right edge at 529, and ends at 929; its
    // height is its own preferred height, not the buttons' 25.
    cbo_url = new vcl::TComboBox(this, vcl::csDropDown);
    cbo_url->Name = QStringLiteral("cbo_url");
    cbo_url->SetParent(SpeedBar);
    cbo_url->SetBounds(544, 6, 385, cbo_url->sizeHint().height());
    cbo_url->SetHint(core::tx("frame.hint.cbo_url"));
    cbo_url->SetImeName(core::tx("frame.imeName"));
    cbo_url->SetShowHint(true);
    // Only Enter acts here: cbo_urlKeyPress navigates the active browser window to the typed text.
    cbo_url->OnKeyPress = [this](TObject* s, QChar& key) { cbo_urlKeyPress(s, key); };

    // The browser controls are put away until a browser window is active.
    HideBrowserToolbar();
}

// Leg counts 3 to 7 map to index 0 to 4 and median selects row 0; e.g. 5 legs without median reads
// [1][2]. Any other count gives an empty path.
QString TMainForm::LegPicturePath(int legCount, bool median) const {
    if (legCount < 3 || legCount > 7) return QString();
    return LegPicturePaths[median ? 0 : 1][size_t(legCount - 3)];
}

}  // namespace frame
