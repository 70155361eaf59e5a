// The geometry box: the leg count with its up-down, the median and the area
// type. A new leg count or median choice re-shapes the window at once.

#include "analysis/chiform.h"
#include "analysis/chiform_messages.h"
#include "core/edition.h"
#include "core/input_checks.h"
#include "vcl/checkbox.h"
#include "vcl/combobox.h"
#include "vcl/dialogs.h"
#include "vcl/edit.h"
#include "vcl/label.h"
#include "vcl/updown.h"

namespace analysis {

using vcl::TObject;
using vcl::TShiftState;
using vcl::WORD;

namespace {

// The picture, then the layout, for the up-down's leg count and the median.
void Reshape(TChiForm& w) {
    const int legs = w.UD_icnum->Position();
    const bool median = w.chk_median->Checked();
    w.ShowRoundaboutPicture(legs, median);
    w.ArrangeDataControls(legs, median);
}

}  // namespace

void TChiForm::edt_icnumKeyDown(TObject*, WORD& Key, TShiftState) {
    // A box the user has not changed since the program last set it has
    // nothing to check: Enter (and leaving it) do nothing then.
    if (edt_icnum->Modified()) {
        MarkModified();
        if (Key == vcl::VK_RETURN) {
            const core::LegCountCheck r = core::checkLegCount(edt_icnum->Text());
            if (!r.warningKey.isEmpty()) ShowWarningMessage(core::tx(r.warningKey));
            if (r.beepOnly) vcl::MessageBeep(vcl::MB_ICONEXCLAMATION);
            if (!r.accepted) {
                // Back to four legs, shown at once whatever was shown before;
                // the status line is left alone.
                edt_icnum->SetText(QString::number(core::DefaultLegCount));
                UD_icnum->SetPosition(core::DefaultLegCount);
                Reshape(*this);
                WriteReport();
                return;
            }
            Reshape(*this);
            WriteReport();
            ShowCalculatePrompt(QStringLiteral("checks.prompt"));
            edt_icnum->SetModified(false);
        }
    }
    if (Key == vcl::VK_F1) HelpRequest(core::GeneralHelpContext);
}

void TChiForm::UD_icnumClick(TObject*, vcl::TUDBtnType) {
    MarkModified();
    ShowRoundaboutPicture(UD_icnum->Position(), chk_median->Checked());
    // So that Enter in the box, or leaving it, lays the window out once more.
    edt_icnum->SetModified(true);
    ArrangeDataControls(UD_icnum->Position(), chk_median->Checked());
    ShowCalculatePrompt(QStringLiteral("checks.prompt"));
    WriteReport();
}

void TChiForm::chk_medianClick(TObject*) {
    const bool median = chk_median->Checked();
    ShowRoundaboutPicture(UD_icnum->Position(), median);
    ChangeFlags[7] = true;
    ArrangeDataControls(UD_icnum->Position(), median);
    MarkModified();
    lab_tip->SetVisible(median);
    ShowCalculatePrompt(QStringLiteral("checks.prompt"));
    WriteReport();
}

void TChiForm::chk_medianKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == vcl::VK_F1) HelpRequest(core::GeneralHelpContext);
}

void TChiForm::cbo_positionChange(TObject*) {
    ChangeFlags[8] = true;
    MarkModified();
    AreaFactor = core::areaFactorFor(cbo_position->ItemIndex());
    // The report and the results take the new factor with their next
    // rewrite; nothing reads edt_fp back.
    edt_fp->SetText(core::areaFactorText(AreaFactor));
}

void TChiForm::cbo_positionKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == vcl::VK_F1) HelpRequest(core::GeneralHelpContext);
}

void TChiForm::edt_fpKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == vcl::VK_F1) HelpRequest(core::GeneralHelpContext);
}

}  // namespace analysis
