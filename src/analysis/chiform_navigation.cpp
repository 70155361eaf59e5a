// Moving about the analysis window's data area: the quick-navigation box,
// focusing the page so the wheel scrolls it, and hiding or showing the
// project-data panel.
#include "analysis/chiform.h"
#include "core/edition.h"
#include "vcl/button.h"
#include "vcl/combobox.h"
#include "vcl/groupbox.h"
#include "vcl/label.h"
#include "vcl/pagecontrol.h"
#include "vcl/scrollbox.h"

#include <array>

using namespace vcl;
using core::tx;

namespace analysis {

namespace {
constexpr TColor QuickBoxFont = RGB(128, 0, 0);     // maroon
constexpr TColor QuickBoxColour = RGB(255, 255, 128);  // lab_fast's light yellow
constexpr TColor ChosenColour = RGB(192, 220, 192);  // the box the user jumped to
constexpr int TopItem = 7;
// The gap ArrangeDataControls leaves between the boxes of the page.
constexpr int BoxGap = 5;
}  // namespace

void TChiForm::CreateQuickBox() {
    cbo_fast = new TComboBox(sbox_main, csDropDownList);
    cbo_fast->SetParent(sbox_main);
    cbo_fast->Name = QStringLiteral("cbo_fast");
    // The English captions run longer than the combo box's usual 145 pixels.
    const int width = core::edition().isVelmore() ? 175 : 145;
    cbo_fast->SetBounds(lab_fast->Left() + 84, lab_fast->Top() - 4, width, 25);
    cbo_fast->SetFontColor(QuickBoxFont);
    cbo_fast->SetColor(QuickBoxColour);
    cbo_fast->SetItems({tx(QStringLiteral("navigation.cbo_fast.basdata")), gbox_geo->Caption(),
                        gbox_secdata->Caption(), gbox_icdata->Caption(), gbox_flowdisplay->Caption(),
                        gbox_secresult->Caption(), gbox_result->Caption(),
                        tx(QStringLiteral("navigation.cbo_fast.top"))});
    cbo_fast->SetItemIndex(TopItem);
    cbo_fast->OnChange = [this](TObject* s) { cbo_fastChange(s); };
}

void TChiForm::cbo_fastChange(TObject*) {
    // The English edition keeps the page where it is while changes are
    // unsaved; the box still shows the pick.
    if (core::edition().isVelmore() && Tag != 0) return;
    const std::array<TControl*, 7> targets{panel_basdata, gbox_geo,         gbox_secdata, gbox_icdata,
                                           gbox_flowdisplay, gbox_secresult, gbox_result};
    const int index = cbo_fast->ItemIndex();
    if (index >= 0 && index < int(targets.size())) {
        // Top() is the box's place on the page whatever the page's scroll
        // position, so a pick from a scrolled page lands on the box as well
        // (a hidden panel_basdata still has its place: the page goes there).
        sbox_data->VertScrollBar()->SetPosition(targets[size_t(index)]->Top());
        for (int i = 0; i < int(targets.size()); ++i)
            targets[size_t(i)]->SetColor(i == index ? ChosenColour : clBtnFace);
    } else if (index == TopItem) {
        sbox_data->VertScrollBar()->SetPosition(0);
        for (TControl* t : targets) t->SetColor(clBtnFace);
    }
}

void TChiForm::sbox_dataClick(TObject*) { sbox_data->SetFocus(); }

void TChiForm::sbox_dataMouseWheel(TObject*, TShiftState, int WheelDelta, QPoint, bool&) {
    if (!sbox_data->Focused()) return;
    TControlScrollBar* bar = sbox_data->VertScrollBar();
    bar->SetPosition(bar->Position() - WheelDelta);
}

void TChiForm::btn_hideClick(TObject*) {
    btn_openfile->Show();
    panel_basdata->Hide();
    gbox_geo->SetTop(btn_openfile->Top() + btn_openfile->Height() + BoxGap);
    const std::array<TControl*, 6> chain{gbox_geo, gbox_secdata, gbox_icdata, gbox_flowdisplay, gbox_secresult,
                                         gbox_result};
    for (size_t i = 1; i < chain.size(); ++i)
        chain[i]->SetTop(chain[i - 1]->Top() + chain[i - 1]->Height() + BoxGap);
}

void TChiForm::btn_openfileClick(TObject*) {
    btn_openfile->Hide();
    panel_basdata->Show();
    gbox_geo->SetTop(panel_basdata->Top() + panel_basdata->Height() + BoxGap);
    const std::array<TControl*, 6> chain{gbox_geo, gbox_secdata, gbox_icdata, gbox_flowdisplay, gbox_secresult,
                                         gbox_result};
    for (size_t i = 1; i < chain.size(); ++i)
        chain[i]->SetTop(chain[i - 1]->Top() + chain[i - 1]->Height() + BoxGap);
}

void TChiForm::BindNavigation() {
    sbox_data->OnClick = [this](TObject* s) { sbox_dataClick(s); };
    for (TGroupBox* box : {gbox_geo, gbox_secdata, gbox_icdata, gbox_flowdisplay, gbox_flow, gbox_flowq,
                           gbox_secresult})
        box->OnClick = [this](TObject* s) { sbox_dataClick(s); };
    sbox_data->OnMouseWheel = [this](TObject* s, TShiftState shift, int delta, QPoint pos, bool& handled) {
        sbox_dataMouseWheel(s, shift, delta, pos, handled);
        // The page scrolls by the wheel only as the handler says: the scroll
        // box must not scroll on its own as well, focused or not.
        handled = true;
    };
    btn_hide->OnClick = [this](TObject* s) { btn_hideClick(s); };
    btn_openfile->OnClick = [this](TObject* s) { btn_openfileClick(s); };
}

}  // namespace analysis
