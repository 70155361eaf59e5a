// Undo, Cut, Copy and Paste of the frame, on the edit boxes of the active
// analysis window. A cut or paste is an ordinary edit of its box: the box's
// own key and exit handling checks it when the user next presses Enter there
// or leaves it.
#include "analysis/chiform.h"
#include "frame/edit_targets.h"
#include "frame/main_form.h"
#include "vcl/edit.h"

namespace frame {

namespace {

// The target that has the keyboard focus (at most one has it).
vcl::TEdit* FocusedTarget(const analysis::TChiForm& window) {
    for (vcl::TEdit* e : EditTargets(window))
        if (e->Focused()) return e;
    return nullptr;
}

}  // namespace

void TMainForm::EditUndo(TObject*) {
    analysis::TChiForm* window = ActiveAnalysisWindow();
    if (!window) return;
    // Every modified box takes back its last edit; nothing is checked and the
    // window stays marked modified.
    for (vcl::TEdit* e : EditTargets(*window))
        if (e->Modified()) e->Undo();
    EditUndoItem->SetEnabled(false);
    sbtn_undo->SetEnabled(false);
}

void TMainForm::EditCut(TObject*) {
    analysis::TChiForm* window = ActiveAnalysisWindow();
    if (!window) return;
    if (vcl::TEdit* e = FocusedTarget(*window)) e->CutToClipboard();
}

void TMainForm::EditCopy(TObject*) {
    analysis::TChiForm* window = ActiveAnalysisWindow();
    if (!window) return;
    if (vcl::TEdit* e = FocusedTarget(*window)) e->CopyToClipboard();
}

void TMainForm::EditPaste(TObject*) {
    analysis::TChiForm* window = ActiveAnalysisWindow();
    if (!window) return;
    if (vcl::TEdit* e = FocusedTarget(*window)) e->PasteFromClipboard();
    // Cut and Copy come back when a descriptive edit or the leg-count box is
    // clicked with a selection.
    EditCutItem->SetEnabled(false);
    EditCopyItem->SetEnabled(false);
    sbtn_cut->SetEnabled(false);
    sbtn_copy->SetEnabled(false);
}

}  // namespace frame
