// The frame's commands that belong to the report, edit, window,
// view, browser and comparison units. Each is connected to its menu item and
// tool button; the bodies come with those units.
#include "frame/main_form.h"

namespace frame {

// Report output.
void TMainForm::FileOutItemClick(TObject*) {}
void TMainForm::FilePreviewItemClick(TObject*) {}
void TMainForm::FilePrint(TObject*) {}

// Comparison window.
void TMainForm::CompareClick(TObject*) {}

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

// Browser windows and the browser tool bar.
void TMainForm::ViewBrowserClick(TObject*) {}
void TMainForm::sbtn_ffClick(TObject*) {}
void TMainForm::sbtn_bbClick(TObject*) {}
void TMainForm::sbtn_stopClick(TObject*) {}
void TMainForm::sbtn_refreshClick(TObject*) {}
void TMainForm::sbtn_uhomeClick(TObject*) {}
void TMainForm::sbtn_searchClick(TObject*) {}
void TMainForm::cbo_urlKeyPress(TObject*, QChar&) {}

}  // namespace frame
