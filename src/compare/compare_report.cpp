/*
 * Builds the comparison report as HTML text from a fixed table of 26 block descriptions, one per
 * display box, and writes it to a file. Blocks() describes each block once: one text per case, a
 * code shown as one of two texts, or rows per section or leg taken from one or two cell rows.
 * Writer walks the ticked blocks in table order and appends each cell as a line to its out text,
 * reading the slots through references it keeps. CompareReportHtml and WriteCompareReport pass on
 * the lines written so far when a leg count fails to convert.
 */
#include "compare/compare_report.h"

#include "core/convert.h"
#include "core/edition.h"
#include "core/html_escape.h"
#include "core/report_html.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace compare {

namespace {

const QString TableOpen = core::ReportTableOpen();
// Label cells are 200 wide and data cells 100, the same widths as the header cells that head()
// writes, so the columns line up.
const QString LabelCell = QStringLiteral("<tr><td width=200 align=\"center\">");
const QString DataCell = QStringLiteral("<td width=100 align=\"center\">");
const QString CellEnd = QStringLiteral("</td>");
// Seven letters, one for each row a per-index block can have; block() caps the row count at
// CaseColumns.
const char* const SectionLetters[] = {"I", "J", "K", "L", "M", "N", "O"};

// A leg-count text as a number truncated toward zero; the clamp keeps a
// huge value clear of int overflow (the rows stop at seven anyway).
int LegCountOf(const QString& text) {
    // For example, "4.7" gives 4 and "-2" gives -2, so that case shows N/A on every row. "1e9" is
    // clamped to 1000 first.
    return static_cast<int>(std::trunc(std::clamp(core::StrToFloat(text), -1000.0, 1000.0)));
}

enum class Kind { Single, Coded, PerIndex };

// One report block. The factories below set only their own kind's fields and leave the rest at
// their defaults, and block() reads only the fields of b.kind.
struct Block {
    DisplayBox box;
    Kind kind;
    const char* labelKey;
    const char* unitKey;  // nullptr: no unit
    // Single value
    QString (*value)(const CaseSlot&) = nullptr;
    // Coded: the code and the text keys of codes 0 and 1
    int (*code)(const CaseSlot&) = nullptr;
    // Indexed by the code itself, so only codes 0 and 1 have a text.
    const char* codeKeys[2] = {nullptr, nullptr};
    // Per index: one or two quantities, and whether rows are numbered by leg
    const core::CellRow& (*row)(const CaseSlot&) = nullptr;
    const char* label2Key = nullptr;
    const core::CellRow& (*row2)(const CaseSlot&) = nullptr;
    bool legNumbers = false;
};

Block Single(DisplayBox box, const char* label, const char* unit, QString (*value)(const CaseSlot&)) {
    Block b{box, Kind::Single, label, unit};
    b.value = value;
    return b;
}
Block Coded(DisplayBox box, const char* label, int (*code)(const CaseSlot&), const char* key0, const char* key1) {
    Block b{box, Kind::Coded, label, nullptr};
    b.code = code;
    b.codeKeys[0] = key0;
    b.codeKeys[1] = key1;
    return b;
}
Block PerIndex(DisplayBox box, const char* label, const char* unit, const core::CellRow& (*row)(const CaseSlot&)) {
    Block b{box, Kind::PerIndex, label, unit};
    b.row = row;
    return b;
}
Block PerIndex2(DisplayBox box, const char* label, const core::CellRow& (*row)(const CaseSlot&),
                const char* label2, const core::CellRow& (*row2)(const CaseSlot&), const char* unit) {
    // The second quantity's rows are written after all of the first one's rows, under label2, with
    // the same unit and row count.
    Block b = PerIndex(box, label, unit, row);
    b.label2Key = label2;
    b.row2 = row2;
    return b;
}

// Built once, on the first call. Each entry's position must equal its box value: the legNumbers
// assignment below indexes by box_tflow, and the ticks are looked up by box while the report
// follows array order.
const std::array<Block, DisplayBoxCount>& Blocks() {
    static const std::array<Block, DisplayBoxCount> blocks = [] {
        using S = const CaseSlot&;
        const char* pcph = "compare.unit.pcph";
        std::array<Block, DisplayBoxCount> b{{
            Single(box_icnum, "compare.report.icnum", nullptr, [](S s) { return s.LegCountText; }),
            Coded(box_median, "compare.report.median", [](S s) { return s.MedianFlag; },
                  "compare.report.median0", "compare.report.median1"),
            Coded(box_position, "compare.report.position", [](S s) { return s.AreaType; },
                  "compare.report.area0", "compare.report.area1"),
            Single(box_fp, "compare.report.fp", nullptr, [](S s) { return s.AreaFactorText; }),
            PerIndex(box_lannum, "compare.report.lannum", nullptr,
                     [](S s) -> const core::CellRow& { return s.SectionTable[0]; }),
            PerIndex(box_lanwidth, "compare.report.lanwidth", "compare.unit.m",
                     [](S s) -> const core::CellRow& { return s.SectionTable[1]; }),
            PerIndex(box_grad, "compare.report.grad", "compare.unit.percent",
                     [](S s) -> const core::CellRow& { return s.SectionTable[2]; }),
            PerIndex(box_fw, "compare.report.fw", nullptr,
                     [](S s) -> const core::CellRow& { return s.SectionLabels[1]; }),
            PerIndex(box_fg, "compare.report.fg", nullptr,
                     [](S s) -> const core::CellRow& { return s.SectionLabels[2]; }),
            PerIndex(box_phf, "compare.report.phf", nullptr,
                     [](S s) -> const core::CellRow& { return s.LegTable[0]; }),
            PerIndex(box_pconflict, "compare.report.pconflict", "compare.unit.ped",
                     [](S s) -> const core::CellRow& { return s.LegTable[1]; }),
            PerIndex(box_tflow, "compare.report.tflow", pcph,
                     [](S s) -> const core::CellRow& { return s.LegTotals; }),
            PerIndex2(box_Vn, "compare.report.Vn1", [](S s) -> const core::CellRow& { return s.SectionResults[2]; },
                      "compare.report.Vn2", [](S s) -> const core::CellRow& { return s.SectionResults[3]; }, pcph),
            PerIndex2(box_Vw, "compare.report.Vwa", [](S s) -> const core::CellRow& { return s.SectionResults[5]; },
                      "compare.report.Vwb", [](S s) -> const core::CellRow& { return s.SectionResults[6]; }, pcph),
            PerIndex(box_V, "compare.report.V", pcph,
                     [](S s) -> const core::CellRow& { return s.SectionResults[7]; }),
            PerIndex(box_r, "compare.report.r", "compare.unit.percent",
                     [](S s) -> const core::CellRow& { return s.SectionResults[8]; }),
            PerIndex(box_fR, "compare.report.fR", nullptr,
                     [](S s) -> const core::CellRow& { return s.SectionResults[9]; }),
            PerIndex(box_C, "compare.report.C", pcph,
                     [](S s) -> const core::CellRow& { return s.SectionResults[10]; }),
            PerIndex(box_K, "compare.report.K", nullptr,
                     [](S s) -> const core::CellRow& { return s.SectionResults[11]; }),
            PerIndex(box_KVw2, "compare.report.KVw2", pcph,
                     [](S s) -> const core::CellRow& { return s.SectionResults[12]; }),
            PerIndex(box_Cw, "compare.report.Cw", pcph,
                     [](S s) -> const core::CellRow& { return s.SectionResults[13]; }),
            PerIndex(box_VC, "compare.report.VC", nullptr,
                     [](S s) -> const core::CellRow& { return s.SectionResults[14]; }),
            PerIndex(box_LOS, "compare.report.LOS", "compare.unit.los",
                     [](S s) -> const core::CellRow& { return s.SectionResults[15]; }),
            Single(box_tc, "compare.report.tc", pcph, [](S s) { return s.RoundaboutResults[0]; }),
            Single(box_tvc, "compare.report.tvc", nullptr, [](S s) { return s.RoundaboutResults[1]; }),
            Single(box_tLOS, "compare.report.tLOS", "compare.unit.los", [](S s) { return s.RoundaboutResults[2]; }),
        }};
        b[box_tflow].legNumbers = true;
        return b;
    }();
    return blocks;
}

class Writer {
public:
    // Keeps references, so cases and chosen must outlive the writer. cases is not const because
    // per-index blocks write leg counts into slots that are not chosen.
    Writer(CaseSlots& cases, const ChosenCases& chosen) : cases_(cases), chosen_(chosen) {}

