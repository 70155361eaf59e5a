#include "frame/program.h"

int main(int argc, char** argv) {
    return frame::RunProgram(core::EditionId::Roundabout, argc, argv);
}
