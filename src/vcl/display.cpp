/*
 * Reads and changes the display mode, using test hooks when set and otherwise the primary screen
 * or xrandr. A change first queries xrandr for a connected output that lists the wanted mode, then
 * switches that output to it; each xrandr run gets five seconds.
 */
#include "vcl/display.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

namespace vcl {

namespace {

DisplayHooks g_hooks;

}  // namespace

// xrandr lists each connected output followed by its modes, one per line.
QString XrandrOutputOffering(const QString& query, const QString& mode) {
    QString output;
    const QStringList lines = query.split('\n');
    for (const QString& line : lines) {
        if (!line.startsWith(' ')) {
            // The leading space keeps " disconnected" headers from matching, so output is emptied
            // there and that output's modes are skipped.
            output = line.contains(QLatin1String(" connected")) ? line.section(' ', 0, 0) : QString();
            continue;
        }
        // The first word of an indented line is the mode, so "   1024x768   60.00" matches mode
        // "1024x768".
        if (!output.isEmpty() && line.trimmed().section(QRegularExpression("\\s+"), 0, 0) == mode) return output;
    }
    return QString();
}

namespace {

bool RealChange(int width, int height) {
    // Only an X11 display can be switched this way.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    const QString mode = QStringLiteral("%1x%2").arg(width).arg(height);
    QProcess query;
    query.start(QStringLiteral("xrandr"), {QStringLiteral("--query")});
    if (!query.waitForFinished(5000) || query.exitCode() != 0) return false;
    const QString output = XrandrOutputOffering(QString::fromLocal8Bit(query.readAllStandardOutput()), mode);
    if (output.isEmpty()) return false;
    QProcess set;
    set.start(QStringLiteral("xrandr"), {QStringLiteral("--output"), output, QStringLiteral("--mode"), mode});
    return set.waitForFinished(5000) && set.exitCode() == 0;
}

}  // namespace

QSize CurrentDisplayMode() {
    if (g_hooks.currentMode) return g_hooks.currentMode();
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->size() : QSize();
}

bool ChangeDisplayMode(int width, int height) {
    if (g_hooks.changeMode) return g_hooks.changeMode(width, height);
    return RealChange(width, height);
}

void SetDisplayHooks(const DisplayHooks& hooks) { g_hooks = hooks; }

}  // namespace vcl
