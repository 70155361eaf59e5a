#pragma once
// The HTML analysis report of one analysis window and the pieces it shares
// with the comparison report: the report folder, the file-name rule and the
// report head. Reports are written in UTF-8 with the mark-up the program has
// always written, every inserted text escaped.

#include "core/analysis_sheet.h"
#include "core/edition.h"

#include <QString>
#include <QTime>
#include <functional>

namespace core {

// The two logo pictures, as full paths; empty when not found at start-up.
struct ReportLogos {
    QString watermark;  // WatermarkPath
    QString smallLogo;  // SmallLogoPath
};

// "$XDG_CACHE_HOME/Tavrin Temp/F_temp/" (~/.cache when unset), ending in "/".
QString ReportFolder();

// Seconds, minutes and hours of the time without leading zeros, then ".htm":
// 9:05:03 gives "359.htm".
QString ReportBaseName(const QTime& time);

// The report path for the time: folder + ReportBaseName, or, when a file of
// that name already exists or a live window holds the name (HoldReportName),
// folder + "<digits>_2.htm", "_3", ... - the first name not yet taken - so
// that two windows never share one report (names
// collide within a second and also when digits run together alike:
// 1:11:01 and 11:01:01 both give "1111.htm").
QString ReportFileName(const QTime& time = QTime::currentTime(),
                       const QString& folder = ReportFolder());

// Like ReportFileName, and creates the file empty in the same step so no
// other window can take the name in between. Empty when it cannot be created.
QString CreateReportFile(const QTime& time = QTime::currentTime(),
                         const QString& folder = ReportFolder());

// Report names held by the live analysis windows. A window's close request
// deletes its file, also when the user then keeps the window open, so the
// folder alone cannot tell that the name is still in use: ReportFileName and
// CreateReportFile pass over every held name as over an existing file. A
// window holds its name from its creation until it is freed. Main thread only.
void HoldReportName(const QString& path);
void ReleaseReportName(const QString& path);

// The time of day report names are built from: the clock, unless a test has
// set a time of its own (an empty function restores the clock).
QTime ReportClock();
void SetReportClock(std::function<QTime()> clock);

// The opening tag of every bordered table of the analysis and comparison reports.
QString ReportTableOpen();

// The two opening lines of every report (the second followed by an empty
// line), with the title and the logo paths escaped.
QString ReportHead(const QString& title, const ReportLogos& logos);

// The whole analysis report text. The leg count is the integer value of the
// sheet's leg-count text (a non-number throws EConvertError); a count outside
// 3..7, which no window passes, is held to that range for the tables.
QString AnalysisReportHtml(const AnalysisSheet& sheet, const ReportLogos& logos,
                           const Edition& ed = edition());

// Writes a report text whole, in UTF-8, as a new regular file that replaces
// whatever stood under the name: a symbolic link or a FIFO there is replaced,
// never written through or waited on. False when the file cannot be written.
bool WriteReportFile(const QString& fileName, const QString& html);

// Writes the analysis report into fileName. Returns false when the file
// cannot be written. A leg-count text that is not a number leaves the file
// with what comes before the weaving-section data (through that table's first
// line) and rethrows the EConvertError, as the report always did.
bool WriteAnalysisReport(const QString& fileName, const AnalysisSheet& sheet,
                         const ReportLogos& logos, const Edition& ed = edition());

}  // namespace core
