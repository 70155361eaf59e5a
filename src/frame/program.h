#pragma once
#include "core/edition.h"

namespace frame {
// The whole run of one edition: application object, long-lived windows,
// message loop, with the application's exception display around it all.
int RunProgram(core::EditionId edition, int argc, char** argv);
}  // namespace frame
