/*
 * Finds the frame's start-up files and builds its folder paths from the working folder, the XDG
 * variables and the home folder. The config and cache folders fall back to ~/.config and ~/.cache
 * when their variables are empty. PrepareReportFolder makes or empties the two-level report folder
 * under the cache folder, using EnsurePrivateFolder to put a real owner-only folder where a link
 * or file stood.
 */
#include "frame/startup_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace frame {

namespace {

constexpr int kPartLimit = 100;
const QFileDevice::Permissions kPrivate = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString HomeFolder() { return QDir::homePath(); }

// A real folder (not a link to one) at path, private to the user.
void EnsurePrivateFolder(const QString& path) {
    const QFileInfo info(path);
    // A link or plain file in the way is removed so mkdir can put a real folder there; an existing
    // folder makes mkdir fail quietly and stays.
    if (info.isSymLink() || (info.exists() && !info.isDir())) QFile::remove(path);
    QDir().mkdir(path);
    QFile::setPermissions(path, kPrivate);
}

}  // namespace

QString FindInWorkingFolder(const QString& name) {
    const QFileInfo info(QDir::current(), name);
    return info.isFile() ? info.absoluteFilePath() : QString();
}

QString UserAppDataFolder() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    return xdg.isEmpty() ? HomeFolder() + QStringLiteral("/.config") : xdg;
}

QString AppDataPathUnder(const QString& appDataFolder, const QString& name) {
    QString rel = name;
    rel.replace('\\', '/');
    // Backslashes become slashes first, so "Img\\x.gif" gives "Img/x.gif"; a 120-character name
    // keeps only its first 100 characters.
    return appDataFolder + QStringLiteral("/Tavrin/").left(kPartLimit) + rel.left(kPartLimit);
}

QString UserCacheFolder() {
    const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
    return xdg.isEmpty() ? HomeFolder() + QStringLiteral("/.cache") : xdg;
}

QString ReportFolderUnder(const QString& cacheFolder) {
    return cacheFolder + QStringLiteral("/Tavrin Temp/F_temp/");
}

QString PrepareReportFolder(const QString& cacheFolder) {
    const QString top = cacheFolder + QStringLiteral("/Tavrin Temp");
    const QString folder = ReportFolderUnder(cacheFolder);
    // Without the trailing slash the path names the F_temp entry itself, which the link and folder
    // tests below need.
    const QString inner = folder.chopped(1);
    // mkdir makes one level only, so the cache folder must exist before the two folders below it.
    QDir().mkpath(cacheFolder);
    const QFileInfo topInfo(top);
    const QFileInfo innerInfo(inner);
    if (!topInfo.isDir() || topInfo.isSymLink()) {
        EnsurePrivateFolder(top);
        EnsurePrivateFolder(inner);
    } else if (!innerInfo.isDir() || innerInfo.isSymLink()) {
        QFile::setPermissions(top, kPrivate);
        EnsurePrivateFolder(inner);
    } else {
        QFile::setPermissions(top, kPrivate);
        QFile::setPermissions(inner, kPrivate);
        const QDir dir(inner);
        const QFileInfoList entries =
            dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& e : entries) {
            // isSymLink first: isDir() would look through a link to a folder.
            if (e.isSymLink() || !e.isDir()) QFile::remove(e.absoluteFilePath());
        }
    }
    return folder;
}

// With both tests needed, 1280x768 or 1024x600 gives false; only a mode matching neither value
// asks.
bool DisplayNeedsOffer(const QSize& mode) { return mode.width() != 1024 && mode.height() != 768; }

}  // namespace frame
