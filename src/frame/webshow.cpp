// The browser window's life: creation (the frame's child commands, the first
// folder), activation (the browser tool bar) and closing (the frame's counts).
#include "frame/webshow.h"

#include "frame/main_form.h"
#include "frame/toolbar_glyphs.h"
#include "vcl/application.h"
#include "vcl/clipboard.h"

#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace frame {

namespace {

// The drive a new browser window opens on; the control shows the home
// folder in its place.
const char* const kStartFolder = "C:\\";

// Children of the frame that are still open: a window closed a moment ago
// may wait to be freed and no longer counts.
int OpenChildren(const TMainForm& frame) {
    int open = 0;
    for (int i = 0; i < frame.MDIChildCount(); ++i)
        if (vcl::TForm* child = frame.MDIChildren(i); child && child->SubWindow() && !child->SubWindow()->isHidden())
            ++open;
    return open;
}

}  // namespace

TWebshow::TWebshow(vcl::TComponent* owner) : vcl::TForm(owner, vcl::fsMDIChild) {
    Name = QStringLiteral("Webshow");
    // Its own icon: the picture of the button that opens it.
    setWindowIcon(ToolGlyph(QStringLiteral("sbtn_vbw")));
    resize(667, 415);
    CWebbrow = new vcl::TWebBrowser(this);
    CWebbrow->Name = QStringLiteral("CWebbrow");
    auto* fill = new QVBoxLayout(ClientWidget());
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    fill->addWidget(CWebbrow);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, vcl::TCloseAction& a) { FormClose(s, a); };
    // Left open by the original design, which never connected the handler:
    // here the address box and panel 0 follow every completed navigation,
    // also one made inside the control (a link, a folder, back, forward).
    connect(CWebbrow, &QWebEngineView::urlChanged, this, [this](const QUrl&) {
        vcl::SafeCall([&] { CWebbrowNavigateComplete2(CWebbrow); });
    });
    FormCreate(this);
    Show();
    SetWindowState(vcl::wsMaximized);
}

void TWebshow::FormCreate(TObject*) {
    if (TMainForm* f = MainForm) {
        // 1. to 5.: the child commands without Preview (nothing to preview).
        for (vcl::TMenuItem* item : {f->FileSaveItem, f->FileSaveAsItem, f->FileClose, f->FilePrintItem, f->EditMenu,
                                     f->WindowMenu}) {
            item->SetEnabled(true);
            item->SetVisible(true);
        }
        f->sbtn_save->SetEnabled(true);
        f->sbtn_print->SetEnabled(true);
        for (vcl::TMenuItem* item : {f->EditCutItem, f->EditUndoItem, f->EditCopyItem}) item->SetEnabled(false);
        for (vcl::TSpeedButton* b : {f->sbtn_undo, f->sbtn_cut, f->sbtn_copy}) b->SetEnabled(false);
        const bool text = vcl::Clipboard()->HasFormat(vcl::CF_TEXT);
        f->EditPasteItem->SetEnabled(text);
        f->sbtn_paste->SetEnabled(text);
        for (vcl::TSpeedButton* b : {f->sbtn_title, f->sbtn_caste, f->sbtn_arrange}) b->SetEnabled(true);
    }
    // 6.
    CWebbrow->Navigate(QString::fromLatin1(kStartFolder));
}

void TWebshow::FormActivate(TObject*) {
    if (MainForm) MainForm->ShowBrowserToolbar();
}

void TWebshow::FormClose(TObject*, vcl::TCloseAction& Action) {
    if (TMainForm* f = MainForm) {
        // 1. The last child leaves: the no-child state, Preview as it was.
        if (OpenChildren(*f) <= 1) f->HideChildCommands(false);
        // 2.
        --f->WebWindowCount;
        --f->CloseRefusals;
        // 3.
        if (f->WebWindowCount == 0) f->HideBrowserToolbar();
    }
    // 4. A browser window never refuses to close.
    Action = vcl::caFree;
}

void TWebshow::CWebbrowNavigateComplete2(TObject*) {
    TMainForm* f = MainForm;
    // An inactive window finishing a page must not overwrite the address of
    // the one the user is looking at.
    if (!f || f->ActiveMDIChild() != this) return;
    const QString address = CWebbrow->LocationURL();
    f->cbo_url->SetText(address);
    f->StatusLine->SetPanelText(0, address);
}

}  // namespace frame
