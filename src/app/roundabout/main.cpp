#include "compare/compare_form.h"
#include "frame/compare_command.h"
#include "frame/program.h"

int main(int argc, char** argv) {
    // The frame reaches the comparison window through this factory: the
    // window is built on top of the frame, not the other way round.
    frame::SetCompareFormFactory(
        [](vcl::TComponent* owner) -> vcl::TForm* { return new compare::TCompareForm(owner); });
    return frame::RunProgram(core::EditionId::Roundabout, argc, argv);
}
