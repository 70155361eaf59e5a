#pragma once
// The project file (*.ROF): one value per line, no header or count, in an
// order fixed by the leg count N on line 11. The two editions order the
// section and leg tables differently and neither can tell the other's files
// apart. This file holds the writer and the one reader that both the frame's
// Open and the case comparison use.

#include "core/analysis_sheet.h"
#include "core/edition.h"
#include "core/input_file.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace core {

// Stands for an empty text on the descriptive lines and the roundabout results.
inline QString unknownText() { return QStringLiteral("???"); }
// A stored value as the analysis window shows it: "???" is an empty text.
inline QString shownText(const QString& stored) {
    return stored == unknownText() ? QString() : stored;
}

constexpr int MinLegs = 3;
constexpr int HeaderLines = 14;
constexpr int LegCountLine = 11;
constexpr int DateLine = 4;
constexpr int MedianLine = 12;
constexpr int AreaTypeLine = 13;

// Whether the writer puts "???" for an empty text on this 1-based line: the
// eight descriptive texts (lines 2, 3, 5 to 10) and the three roundabout
// results at the end.
bool MayHoldUnknown(int line, int legs, EditionId order);

// 17 + 22N + 4N² (roundabout) or 17 + 21N + 4N² (velmore).
int ProjectFileLineCount(int legs, EditionId order);

// The lines of the file for an analysis with the given number of legs, without
// line ends (lines 11, 13 and 14 carry their two trailing blanks).
QStringList ProjectFileLines(const AnalysisSheet& sheet, int legs,
                             EditionId order = edition().id());

struct SaveResult {
    bool ok = true;
    QString message;  // for the error box when !ok
    explicit operator bool() const { return ok; }
};

// Saves the analysis under fileName in the running edition's order and code
// page. The leg-count text is converted first: a non-number throws
// EConvertError before anything is touched. A leg count outside 3..7 and a
// file that cannot be created or written give !ok with a message; an existing
// file then stays exactly as it was (the new content goes to a temporary file
// in the same folder that replaces the old one only once it is complete).
// In a folder that refuses new files, an existing file that may be written
// is written in place (see WriteFileWhole).
SaveResult WriteProjectFile(const AnalysisSheet& sheet, const QString& fileName);

// Writes bytes as the whole file: through a temporary file beside it that
// replaces it once complete, or, when the folder refuses that temporary file
// (a read-only folder) but the file is there and may be written, in place.
// The failure's message says whether an old file stays unchanged, no file
// was created, or (in place) the file may be incomplete.
SaveResult WriteFileWhole(const QString& fileName, const QByteArray& bytes);

// Test seam: asked with a folder before a save makes its temporary file
// there; true plays a folder that refuses new files (as a read-only one does
// where permissions bind, which they do not for the super-user). An empty
// check (the default) leaves it to the system.
void SetFolderRefusesNewFiles(std::function<bool(const QString& folder)> check);

// Every value of a project file as read by the reading rule: line ends and
// blanks or tabs at both ends removed, "???" kept as it stands (see
// shownText), groups in the reading edition's order.
struct ProjectValues {
    struct BadValue {
        int line;         // 1-based line of the value
        QString message;  // the conversion's own message
    };

    // HeaderFields, lines 1 to 14, as read.
    QString title, anaman, compan, dateText, anatime, FD, OD, jurisdict, anayear, prodescript;
    QString icnum;         // line 11
    QString medianText;    // line 12
    QString areaTypeText;  // line 13
    QString fp;            // line 14

    // Converted header values; valid only when the line is not in badValues.
    QDate date;
    int medianFlag = 0;  // 1: median
    int areaType = 1;    // 0: central business district, 1: other area
    int legCountValue = 0;  // line 11 as a number, a fraction rounded up
    int legs = 0;           // columns the groups were read for: legCountValue held to minLegs..7

    EditionId order = EditionId::Roundabout;  // the order the values were read in

    // The groups, only columns below legs set. fg stays empty in velmore files,
    // which do not store it (hasFg false).
    bool hasFg = true;
    CellRow lane, width, grade, secname, fw, fg, phf, ped, legq;
    CellRows<FlowRows> flow, flowq;
    CellRows<ResultRows> secres;  // rows 2, 3 and 5..15
    QString cap, vc, los;         // "???" kept

    // How the read went.
    int valuesRead = 0;          // values of the format found in the file
    int formatLines = 0;         // values the format holds for legs (0 when unknown)
    bool endedEarly = false;     // fewer lines than the format holds
    bool legCountAbove7 = false; // the file asked for more columns than the grid has
    bool legCountBelow3 = false; // the file gave fewer legs than a roundabout has (no file of ours does)
    QList<BadValue> badValues;   // date, leg count, median and area type that do not convert

    // Whether the file reached the value on this 1-based line.
    bool has(int line) const { return line >= 1 && line <= valuesRead; }
    const BadValue* badValueOn(int line) const;
    bool complete() const { return !endedEarly && badValues.isEmpty() && !legCountAbove7; }
};

// Reads the values of a project text (already decoded). Reading stops after
// the header when the leg count does not convert. minLegs is the lowest column
// count used for the groups (the frame's leg-count box keeps 3..7; the
// comparison takes a file's own count down to 0); never more than 7 columns.
ProjectValues ParseProjectText(const QString& text, EditionId order = edition().id(),
                               int minLegs = MinLegs);

// The largest file taken for a project file (1 MiB).
constexpr qint64 MaxProjectFileSize = 1024 * 1024;

// Reads a project file (code page or UTF-8, CRLF or LF). False when it cannot
// be opened, is no regular file or is larger than MaxProjectFileSize; refusal
// then says why.
bool ReadProjectValues(const QString& fileName, ProjectValues& out,
                       EditionId order = edition().id(), int minLegs = MinLegs,
                       InputRefusal* refusal = nullptr);

// Fills a sheet as the frame's reader fills a new window: "???" becomes an
// empty text, the leg count is the one the groups were read for, and values
// the file does not hold keep what the sheet had. A date or leg count that
// does not convert stops the filling there, with the values before it set,
// and throws its EConvertError. Lines 12 and 13 that are not integers leave
// the median unchecked and the area type as it was.
void FillSheet(const ProjectValues& values, AnalysisSheet& sheet);

}  // namespace core
