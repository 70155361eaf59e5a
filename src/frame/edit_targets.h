#pragma once
// The edit boxes of an analysis window that the frame's Edit commands reach.

#include <vector>

namespace analysis {
class TChiForm;
}
namespace vcl {
class TEdit;
}

namespace frame {

// In this order: the eight descriptive edits and the leg-count box, always;
// then, while the leg-count box holds text, for the n legs its up-down
// control stands at: lanes, widths and grades of sections 0..n-1, PHF and
// pedestrians of legs 0..n-1, and for each entering leg the flow boxes the
// layout shows (both rows of each leaving leg with the median, the
// mixed-flow row without).
std::vector<vcl::TEdit*> EditTargets(const analysis::TChiForm& window);

}  // namespace frame