    QString out;

    void line(const QString& l) {
        out += l;
        out += QLatin1Char('\n');
    }
    static QString t(const char* key) { return core::tx(QLatin1String(key)); }
    static QString e(const QString& v) { return core::HtmlEscape(v); }
    // Five spaces and then the translated unit, or nothing when the block has no unit key.
    static QString suffix(const char* unitKey) {
        return unitKey ? QString(5, QLatin1Char(' ')) + t(unitKey) : QString();
    }

    // Page head, table start, a header row with an empty label cell and one heading per chosen
    // case, then the inputs title row.
    void head(const core::ReportLogos& logos) {
        out += core::ReportHead(t("compare.report.title"), logos);
        line(TableOpen);
        static const char* const headings[CaseCount] = {"compare.report.case1", "compare.report.case2",
                                                        "compare.report.case3"};
        QString header = LabelCell + CellEnd;
        for (int k = 0; k < CaseCount; ++k)
            if (chosen_[k]) header += QStringLiteral("<th width=100 align=\"center\">") + t(headings[k]) + CellEnd;
        line(header + QStringLiteral("</tr>"));
        line(QStringLiteral("<tr><th width=200 align=\"center\">") + t("compare.report.inputs") +
             QStringLiteral("</th></tr>"));
    }

    void block(const Block& b) {
        switch (b.kind) {
        case Kind::Single:
            line(LabelCell + t(b.labelKey) + CellEnd);
            // Only the cell of case 3 carries the row's closing tag.
            for (int k = 0; k < CaseCount; ++k)
                if (chosen_[k])
                    line(DataCell + e(b.value(cases_[k])) + suffix(b.unitKey) +
                         (k == CaseCount - 1 ? QStringLiteral("</td></tr>") : CellEnd));
            break;
        case Kind::Coded:
            line(LabelCell + t(b.labelKey) + CellEnd);
            for (int k = 0; k < CaseCount; ++k) {
                if (!chosen_[k]) continue;
                const int c = b.code(cases_[k]);
                // A code other than 0 or 1 writes no cell for that case.
                if (c == 0 || c == 1) line(DataCell + t(b.codeKeys[c]) + CellEnd);
            }
            break;
        case Kind::PerIndex: {
            for (int k = 0; k < CaseCount; ++k)
                if (!chosen_[k]) cases_[k].LegCountText = QStringLiteral("0");
            const int rows = std::min(
                MaxLegCount(cases_[0].LegCountText, cases_[1].LegCountText, cases_[2].LegCountText),
                CaseColumns);
            std::array<int, CaseCount> legs{};
            // Each case's own count decides, row by row, whether that case shows a value or N/A.
            for (int k = 0; k < CaseCount; ++k) legs[k] = LegCountOf(cases_[k].LegCountText);
            rows_(b, b.labelKey, b.row, rows, legs);
            if (b.row2) rows_(b, b.label2Key, b.row2, rows, legs);
            break;
        }
        }
    }

private:
    // One row per index: the label with the index and a closing parenthesis, then one cell per
    // chosen case, taken from that case's row at index i.
    void rows_(const Block& b, const char* labelKey, const core::CellRow& (*row)(const CaseSlot&), int rows,
               const std::array<int, CaseCount>& legs) {
        for (int i = 0; i < rows; ++i) {
            const QString index = b.legNumbers ? QString::number(i + 1) : QLatin1String(SectionLetters[i]);
            line(LabelCell + t(labelKey) + index + QStringLiteral(")</td>"));
            for (int k = 0; k < CaseCount; ++k) {
                if (!chosen_[k]) continue;
                if (i < legs[k])
                    line(DataCell + e(row(cases_[k])[i]) + suffix(b.unitKey) + CellEnd);
                else
                    line(DataCell + QStringLiteral("N/A") + CellEnd);
            }
        }
    }

