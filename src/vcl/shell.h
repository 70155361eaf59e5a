#pragma once
// ShellExecute: what the desktop does with a file or an address. The default
// verb ("" or "open") hands the file or address to the desktop's default
// program; "find" starts the desktop's own file-search tool when one is
// installed and does nothing otherwise. Other verbs do nothing. The answer
// says whether something was started; callers are free to ignore it, as the
// program's do. Tests replace the launchers through SetShellHooks.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWidget;

namespace vcl {

bool ShellExecute(QWidget* owner, const QString& verb, const QString& file);

// The address the default verb opens: a text with a scheme ("https://...",
// "file:///...", "mailto:...") as it is, anything else as a local file.
QUrl ShellUrl(const QString& file);

// The file-search programs "find" looks for on the PATH, the first found wins.
QStringList FileSearchTools();

struct ShellHooks {
    std::function<bool(const QUrl&)> openUrl;                   // default: QDesktopServices::openUrl
    std::function<QString(const QString&)> findProgram;          // default: QStandardPaths::findExecutable
    std::function<bool(const QString&, const QStringList&)> startProgram;  // default: QProcess::startDetached
};
// Installs replacements (empty members keep the real ones); call with {} to restore.
void SetShellHooks(const ShellHooks& hooks);

}  // namespace vcl
