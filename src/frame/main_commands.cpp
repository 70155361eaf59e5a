// The frame's commands that belong to the browser and comparison units.
// Each is connected to its menu item and tool button; the bodies come with
// those units.
#include "frame/main_form.h"

namespace frame {

// Comparison window.
void TMainForm::CompareClick(TObject*) {}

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
