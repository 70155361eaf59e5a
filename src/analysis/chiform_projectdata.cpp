// The project-data inputs: the eight descriptive boxes and the date picker
// mark the window modified and rewrite its report, answer F1 with the help
// topic of the project data, switch the input method on a click (roundabout)
// and keep the frame's Cut, Copy and Paste in step with the box clicked.
#include "analysis/analysis_frame.h"
#include "analysis/chiform.h"
#include "core/edition.h"
#include "vcl/clipboard.h"
#include "vcl/datetimepicker.h"
#include "vcl/edit.h"

using namespace vcl;

namespace analysis {

namespace {

// Help context for the whole project-data area; the geometry inputs pass core::GeneralHelpContext
// instead.
constexpr int ProjectDataTopic = 10011;

void ProjectDataHelp(TChiForm& w) { w.HelpRequest(ProjectDataTopic); }

// The flag is the one from before this key: the first key typed into an
// unchanged box does not mark the window yet.
void DescriptiveKeyDown(TChiForm& w, const TEdit* box, WORD Key) {
    // Modified() is not cleared here, so once it is set every later key, Enter or exit marks the
    // window again, and HasUnsavedChanges keeps counting this box.
    if (box->Modified()) {
        w.MarkModified();
        // Enter rewrites the report only for a changed box; Enter in an untouched box leaves the
        // report as it is.
        if (Key == VK_RETURN) w.WriteReport();
    }
    // F1 is answered whether or not the box was changed.
    if (Key == VK_F1) ProjectDataHelp(w);
}

void ClipboardState(TChiForm& w, const TEdit* box, bool usable) {
    // When the caller's test fails, the frame's Paste, Cut and Copy keep whatever state they had.
    if (!usable) return;
    // Paste follows whether the clipboard holds text at this moment; with no frame this step is
    // skipped.
    if (AnalysisFrame* frame = Frame()) frame->EnablePaste(Clipboard()->HasFormat(CF_TEXT));
    // Cut and Copy need a selection: a click that only places the caret leaves SelText empty and
    // disables both.
    w.EnableCutCopy(!box->SelText().isEmpty());
}

void DescriptiveClick(TChiForm& w, TEdit* box) {
    // Applied when the box next takes the focus.
    if (core::edition().isRoundabout()) {
        // Roundabout edition only: the box asks for the Chinese input method under the name from
        // the text table, and other editions leave the box's input method untouched.
        box->SetImeMode(imChinese);
        box->SetImeName(core::tx("analysis.ime.name"));
    }
    // Clicks in these boxes test CanFocus, while a click in the leg-count box tests Focused.
    ClipboardState(w, box, box->CanFocus());
}

// Leaving a box counts as Enter: a changed box marks the window and rewrites the report, an
// unchanged one does nothing, and the F1 branch is never reached.
void AsEnter(TChiForm& w, const TEdit* box) { DescriptiveKeyDown(w, box, VK_RETURN); }

}  // namespace

void TChiForm::BindProjectDataHandlers() {
    using KeyDown = void (TChiForm::*)(TObject*, WORD&, TShiftState);
    using Notify = void (TChiForm::*)(TObject*);
    using MouseUp = void (TChiForm::*)(TObject*, TMouseButton, TShiftState, int, int);
    // One row per descriptive box holds its four handlers as member-function pointers, so the loop
    // below binds all eight boxes alike.
    struct Handlers {
        TEdit* box;
        KeyDown keyDown;
        Notify exit, click;
        MouseUp mouseUp;
    };
    const Handlers boxes[] = {
        {edt_anaman, &TChiForm::edt_anamanKeyDown, &TChiForm::edt_anamanExit, &TChiForm::edt_anamanClick,
         &TChiForm::edt_anamanMouseUp},
        {edt_compan, &TChiForm::edt_companKeyDown, &TChiForm::edt_companExit, &TChiForm::edt_companClick,
         &TChiForm::edt_companMouseUp},
        {edt_jurisdict, &TChiForm::edt_jurisdictKeyDown, &TChiForm::edt_jurisdictExit,
         &TChiForm::edt_jurisdictClick, &TChiForm::edt_jurisdictMouseUp},
        {edt_anatime, &TChiForm::edt_anatimeKeyDown, &TChiForm::edt_anatimeExit, &TChiForm::edt_anatimeClick,
         &TChiForm::edt_anatimeMouseUp},
        {edt_FD, &TChiForm::edt_FDKeyDown, &TChiForm::edt_FDExit, &TChiForm::edt_FDClick, &TChiForm::edt_FDMouseUp},
        {edt_OD, &TChiForm::edt_ODKeyDown, &TChiForm::edt_ODExit, &TChiForm::edt_ODClick, &TChiForm::edt_ODMouseUp},
        {edt_anayear, &TChiForm::edt_anayearKeyDown, &TChiForm::edt_anayearExit, &TChiForm::edt_anayearClick,
         &TChiForm::edt_anayearMouseUp},
        {edt_prodescript, &TChiForm::edt_prodescriptKeyDown, &TChiForm::edt_prodescriptExit,
         &TChiForm::edt_prodescriptClick, &TChiForm::edt_prodescriptMouseUp},
    };
    for (const Handlers& h : boxes) {
        // Each lambda captures this and its own member pointer by value, so each box calls the
        // method named in its own row.
        h.box->OnKeyDown = [this, f = h.keyDown](TObject* s, WORD& k, TShiftState sh) { (this->*f)(s, k, sh); };
        h.box->OnExit = [this, f = h.exit](TObject* s) { (this->*f)(s); };
        h.box->OnClick = [this, f = h.click](TObject* s) { (this->*f)(s); };
        h.box->OnMouseUp = [this, f = h.mouseUp](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
            (this->*f)(s, b, sh, x, y);
        };
    }
    DateTimePicker->OnChange = [this](TObject* s) { DateTimePickerChange(s); };
    DateTimePicker->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { DateTimePickerKeyDown(s, k, sh); };
    // Leaving the leg-count box runs its OnKeyDown handler through edt_icnumExit, so the check
    // made on Enter is also made on exit.
    edt_icnum->OnClick = [this](TObject* s) { edt_icnumClick(s); };
    edt_icnum->OnExit = [this](TObject* s) { edt_icnumExit(s); };
}

// Each key handler passes its own box, so the modified test reads the box the key went to.
void TChiForm::edt_anamanKeyDown(TObject*, WORD& Key, TShiftState) { DescriptiveKeyDown(*this, edt_anaman, Key); }
void TChiForm::edt_companKeyDown(TObject*, WORD& Key, TShiftState) { DescriptiveKeyDown(*this, edt_compan, Key); }
void TChiForm::edt_jurisdictKeyDown(TObject*, WORD& Key, TShiftState) {
    DescriptiveKeyDown(*this, edt_jurisdict, Key);
}
void TChiForm::edt_anatimeKeyDown(TObject*, WORD& Key, TShiftState) { DescriptiveKeyDown(*this, edt_anatime, Key); }
void TChiForm::edt_FDKeyDown(TObject*, WORD& Key, TShiftState) { DescriptiveKeyDown(*this, edt_FD, Key); }
void TChiForm::edt_ODKeyDown(TObject*, WORD& Key, TShiftState) { DescriptiveKeyDown(*this, edt_OD, Key); }
void TChiForm::edt_anayearKeyDown(TObject*, WORD& Key, TShiftState) { DescriptiveKeyDown(*this, edt_anayear, Key); }
void TChiForm::edt_prodescriptKeyDown(TObject*, WORD& Key, TShiftState) {
    DescriptiveKeyDown(*this, edt_prodescript, Key);
}

void TChiForm::edt_anamanExit(TObject*) { AsEnter(*this, edt_anaman); }
void TChiForm::edt_companExit(TObject*) { AsEnter(*this, edt_compan); }
void TChiForm::edt_jurisdictExit(TObject*) { AsEnter(*this, edt_jurisdict); }
void TChiForm::edt_anatimeExit(TObject*) { AsEnter(*this, edt_anatime); }
void TChiForm::edt_FDExit(TObject*) { AsEnter(*this, edt_FD); }
void TChiForm::edt_ODExit(TObject*) { AsEnter(*this, edt_OD); }
void TChiForm::edt_anayearExit(TObject*) { AsEnter(*this, edt_anayear); }
void TChiForm::edt_prodescriptExit(TObject*) { AsEnter(*this, edt_prodescript); }

void TChiForm::edt_anamanClick(TObject*) { DescriptiveClick(*this, edt_anaman); }
void TChiForm::edt_companClick(TObject*) { DescriptiveClick(*this, edt_compan); }
void TChiForm::edt_jurisdictClick(TObject*) { DescriptiveClick(*this, edt_jurisdict); }
void TChiForm::edt_anatimeClick(TObject*) { DescriptiveClick(*this, edt_anatime); }
void TChiForm::edt_FDClick(TObject*) { DescriptiveClick(*this, edt_FD); }
void TChiForm::edt_ODClick(TObject*) { DescriptiveClick(*this, edt_OD); }
void TChiForm::edt_anayearClick(TObject*) { DescriptiveClick(*this, edt_anayear); }
void TChiForm::edt_prodescriptClick(TObject*) { DescriptiveClick(*this, edt_prodescript); }

// Mouse-up repeats the clipboard test so that Cut and Copy follow the selection a drag leaves
// behind; unlike a click, it never changes the input method.
void TChiForm::edt_anamanMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    ClipboardState(*this, edt_anaman, edt_anaman->CanFocus());
}
void TChiForm::edt_companMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    ClipboardState(*this, edt_compan, edt_compan->CanFocus());
}
void TChiForm::edt_jurisdictMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    ClipboardState(*this, edt_jurisdict, edt_jurisdict->CanFocus());
}
void TChiForm::edt_anatimeMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    ClipboardState(*this, edt_anatime, edt_anatime->CanFocus());
}
void TChiForm::edt_FDMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    ClipboardState(*this, edt_FD, edt_FD->CanFocus());
}
void TChiForm::edt_ODMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    ClipboardState(*this, edt_OD, edt_OD->CanFocus());
}
void TChiForm::edt_anayearMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    ClipboardState(*this, edt_anayear, edt_anayear->CanFocus());
}
void TChiForm::edt_prodescriptMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    ClipboardState(*this, edt_prodescript, edt_prodescript->CanFocus());
}

// A new date marks the window and rewrites the report at once; unlike the text boxes, no Enter or
// exit is needed.
void TChiForm::DateTimePickerChange(TObject*) {
    MarkModified();
    WriteReport();
}

// Only F1 is handled here; a changed date reaches the window through OnChange.
void TChiForm::DateTimePickerKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_F1) ProjectDataHelp(*this);
}

// Focused() rather than CanFocus(): the clipboard state updates only while the leg-count box holds
// the focus, and this click never changes the input method.
void TChiForm::edt_icnumClick(TObject*) { ClipboardState(*this, edt_icnum, edt_icnum->Focused()); }

void TChiForm::edt_icnumExit(TObject* Sender) {
    // The leg count's own key handler checks it, as if Enter had gone down.
    WORD key = VK_RETURN;
    // Key is a local copy, so changes the handler makes to it go nowhere, and the shift state
    // passed is empty; with no handler bound, leaving the box does nothing.
    if (edt_icnum->OnKeyDown) edt_icnum->OnKeyDown(Sender, key, TShiftState());
}

// Without a frame the request is dropped.
void TChiForm::EnableCutCopy(bool enabled) {
    if (AnalysisFrame* frame = Frame()) frame->EnableCutCopy(enabled);
}

}  // namespace analysis
