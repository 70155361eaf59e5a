// The frame's commands that belong to the report, edit, window,
// view, browser and comparison units. Each is connected to its menu item and
// tool button; the bodies come with those units.
#include "frame/main_form.h"

namespace frame {

// Report output.
void TMainForm::FileOutItemClick(TObject*) {}
void TMainForm::FilePreviewItemClick(TObject*) {}
void TMainForm::FilePrint(TObject*) {}

// Edit commands.
void TMainForm::EditUndo(TObject*) {}
void TMainForm::EditCut(TObject*) {}
void TMainForm::EditCopy(TObject*) {}
void TMainForm::EditPaste(TObject*) {}

// View commands.
void TMainForm::ViewToolbarClick(TObject*) {}
void TMainForm::ViewStatusbarClick(TObject*) {}

// Window commands.
void TMainForm::WindowTitleHorClick(TObject*) {}
void TMainForm::WindowTitleVerClick(TObject*) {}
void TMainForm::WindowCascade(TObject*) {}
void TMainForm::WindowArrange(TObject*) {}

}  // namespace frame
