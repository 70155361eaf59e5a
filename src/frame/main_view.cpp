// The View commands: the tool bar and the status line come and go with
// their check marks. Whatever lies on a bar (the tool buttons and the
// address box, the progress bar) goes and comes with it, each keeping its
// own enabled state.
#include "frame/main_form.h"

namespace frame {

namespace {

void FlipBar(vcl::TMenuItem* item, vcl::TControl* bar) {
    const bool show = !item->Checked();
    item->SetChecked(show);
    bar->SetEnabled(show);
    bar->SetVisible(show);
}

}  // namespace

void TMainForm::ViewToolbarClick(TObject*) { FlipBar(ViewToolbar, SpeedBar); }

void TMainForm::ViewStatusbarClick(TObject*) { FlipBar(ViewStatusbar, StatusLine); }

}  // namespace frame
