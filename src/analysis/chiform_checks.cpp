// The checks of the grid's input cells. Every key in a cell marks the window
// modified; Enter, and leaving the cell, check its text; F1 opens the help
// topic of the cell's kind. The rules themselves live in core/input_checks.

#include "analysis/analysis_frame.h"
#include "analysis/chiform.h"
#include "analysis/chiform_messages.h"
#include "analysis/help_call.h"
#include "core/convert.h"
#include "core/edition.h"
#include "core/input_checks.h"
#include "vcl/application.h"
#include "vcl/checkbox.h"
#include "vcl/combobox.h"
#include "vcl/dialogs.h"
#include "vcl/edit.h"
#include "vcl/keys.h"
#include "vcl/label.h"

#include <QEvent>
#include <QKeyEvent>

namespace analysis {

using core::InputKind;
using vcl::TObject;
using vcl::TShiftState;
using vcl::WORD;

namespace {

vcl::TEdit* InputCell(TChiForm& w, InputKind kind, int row, int column) {
    switch (kind) {
        case InputKind::Lanes: return w.edt_lane[column];
        case InputKind::LaneWidth: return w.edt_width[column];
        case InputKind::Grade: return w.edt_grade[column];
        case InputKind::Phf: return w.edt_phf[column];
        case InputKind::Pedestrians: return w.edt_ped[column];
        case InputKind::Flow:
        case InputKind::SlowFlow: return w.edt_flow[row][column];
    }
    return nullptr;
}

void CheckInputCell(TChiForm& w, InputKind kind, TObject* Sender) {
    // The sender's place among the components of its group box gives its
    // cell: the edit cells come first there, MaxLegs to a row.
    const auto* sender = dynamic_cast<vcl::TComponent*>(Sender);
    if (!sender || w.MaxLegs <= 0) return;
    const int index = sender->ComponentIndex();
    const int column = index % w.MaxLegs;
    const int row = index / w.MaxLegs;
    vcl::TEdit* cell = InputCell(w, kind, row, column);
    vcl::TLabel* factor = kind == InputKind::LaneWidth ? w.lab_fw[column]
                          : kind == InputKind::Grade  ? w.lab_fg[column]
                                                      : nullptr;

    const core::CheckResult r = core::checkInput(kind, cell->Text());
    // A grade of "-" alone is no number: the failed conversion goes to the
    // application's handler and the cell, its factor and the prompt stay.
    if (r.rejection == core::CheckResult::NotANumber) throw core::EConvertError(r.errorMessage);

    if (!r.warningKey.isEmpty()) ShowWarningMessage(core::tx(r.warningKey));
    if (r.beepOnly) vcl::MessageBeep(vcl::MB_ICONEXCLAMATION);
    // An accepted text stays exactly as typed; only a rejected one is replaced.
    if (cell->Text() != r.text) cell->SetText(r.text);
    if (factor && r.resetFactor) factor->SetCaption(core::resetFactorText());
    if (r.accepted) {
        if (factor) {
            const float v = float(r.value);
            factor->SetCaption(core::factorLabelText(kind, kind == InputKind::LaneWidth ? w.LookupFw(v) : w.LookupFg(v)));
        }
        if (r.askPhf && AskQuestion(core::tx(QStringLiteral("checks.phf.question"))) != vcl::IDYES)
            cell->SetText(QString::fromLatin1(core::kindInfo(kind).resetText));
        ShowCalculatePrompt(kind == InputKind::Lanes ? QStringLiteral("checks.prompt.lanes")
                                                     : QStringLiteral("checks.prompt"));
    }
    if (kind == InputKind::Lanes) w.WriteReport();
}

void InputCellKeyDown(TChiForm& w, InputKind kind, TObject* Sender, WORD Key) {
    const core::InputKindInfo& info = core::kindInfo(kind);
    w.MarkModified();
    w.ChangeFlags[size_t(info.changeFlag)] = true;
    if (Key == vcl::VK_RETURN) CheckInputCell(w, kind, Sender);
    if (Key == vcl::VK_F1) w.HelpRequest(info.helpContext);
}

// Key presses of a control that has no key event of its own, as key-down
// calls with the virtual-key code.
class KeyDownFilter : public QObject {
public:
    KeyDownFilter(vcl::TCheckBox* target, vcl::TKeyEvent handler)
        : QObject(target), target_(target), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == target_ && e->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(e);
            WORD key = vcl::VirtualKey(ke);
            vcl::SafeCall([&] { handler_(target_, key, vcl::ShiftState(ke)); });
        }
        return false;
    }

private:
    vcl::TCheckBox* target_;
    vcl::TKeyEvent handler_;
};

// Leaving a cell runs its key handler as Enter without shift keys.
template <class KeyDown>
void AsEnter(TObject* Sender, KeyDown keyDown) {
    WORD key = vcl::VK_RETURN;
    keyDown(Sender, key, TShiftState());
}

}  // namespace

void TChiForm::MarkModified() {
    Tag = 1;
    if (AnalysisFrame* frame = Frame()) frame->EnableSaveAndUndo();
}

void TChiForm::HelpRequest(int contextId) { ShowHelpContext(contextId); }

