// The frame's commands that follow the active analysis window: Save and
// Undo by its modified mark, Cut, Copy and Paste by the box clicked, and
// the browser tool bar put away while an analysis window is active.
#include "frame/main_form.h"

namespace frame {

void TMainForm::ChildActivated(analysis::TChiForm*, bool modified) {
    FileSaveItem->SetEnabled(modified);
    sbtn_save->SetEnabled(modified);
    EditUndoItem->SetEnabled(modified);
    sbtn_undo->SetEnabled(modified);
    const std::initializer_list<vcl::TControl*> browserBar{sbtn_ff, sbtn_bb, sbtn_stop, sbtn_refresh,
                                                          sbtn_uhome, sbtn_search, cbo_url};
    for (vcl::TControl* c : browserBar) c->SetEnabled(false);
    for (vcl::TControl* c : browserBar) c->SetVisible(false);
}

void TMainForm::EnablePaste(bool enabled) {
    EditPasteItem->SetEnabled(enabled);
    sbtn_paste->SetEnabled(enabled);
}

void TMainForm::EnableCutCopy(bool enabled) {
    EditCopyItem->SetEnabled(enabled);
    EditCutItem->SetEnabled(enabled);
    sbtn_copy->SetEnabled(enabled);
    sbtn_cut->SetEnabled(enabled);
}

}  // namespace frame
