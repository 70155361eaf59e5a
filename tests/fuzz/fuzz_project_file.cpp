// The frame's project-file reader (File > Open, the start dialog, the file
// panel): the file read in each edition's order and code page, its values put
// into a new window's sheet, and the report written from them.
// Properties:
// - a file that reads whole writes back and reads again to the same values;
// - the report shows the file's texts as text: its markup is the markup of the
//   same report with every special character of the texts taken out;
// - reading stays within the format: at most 7 columns, never more values than
//   the format holds.
#include "fuzz_support.h"

#include "core/convert.h"
#include "core/project_file.h"
#include "core/report_html.h"

#include <algorithm>

using namespace core;

namespace {

void CheckReport(const AnalysisSheet& sheet) {
    QString report, neutral;
    try {
        report = AnalysisReportHtml(sheet, ReportLogos{});
    } catch (const EConvertError&) {
        return;  // a leg count that is no number: the report stops, as it always did
    }
    // Texts without special characters are their own neutral texts.
    const AnalysisSheet n = fuzz::NeutralSheet(sheet);
    neutral = fuzz::SameTexts(n, sheet) ? report : AnalysisReportHtml(n, ReportLogos{});
    fuzz::CheckSameMarkup(report, neutral);
}

void ReadIn(EditionId id, const QString& path, qsizetype size) {
    fuzz::UseEdition(id);
    ProjectValues v;
    if (!ReadProjectValues(path, v)) {
        FUZZ_CHECK(size > 64 * 1024, QStringLiteral("a small file that cannot be opened"));
        return;
    }
    FUZZ_CHECK(v.legs == 0 || (v.legs >= MinLegs && v.legs <= MaxLegs));
    FUZZ_CHECK(v.valuesRead <= std::max(HeaderLines, v.formatLines + 0));

    // A new window's values, then what the file holds.
    AnalysisSheet sheet = fuzz::NewWindowSheet();
    bool stopped = false;
    try {
        FillSheet(v, sheet);
    } catch (const EConvertError&) {
        stopped = true;
    }
    CheckReport(sheet);
    if (stopped || !v.complete()) return;

    // Save, open again: the same values.
    const QString again = fuzz::ScratchPath("again.ROF");
    const SaveResult saved = WriteProjectFile(sheet, again);
    FUZZ_CHECK(saved.ok, saved.message);
    ProjectValues v2;
    FUZZ_CHECK(ReadProjectValues(again, v2));
    FUZZ_CHECK(v2.complete(), QStringLiteral("read %1 of %2 values").arg(v2.valuesRead).arg(v2.formatLines));
    AnalysisSheet sheet2 = fuzz::NewWindowSheet();
    FillSheet(v2, sheet2);
    fuzz::CheckSameSheet(sheet, sheet2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::ScratchPath("input.ROF");
    fuzz::WriteScratch(path, fuzz::Bytes(data, size));
    ReadIn(EditionId::Roundabout, path, qsizetype(size));
    ReadIn(EditionId::Velmore, path, qsizetype(size));
    return 0;
}
