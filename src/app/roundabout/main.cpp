#include "frame/compare_command.h"
#include "frame/program.h"

int main(int argc, char** argv) {
    // TO CONNECT: once the comparison window exists, register it here so the
    // entry point creates it after the start dialog, e.g.
    //   frame::SetCompareFormFactory([](vcl::TComponent* owner) -> vcl::TForm* {
    //       return new compare::TCompareForm(owner);
    //   });
    return frame::RunProgram(core::EditionId::Roundabout, argc, argv);
}
