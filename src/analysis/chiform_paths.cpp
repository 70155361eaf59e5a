/*
 * Finds each data table and leg sketch by asking the frame when there is one, and otherwise by
 * looking for the bare file name in the process's current folder.
 */
#include "analysis/chiform_paths.h"

#include "analysis/analysis_frame.h"

#include <QDir>
#include <QFileInfo>

namespace analysis::paths {

namespace {
// The full path of a file of the working folder, empty when it is absent.
QString InWorkingFolder(const QString& name) {
    const QFileInfo f(QDir::current().absoluteFilePath(name));
    // Empty, not a guessed path, when the name is absent or is not a regular file.
    return f.isFile() ? f.absoluteFilePath() : QString();
}
}  // namespace

QString FwTable() { return Frame() ? Frame()->FwTablePath() : InWorkingFolder("ROFfw.ini"); }
QString FgTable() { return Frame() ? Frame()->FgTablePath() : InWorkingFolder("ROFfg.ini"); }
QString FrTable() { return Frame() ? Frame()->FrTablePath() : InWorkingFolder("ROFfr.ini"); }

QString LegPictureName(int legCount, bool median) {
    // For example, 5 and false give "5legno.bmp".
    return QStringLiteral("%1leg%2.bmp").arg(legCount).arg(median ? QStringLiteral("yes") : QStringLiteral("no"));
}

QString LegPicture(int legCount, bool median) {
    return Frame() ? Frame()->LegPicturePath(legCount, median) : InWorkingFolder(LegPictureName(legCount, median));
}

}  // namespace analysis::paths
