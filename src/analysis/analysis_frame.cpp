/*
 * Keeps the registered frame in one file-local pointer, which SetFrame replaces and Frame returns
 * (null before registration).
 */
#include "analysis/analysis_frame.h"

namespace analysis {

namespace {
AnalysisFrame* g_frame = nullptr;
}

AnalysisFrame* Frame() { return g_frame; }
void SetFrame(AnalysisFrame* frame) { g_frame = frame; }

}  // namespace analysis
