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

// The whole run of one edition: application object, long-lived windows,
// message loop, with the application's exception display around it all.
int RunProgram(core::EditionId edition, int argc, char** argv);

// Runs body; whatever it throws is shown by the application's exception
// display (anything that is no exception of the class library as an empty
// message), and the run goes on to its normal end.
void RunGuarded(vcl::TApplication& app, const std::function<void()>& body);

}  // namespace frame
