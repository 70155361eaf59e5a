#include "frame/edit_targets.h"

#include "analysis/chiform.h"
#include "vcl/checkbox.h"
#include "vcl/edit.h"
#include "vcl/updown.h"

#include <algorithm>

namespace frame {

std::vector<vcl::TEdit*> EditTargets(const analysis::TChiForm& w) {
    std::vector<vcl::TEdit*> out{w.edt_anaman, w.edt_compan, w.edt_anatime,   w.edt_FD,   w.edt_OD,
                                 w.edt_jurisdict, w.edt_anayear, w.edt_prodescript, w.edt_icnum};
    if (w.edt_icnum->Text().isEmpty() || !w.UD_icnum) return out;
    // The up-down control keeps its last good position while the box holds
    // something else; the grid has no more than its seven columns.
    const int n = std::clamp(w.UD_icnum->Position(), 0, int(analysis::TChiForm::GridLegs));
    for (int s = 0; s < n; ++s) {
        out.push_back(w.edt_lane[size_t(s)]);
        out.push_back(w.edt_width[size_t(s)]);
        out.push_back(w.edt_grade[size_t(s)]);
    }
    for (int l = 0; l < n; ++l) {
        out.push_back(w.edt_phf[size_t(l)]);
        out.push_back(w.edt_ped[size_t(l)]);
    }
    const bool median = w.chk_median->Checked();
    for (int e = 0; e < n; ++e)
        for (int x = 0; x < n; ++x) {
            out.push_back(w.edt_flow[size_t(2 * x)][size_t(e)]);
            if (median) out.push_back(w.edt_flow[size_t(2 * x + 1)][size_t(e)]);
        }
    // Cells that were never built are no targets.
    out.erase(std::remove(out.begin(), out.end(), nullptr), out.end());
    return out;
}

}  // namespace frame
