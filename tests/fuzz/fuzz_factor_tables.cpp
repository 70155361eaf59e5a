// The three factor-table files (ROFfw.ini, ROFfg.ini, ROFfr.ini), read as
// each of the three tables, and the lookups over what was read.
// Properties:
// - a table read whole holds only finite numbers;
// - every lookup gives a finite number, for the table's own keys, the points
//   between and around them, and far, infinite and NaN arguments.
#include "fuzz_support.h"

#include "core/factor_tables.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace core;

namespace {

std::vector<float> ArgumentsAround(std::vector<float> keys) {
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> out{0.0f, -0.0f, 1.0f, -1.0f, 1e30f, -1e30f, inf, -inf,
                           std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::denorm_min()};
    for (size_t i = 0; i < keys.size(); ++i) {
        const float k = keys[i];
        out.push_back(k);
        out.push_back(std::nextafter(k, -inf));
        out.push_back(std::nextafter(k, inf));
        if (i + 1 < keys.size()) out.push_back(float((double(k) + keys[i + 1]) / 2));
    }
    return out;
}

template <class Table>
void CheckLoaded(const Table& t) {
    for (const auto& row : t)
        for (float v : row) FUZZ_CHECK(std::isfinite(v));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::ScratchPath("table.ini");
    fuzz::WriteScratch(path, fuzz::Bytes(data, size));
    FactorTables t;
    for (FactorKind kind : {FactorKind::Fw, FactorKind::Fg, FactorKind::Fr}) {
        const FactorLoadStatus status = LoadFactorTable(kind, path, t);
        FUZZ_CHECK(status != FactorLoadStatus::Missing);
        if (status != FactorLoadStatus::Loaded) continue;
        if (kind == FactorKind::Fw) CheckLoaded(t.FwTable);
        if (kind == FactorKind::Fg) CheckLoaded(t.FgTable);
        if (kind == FactorKind::Fr) CheckLoaded(t.FrTable);
    }

    std::vector<float> widths, grades, peds, ratios;
    for (const auto& row : t.FwTable) widths.push_back(row[0]);
    for (const auto& row : t.FgTable) grades.push_back(row[0]);
    for (size_t i = 1; i < t.FrTable.size(); ++i) peds.push_back(t.FrTable[i][0]);
    for (size_t j = 1; j < t.FrTable[0].size(); ++j) ratios.push_back(t.FrTable[0][j]);
    for (float w : ArgumentsAround(widths)) FUZZ_CHECK(std::isfinite(LookupFw(t, w)), QString::number(w));
    for (float g : ArgumentsAround(grades)) FUZZ_CHECK(std::isfinite(LookupFg(t, g)), QString::number(g));
    const std::vector<float> ps = ArgumentsAround(peds), rs = ArgumentsAround(ratios);
    for (float p : ps)
        for (float r : rs)
            FUZZ_CHECK(std::isfinite(LookupFr(t, p, r)), QStringLiteral("%1 %2").arg(p).arg(r));
    return 0;
}
