#pragma once
// The file-system side of the frame's start-up: data files in the working
// folder, the application-data folder, and the private report folder.

#include <QSize>
#include <QString>

namespace frame {

// Full path of name in the working folder when a file of that name is
// there; empty otherwise.
QString FindInWorkingFolder(const QString& name);

// The user's application-data folder ($XDG_CONFIG_HOME, else ~/.config),
// followed by "/Tavrin/" and name; each of the two appended parts is cut at
// 100 characters. The folder is not created.
QString AppDataPathUnder(const QString& appDataFolder, const QString& name);
QString UserAppDataFolder();

// The report folder of this user: $XDG_CACHE_HOME (else ~/.cache) +
// "/Tavrin Temp/F_temp/".
QString ReportFolderUnder(const QString& cacheFolder);
QString UserCacheFolder();

// Creates "Tavrin Temp" and "Tavrin Temp/F_temp" under base (private to the
// user) when missing, or empties F_temp: every entry that is not a folder
// goes, a symbolic link as the link itself; folders and whatever a link
// points to stay. A link standing where either folder belongs is replaced by
// a real folder, so nothing is ever written or deleted behind it. Failures
// are not reported. Returns the folder path with a trailing "/".
QString PrepareReportFolder(const QString& cacheFolder);

// The display question is asked unless the width is 1024 or the height is 768.
bool DisplayNeedsOffer(const QSize& mode);

}  // namespace frame
