/*
 * Tests the startup helpers from frame/startup_files.h, one slot per behaviour, with each
 * data-driven check split into a _data slot that builds rows and a slot that fetches them. The
 * covered behaviours are the display-mode offer, preparing and emptying the report folder under a
 * cache folder, finding a data file in the working folder, building application-data paths and
 * locating user folders from the XDG variables. Report-folder tests build their trees inside fresh
 * QTemporaryDir folders, which are removed when each slot ends.
 */
#include "frame/startup_files.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace frame;

namespace {
// Writes content to a new or truncated file; a failed open is recorded as a test failure with the
// path as its message, and the QVERIFY2 return only leaves this helper.
void Touch(const QString& path, const QByteArray& content = "x") {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(content);
}
// Owner-only permission bits, used as a mask: any bit left outside it means the group or others
// get some access.
QFileDevice::Permissions Private() {
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser |
           QFileDevice::WriteUser | QFileDevice::ExeUser;
}
}  // namespace

class TestFrameStartup : public QObject {
    Q_OBJECT

private slots:
    void displayOffer_data() {
        QTest::addColumn<QSize>("mode");
        QTest::addColumn<bool>("asked");
        // Going by these rows, a mode matching either 1024 wide or 768 high asks nothing; only
        // 1280x1024 and 800x600 share neither and are asked.
        QTest::newRow("1024x768") << QSize(1024, 768) << false;
        QTest::newRow("1024x600 width matches") << QSize(1024, 600) << false;
        QTest::newRow("800x768 height matches") << QSize(800, 768) << false;
        QTest::newRow("1280x768 height matches") << QSize(1280, 768) << false;
        QTest::newRow("1280x1024") << QSize(1280, 1024) << true;
        QTest::newRow("800x600") << QSize(800, 600) << true;
    }
    void displayOffer() {
        QFETCH(QSize, mode);
        QFETCH(bool, asked);
        QCOMPARE(DisplayNeedsOffer(mode), asked);
    }

    void reportFolder_createdWhenMissing() {
        QTemporaryDir cache;
        const QString folder = PrepareReportFolder(cache.path());
        // The returned folder ends with a slash, which is why the next checks use chopped(1)
        // before asking QFileInfo about it.
        QCOMPARE(folder, cache.path() + "/Tavrin Temp/F_temp/");
        QVERIFY(QFileInfo(folder).isDir());
        // Masking out the owner bits leaves an empty set only when the folder grants nothing to
        // group or others.
        QCOMPARE(QFileInfo(cache.path() + "/Tavrin Temp").permissions() & ~Private(), QFileDevice::Permissions());
        QCOMPARE(QFileInfo(folder.chopped(1)).permissions() & ~Private(), QFileDevice::Permissions());
    }

    void reportFolder_innerCreatedUnderAnExistingTop() {
        QTemporaryDir cache;
        QVERIFY(QDir(cache.path()).mkdir("Tavrin Temp"));
        Touch(cache.path() + "/Tavrin Temp/other.txt");
        const QString folder = PrepareReportFolder(cache.path());
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(QFileInfo::exists(cache.path() + "/Tavrin Temp/other.txt"));  // only F_temp is emptied
    }