    CaseSlots& cases_;
    const ChosenCases& chosen_;
};

}  // namespace

// Converts in argument order, so when several texts fail, the first of them throws.
int MaxLegCount(const QString& legs1, const QString& legs2, const QString& legs3) {
    const int a = LegCountOf(legs1);
    const int b = LegCountOf(legs2);
    const int c = LegCountOf(legs3);
    return std::max({a, b, c});
}

QString CompareReportHtml(CaseSlots& cases, const ChosenCases& chosen, const DisplayTicks& ticks,
                          const core::ReportLogos& logos, QString* partial) {
    Writer w(cases, chosen);
    // Only a conversion error is caught. The lines written so far are copied into *partial before
    // the error is rethrown; any other exception passes through without them.
    try {
        w.head(logos);
        for (const Block& b : Blocks())
            if (ticks[b.box]) w.block(b);
    } catch (const core::EConvertError&) {
        if (partial) *partial = w.out;
        throw;
    }
    return w.out;
}

bool WriteCompareReport(const QString& fileName, CaseSlots& cases, const ChosenCases& chosen,
                        const DisplayTicks& ticks, const core::ReportLogos& logos) {
    QString partial;
    QString html;
    try {
        html = CompareReportHtml(cases, chosen, ticks, logos, &partial);
    } catch (const core::EConvertError&) {
        // The lines before the failing block are written so the file holds the head and the
        // earlier blocks. This write's result is not checked before the error goes on.
        core::WriteReportFile(fileName, partial);
        throw;
    }
    // True only when the whole report was written to the file.
    return core::WriteReportFile(fileName, html);
}

}  // namespace compare
