// The analysis window's own menu: a Help menu that the frame shows behind
// its own menus while the window is the active child.
#include "analysis/analysis_frame.h"
#include "analysis/chiform.h"
#include "analysis/help_call.h"
#include "core/edition.h"
#include "vcl/htmlhelp.h"
#include "vcl/keys.h"
#include "vcl/menu.h"

using namespace vcl;
using core::tx;

namespace analysis {

namespace {
TMenuItem* Item(TComponent* owner, const char* name, const QString& caption) {
    auto* item = new TMenuItem(owner);
    item->Name = QLatin1String(name);
    item->SetCaption(caption);
    return item;
}
}  // namespace

void TChiForm::CreateHelpMenu() {
    MainMenu_C = new TMainMenu(this);
    MainMenu_C->Name = QStringLiteral("MainMenu_C");
    HMenu = Item(this, "HMenu", tx(QStringLiteral("navigation.HMenu")));
    // Behind the frame's own menus (group index 0).
    HMenu->GroupIndex = 1;
    HContent = Item(this, "HContent", tx(QStringLiteral("navigation.HContent")));
    HContent->SetShortCut(ShortCut('H', TShiftFlag::Ctrl));
    HContent->OnClick = [this](TObject* s) { HContentClick(s); };
    HIndex = Item(this, "HIndex", tx(QStringLiteral("navigation.HIndex")));
    HIndex->OnClick = [this](TObject* s) { HIndexClick(s); };
    H_line1 = Item(this, "H_line1", QStringLiteral("-"));
    HAbout = Item(this, "HAbout", tx(QStringLiteral("navigation.HAbout")));
    HAbout->OnClick = [this](TObject* s) { HAboutClick(s); };
    for (TMenuItem* item : {HContent, HIndex, H_line1, HAbout}) HMenu->Add(item);
    MainMenu_C->Add(HMenu);
    SetMenu(MainMenu_C);
}

void TChiForm::HContentClick(TObject*) { ShowHelpFile(HH_DISPLAY_TOC); }

void TChiForm::HIndexClick(TObject*) { ShowHelpFile(HH_DISPLAY_INDEX); }

void TChiForm::HAboutClick(TObject*) {
    if (Frame()) Frame()->ShowAboutBox();
}

}  // namespace analysis
