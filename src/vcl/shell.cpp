/*
 * Carries out the verbs ShellExecute knows through three launchers: open an address, find a
 * program on the PATH, and start a detached program. A test can replace each launcher through
 * SetShellHooks. The default verb turns the text into an address with ShellUrl and opens it.
 * "find" tries FileSearchTools in order and starts the first one found, with no arguments.
 */
#include "vcl/shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace vcl {

namespace {

// A member left empty falls back to the real Qt call. SetShellHooks replaces all three members at
// once, so passing {} restores every default.
ShellHooks g_hooks;

bool OpenUrl(const QUrl& url) {
    return g_hooks.openUrl ? g_hooks.openUrl(url) : QDesktopServices::openUrl(url);
}

QString FindProgram(const QString& name) {
    return g_hooks.findProgram ? g_hooks.findProgram(name) : QStandardPaths::findExecutable(name);
}

bool StartProgram(const QString& program, const QStringList& args) {
    return g_hooks.startProgram ? g_hooks.startProgram(program, args) : QProcess::startDetached(program, args);
}

}  // namespace

QUrl ShellUrl(const QString& file) {
    // Two letters or more before the colon: "C:/x" is a drive, not a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(file).hasMatch()) return QUrl(file);
    return QUrl::fromLocalFile(file);
}

QStringList FileSearchTools() {
    return {QStringLiteral("gnome-search-tool"), QStringLiteral("mate-search-tool"), QStringLiteral("catfish"),
            QStringLiteral("kfind"), QStringLiteral("fsearch"), QStringLiteral("searchmonkey"),
            QStringLiteral("angrysearch")};
}

// The owner widget is not used.
bool ShellExecute(QWidget*, const QString& verb, const QString& file) {
    const QString v = verb.toLower();
    if (v == QLatin1String("find")) {
        for (const QString& tool : FileSearchTools()) {
            const QString program = FindProgram(tool);
            // Only the first tool found on the PATH is started; if it fails to start, false comes
            // back without trying the next one.
            if (!program.isEmpty()) return StartProgram(program, {});
        }
        return false;
    }
    // Verbs are compared case-insensitively, so "Open" and "FIND" work too.
    if (!v.isEmpty() && v != QLatin1String("open")) return false;
    if (file.isEmpty()) return false;
    return OpenUrl(ShellUrl(file));
}

void SetShellHooks(const ShellHooks& hooks) { g_hooks = hooks; }

}  // namespace vcl
