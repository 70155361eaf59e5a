// The frame's first paint offers the start dialog, once per run.
#include "frame/main_form.h"
#include "frame/sttform.h"

namespace frame {

void TMainForm::FormPaint(TObject*) {
    if (StartShown) return;
    StartShown = true;
    // The paint is over when the dialog has closed.
    if (StartForm) StartForm->ShowModal();
}

}  // namespace frame