void TChiForm::edt_laneKeyDown(TObject* Sender, WORD& Key, TShiftState) {
    InputCellKeyDown(*this, InputKind::Lanes, Sender, Key);
}
void TChiForm::edt_widthKeyDown(TObject* Sender, WORD& Key, TShiftState) {
    InputCellKeyDown(*this, InputKind::LaneWidth, Sender, Key);
}
void TChiForm::edt_gradeKeyDown(TObject* Sender, WORD& Key, TShiftState) {
    InputCellKeyDown(*this, InputKind::Grade, Sender, Key);
}
void TChiForm::edt_phfKeyDown(TObject* Sender, WORD& Key, TShiftState) {
    InputCellKeyDown(*this, InputKind::Phf, Sender, Key);
}
void TChiForm::edt_pedKeyDown(TObject* Sender, WORD& Key, TShiftState) {
    InputCellKeyDown(*this, InputKind::Pedestrians, Sender, Key);
}
void TChiForm::edt_flowKeyDown(TObject* Sender, WORD& Key, TShiftState) {
    InputCellKeyDown(*this, InputKind::Flow, Sender, Key);
}
void TChiForm::edt_slowflowKeyDown(TObject* Sender, WORD& Key, TShiftState) {
    InputCellKeyDown(*this, InputKind::SlowFlow, Sender, Key);
}

void TChiForm::edt_laneExit(TObject* Sender) {
    AsEnter(Sender, [this](TObject* s, WORD& k, TShiftState sh) { edt_laneKeyDown(s, k, sh); });
}
void TChiForm::edt_widthExit(TObject* Sender) {
    AsEnter(Sender, [this](TObject* s, WORD& k, TShiftState sh) { edt_widthKeyDown(s, k, sh); });
}
void TChiForm::edt_gradeExit(TObject* Sender) {
    AsEnter(Sender, [this](TObject* s, WORD& k, TShiftState sh) { edt_gradeKeyDown(s, k, sh); });
}
void TChiForm::edt_phfExit(TObject* Sender) {
    AsEnter(Sender, [this](TObject* s, WORD& k, TShiftState sh) { edt_phfKeyDown(s, k, sh); });
}
void TChiForm::edt_pedExit(TObject* Sender) {
    AsEnter(Sender, [this](TObject* s, WORD& k, TShiftState sh) { edt_pedKeyDown(s, k, sh); });
}
void TChiForm::edt_flowExit(TObject* Sender) {
    AsEnter(Sender, [this](TObject* s, WORD& k, TShiftState sh) { edt_flowKeyDown(s, k, sh); });
}
void TChiForm::edt_slowflowExit(TObject* Sender) {
    AsEnter(Sender, [this](TObject* s, WORD& k, TShiftState sh) { edt_slowflowKeyDown(s, k, sh); });
}

void TChiForm::BindInputHandlers() {
    using vcl::TEdit;
    auto bind = [](TEdit* cell, auto keyDown, auto exit) {
        cell->OnKeyDown = keyDown;
        cell->OnExit = exit;
    };
    for (int c = 0; c < GridLegs; ++c) {
        bind(edt_lane[c], [this](TObject* s, WORD& k, TShiftState sh) { edt_laneKeyDown(s, k, sh); },
             [this](TObject* s) { edt_laneExit(s); });
        bind(edt_width[c], [this](TObject* s, WORD& k, TShiftState sh) { edt_widthKeyDown(s, k, sh); },
             [this](TObject* s) { edt_widthExit(s); });
        bind(edt_grade[c], [this](TObject* s, WORD& k, TShiftState sh) { edt_gradeKeyDown(s, k, sh); },
             [this](TObject* s) { edt_gradeExit(s); });
        bind(edt_phf[c], [this](TObject* s, WORD& k, TShiftState sh) { edt_phfKeyDown(s, k, sh); },
             [this](TObject* s) { edt_phfExit(s); });
        bind(edt_ped[c], [this](TObject* s, WORD& k, TShiftState sh) { edt_pedKeyDown(s, k, sh); },
             [this](TObject* s) { edt_pedExit(s); });
        for (int x = 0; x < GridLegs; ++x) {
            bind(edt_flow[2 * x][c], [this](TObject* s, WORD& k, TShiftState sh) { edt_flowKeyDown(s, k, sh); },
                 [this](TObject* s) { edt_flowExit(s); });
            bind(edt_flow[2 * x + 1][c],
                 [this](TObject* s, WORD& k, TShiftState sh) { edt_slowflowKeyDown(s, k, sh); },
                 [this](TObject* s) { edt_slowflowExit(s); });
        }
    }

    edt_icnum->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { edt_icnumKeyDown(s, k, sh); };
    // Leaving the leg-count box runs its Enter path, like the grid cells.
    if (!edt_icnum->OnExit) edt_icnum->OnExit = [this](TObject* s) { AsEnter(s, [this](TObject* s2, WORD& k, TShiftState sh) { edt_icnumKeyDown(s2, k, sh); }); };
    UD_icnum->OnClick = [this](TObject* s, vcl::TUDBtnType b) { UD_icnumClick(s, b); };
    chk_median->OnClick = [this](TObject* s) { chk_medianClick(s); };
    // The check box raises no key events of its own; a filter passes its
    // keys to the handler.
    auto* filter = new KeyDownFilter(chk_median, [this](TObject* s, WORD& k, TShiftState sh) { chk_medianKeyDown(s, k, sh); });
    chk_median->installEventFilter(filter);
    cbo_position->OnChange = [this](TObject* s) { cbo_positionChange(s); };
    cbo_position->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { cbo_positionKeyDown(s, k, sh); };
    edt_fp->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { edt_fpKeyDown(s, k, sh); };
}

}  // namespace analysis
