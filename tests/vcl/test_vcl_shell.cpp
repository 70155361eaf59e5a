// ShellExecute: the default verb hands an address or a file to the desktop,
// "find" starts the first file-search tool found, anything else does nothing.
#include "support/testenv.h"
#include "vcl/shell.h"

using namespace vcl;

class TestVclShell : public QObject {
    Q_OBJECT
    QList<QUrl> opened;
    // Each program the startProgram hook was asked to run, with its arguments joined by blanks.
    QStringList started;
    // Program names the findProgram hook reports as present, each resolved to /opt/bin/<name>;
    // empty unless a test fills it.
    QStringList installed;

private slots:
    // Runs before every test: it clears the records and installs hooks that record calls instead
    // of touching the desktop. cleanup puts back an empty hook set.
    void init() {
        opened.clear();
        started.clear();
        installed.clear();
        ShellHooks hooks;
        hooks.openUrl = [this](const QUrl& u) {
            opened << u;
            return true;
        };
        hooks.findProgram = [this](const QString& name) {
            return installed.contains(name) ? "/opt/bin/" + name : QString();
        };
        hooks.startProgram = [this](const QString& program, const QStringList& args) {
            started << program + (args.isEmpty() ? QString() : " " + args.join(' '));
            return true;
        };
        SetShellHooks(hooks);
    }
    void cleanup() { SetShellHooks({}); }

    void shellUrl_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("url");
        QTest::newRow("web address") << "https://www.harnfeld.example/ovanta/" << "https://www.harnfeld.example/ovanta/";
        QTest::newRow("file address") << "file:///tmp/a%20b.htm" << "file:///tmp/a%20b.htm";
        QTest::newRow("mail") << "mailto:info@harnfeld.example" << "mailto:info@harnfeld.example";
        // A plain local path becomes a file URL, with its blank encoded as %20.
        QTest::newRow("local path with blank") << "/tmp/a b.htm" << "file:///tmp/a%20b.htm";
    }
    void shellUrl() {
        QFETCH(QString, file);
        QFETCH(QString, url);
        QCOMPARE(ShellUrl(file).toString(QUrl::FullyEncoded), url);
    }

    void verbs_data() {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("opens");
        QTest::newRow("default verb") << "" << "https://example.org/" << true << 1;
        QTest::newRow("open") << "open" << "https://example.org/" << true << 1;
        // The verb is matched without regard to case.
        QTest::newRow("Open in capitals") << "Open" << "https://example.org/" << true << 1;
        // An empty file name fails without opening anything.
        QTest::newRow("no file") << "" << "" << false << 0;
        // An unknown verb returns false and neither opens nor starts anything.
        QTest::newRow("unknown verb") << "print" << "/tmp/x.htm" << false << 0;
    }
    void verbs() {
        QFETCH(QString, verb);
        QFETCH(QString, file);
        QFETCH(bool, ok);
        QFETCH(int, opens);
        QCOMPARE(ShellExecute(nullptr, verb, file), ok);
        QCOMPARE(opened.size(), opens);
        QVERIFY(started.isEmpty());
    }

    void find_firstInstalledToolWithoutArguments() {
        // With nothing installed, "find" fails and starts nothing.
        QVERIFY(!ShellExecute(nullptr, "find", QString()));
        QVERIFY(started.isEmpty());
        installed = {"angrysearch", "kfind"};
        QVERIFY(ShellExecute(nullptr, "find", QString()));
        // Only kfind is started, although angrysearch comes first in `installed`, so the order of
        // preference is ShellExecute's own. The tool is started with no arguments.
        QCOMPARE(started, QStringList{"/opt/bin/kfind"});
        QVERIFY(opened.isEmpty());
    }
};

RB_CORE_TEST_MAIN(TestVclShell)
#include "test_vcl_shell.moc"