    void reportFolder_emptiedFilesGoFoldersAndLinkTargetsStay() {
        QTemporaryDir cache;
        QTemporaryDir outside;
        const QString inner = cache.path() + "/Tavrin Temp/F_temp";
        QVERIFY(QDir().mkpath(inner + "/sub"));
        Touch(inner + "/123456.htm");
        Touch(inner + "/.hidden");
        Touch(inner + "/noext");
        Touch(inner + "/sub/inside.htm");
        Touch(outside.path() + "/target.txt");
        QVERIFY(QDir(outside.path()).mkdir("dir"));
        Touch(outside.path() + "/dir/deep.txt");
        // Three links inside F_temp: to a file, to a folder, and to a missing target, so all kinds
        // of link entry are covered.
        QVERIFY(QFile::link(outside.path() + "/target.txt", inner + "/tofile"));
        QVERIFY(QFile::link(outside.path() + "/dir", inner + "/todir"));
        QVERIFY(QFile::link(outside.path() + "/gone", inner + "/dangling"));

        PrepareReportFolder(cache.path());

        const QStringList left =
            QDir(inner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // Files, hidden files and links all go, but the subfolder stays with its contents, and no
        // link is followed to delete its target.
        QCOMPARE(left, QStringList{"sub"});
        QVERIFY(QFileInfo::exists(inner + "/sub/inside.htm"));
        QVERIFY(QFileInfo::exists(outside.path() + "/target.txt"));
        QVERIFY(QFileInfo::exists(outside.path() + "/dir/deep.txt"));
    }

    void reportFolder_linkInPlaceOfTheFolderIsNotFollowed_data() {
        QTest::addColumn<QString>("linked");
        QTest::newRow("F_temp is a link") << "Tavrin Temp/F_temp";
        QTest::newRow("Tavrin Temp is a link") << "Tavrin Temp";
    }
    void reportFolder_linkInPlaceOfTheFolderIsNotFollowed() {
        QFETCH(QString, linked);
        QTemporaryDir cache;
        QTemporaryDir outside;
        Touch(outside.path() + "/precious.txt");
        QVERIFY(QDir().mkpath(outside.path() + "/F_temp"));
        Touch(outside.path() + "/F_temp/precious2.txt");
        QVERIFY(QDir().mkpath(cache.path() + "/Tavrin Temp"));
        // For the top-folder row the real folder must go first, since a link cannot be made over
        // an existing directory.
        if (linked == "Tavrin Temp") QVERIFY(QDir(cache.path()).rmdir("Tavrin Temp"));
        // The link points at outside, which holds an F_temp, so following it would reach both
        // precious files.
        QVERIFY(QFile::link(outside.path(), cache.path() + "/" + linked));

        const QString folder = PrepareReportFolder(cache.path());

        QVERIFY(QFileInfo::exists(outside.path() + "/precious.txt"));
        QVERIFY(QFileInfo::exists(outside.path() + "/F_temp/precious2.txt"));
        const QFileInfo top(cache.path() + "/Tavrin Temp");
        const QFileInfo inner(folder.chopped(1));
        // Neither link is used: real folders stand at both levels afterwards.
        QVERIFY(top.isDir() && !top.isSymLink());
        QVERIFY(inner.isDir() && !inner.isSymLink());
    }

    void dataFile_fullPathOnlyWhenPresent() {
        // Files and folders are made in the current working folder itself, not in a temporary one.
        Touch(QDir::current().filePath("ROFfw.ini"));
        QVERIFY(QDir::current().mkpath("ROFfg.ini"));  // a folder of that name is no data file
        QCOMPARE(FindInWorkingFolder("ROFfw.ini"), QDir::current().absoluteFilePath("ROFfw.ini"));
        QVERIFY(QFileInfo(FindInWorkingFolder("ROFfw.ini")).isAbsolute());
        QCOMPARE(FindInWorkingFolder("ROFfg.ini"), QString());
        QCOMPARE(FindInWorkingFolder("ROFfr.ini"), QString());
    }

    void appDataPath_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Backslashes become slashes and the name is placed under base/Tavrin.
        QTest::newRow("logo") << "/c" << "Img\\harnfeld_logo_s.gif" << "/c/Tavrin/Img/harnfeld_logo_s.gif";
        // A 120-character name is cut to its first 100 characters before joining.
        QTest::newRow("name cut at 100") << "/c" << QString(120, 'a') << "/c/Tavrin/" + QString(100, 'a');
    }
    void appDataPath() {
        QFETCH(QString, base);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(AppDataPathUnder(base, name), expected);
    }

    void userFolders_followXdg() {
        QCOMPARE(UserAppDataFolder(), qEnvironmentVariable("XDG_CONFIG_HOME"));
        QCOMPARE(UserCacheFolder(), qEnvironmentVariable("XDG_CACHE_HOME"));
        // The cache variable is saved so it can be put back after the unset case below.
        const QByteArray saved = qgetenv("XDG_CACHE_HOME");
        qunsetenv("XDG_CACHE_HOME");
        // With XDG_CACHE_HOME unset, the folder falls back to .cache under the home path.
        QCOMPARE(UserCacheFolder(), QDir::homePath() + "/.cache");
        qputenv("XDG_CACHE_HOME", saved);
    }
};

RB_CORE_TEST_MAIN(TestFrameStartup)
#include "test_frame_startup.moc"
