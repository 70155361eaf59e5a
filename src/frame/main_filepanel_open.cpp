// The frame's side of an analysis window's file panel: a project file picked
// there opens as the Open command would read it.
#include "frame/main_form.h"

namespace frame {

void TMainForm::OpenProjectFile(const QString& fileName) { ReadProjectFile(this, fileName); }

}  // namespace frame
