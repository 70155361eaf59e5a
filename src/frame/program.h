#pragma once
#include "core/edition.h"

#include <functional>

namespace vcl {
class TApplication;
}

namespace frame {

class TMainForm;

// The long-lived windows, owned by the application, in this order: the
// frame (the application's main form), the About box, the start dialog and,
// in roundabout, the comparison window. Returns the frame.
TMainForm* CreateProgramWindows(vcl::TApplication& app);

// What the entry point sets on the Qt application once it exists: the
// application's name, and for roundabout Qt's own Traditional-Chinese texts
// (the buttons of message boxes, the file and print dialogs). A later call
// replaces what an earlier one installed. Returns whether those texts were
// found (velmore needs none and returns true).
bool SetUpApplication();

// The whole run of one edition: application object, long-lived windows,
// message loop, with the application's exception display around it all.
int RunProgram(core::EditionId edition, int argc, char** argv);

// Runs body; whatever it throws is shown by the application's exception
// display (anything that is no exception of the class library as an empty
// message), and the run goes on to its normal end.
void RunGuarded(vcl::TApplication& app, const std::function<void()>& body);

}  // namespace frame
