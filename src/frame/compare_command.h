#pragma once
// The frame's way to the comparison window without knowing its class: the
// comparison window is built on top of the frame, so the program's entry
// point says how to make it (roundabout only) and the frame keeps the one
// window made.

#include <functional>

namespace vcl {
class TComponent;
class TForm;
}  // namespace vcl

namespace frame {

using CompareFormFactory = std::function<vcl::TForm*(vcl::TComponent* owner)>;

// Registered by the entry point before the program runs; an empty factory
// leaves the program without a comparison window.
void SetCompareFormFactory(CompareFormFactory factory);
// Makes the comparison window with the registered factory (roundabout only;
// velmore has none) and keeps it as CompareForm; nullptr when none is made.
vcl::TForm* CreateCompareForm(vcl::TComponent* owner);

// The comparison window (nullptr until made, and always in velmore).
extern vcl::TForm* CompareForm;

}  // namespace frame
