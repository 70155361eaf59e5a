// The Window commands: tiling, cascading and lining up the minimised child
// windows of the frame.
#include "frame/main_form.h"

namespace frame {

void TMainForm::WindowTitleHorClick(TObject*) {
    TileMode = vcl::tbHorizontal;
    Tile();
}

void TMainForm::WindowTitleVerClick(TObject*) {
    TileMode = vcl::tbVertical;
    Tile();
}

void TMainForm::WindowCascade(TObject*) { Cascade(); }

void TMainForm::WindowArrange(TObject*) { ArrangeIcons(); }

}  // namespace frame
