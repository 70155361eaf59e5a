// The frame's browser commands: opening a browser window, the browser tool
// bar and the address box. They act on the active child only when it is a
// browser window.
#include "core/edition.h"
#include "frame/main_form.h"
#include "frame/webshow.h"
#include "vcl/application.h"
#include "vcl/shell.h"

namespace frame {

namespace {

TWebshow* ActiveBrowserWindow(const TMainForm& frame) { return dynamic_cast<TWebshow*>(frame.ActiveMDIChild()); }

}  // namespace

void TMainForm::ViewBrowserClick(TObject*) {
    ShowBrowserToolbar();
    auto* window = new TWebshow(vcl::Application);
    window->SetCaption(core::tx("browser.window.caption"));
    ++WebWindowCount;
}

void TMainForm::sbtn_ffClick(TObject*) {
    if (TWebshow* w = ActiveBrowserWindow(*this)) w->CWebbrow->GoBack();
}

void TMainForm::sbtn_bbClick(TObject*) {
    if (TWebshow* w = ActiveBrowserWindow(*this)) w->CWebbrow->GoForward();
}

void TMainForm::sbtn_stopClick(TObject*) {
    if (TWebshow* w = ActiveBrowserWindow(*this)) w->CWebbrow->Stop();
}

void TMainForm::sbtn_refreshClick(TObject*) {
    if (TWebshow* w = ActiveBrowserWindow(*this)) w->CWebbrow->Refresh();
}

void TMainForm::sbtn_uhomeClick(TObject*) {
    if (TWebshow* w = ActiveBrowserWindow(*this)) w->CWebbrow->GoHome();
}

void TMainForm::sbtn_searchClick(TObject*) {
    // The desktop's own search window; the browser window is not involved
    // and a desktop without one shows nothing.
    if (!ActiveBrowserWindow(*this)) return;
    vcl::ShellExecute(nullptr, QStringLiteral("find"), QString());
}

void TMainForm::cbo_urlKeyPress(TObject*, QChar& Key) {
    if (Key != QChar(vcl::VK_RETURN)) return;
    const QString typed = cbo_url->Text();
    if (typed.isEmpty()) return;
    TWebshow* w = ActiveBrowserWindow(*this);
    if (!w) return;
    w->CWebbrow->Navigate(typed);
    // The address the control reports right after the request, while the
    // navigation still runs on.
    cbo_url->AddItem(typed);
    const QString location = w->CWebbrow->LocationURL();
    cbo_url->AddItem(location);
    cbo_url->SetText(location);
}

}  // namespace frame
