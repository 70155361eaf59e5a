// Starts the real programs as separate processes: a second copy of the same
// program must ask the first to come to the front and end, leaving the
// report folder alone; the other program is not held back by the lock.
#include "support/testenv.h"
#include "vcl/instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const int kStartMs = 60000;  // generous: a loaded machine starts programs slowly

// A 1024 x 768 offscreen screen, so the display question does not come up.
QString ScreenConfig() {
    static QTemporaryDir dir;
    const QString path = dir.path() + "/screen.json";
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(R"({"screens":[{"name":"s0","x":0,"y":0,"width":1024,"height":768,)"
                R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    return path;
}

void Start(QProcess& p, const QString& program) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();  // the test's own HOME and XDG folders
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + ScreenConfig());
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(rbtest::workDir());
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(RB_PROGRAM_DIR) + "/" + program, {});
}

QString LockSocket(const QString& edition) {
    return vcl::TInstanceLock::SocketPath("Harnfeld-Ovanta/" + edition);
}

void Stop(QProcess& p) {
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(10000);
    }
}

}  // namespace

class TestFrameInstance : public QObject {
    Q_OBJECT
    const QString folder = qEnvironmentVariable("XDG_CACHE_HOME") + "/Tavrin Temp/F_temp/";

private slots:
    void secondStart_endsAndLeavesTheReportsAlone() {
        QDir().mkpath(folder);
        QFile::remove(folder + "old.htm");
        QFile(folder + "old.htm").open(QIODevice::WriteOnly);
        QProcess first;
        Start(first, "roundabout");
        QVERIFY(first.waitForStarted(kStartMs));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(LockSocket("roundabout")), kStartMs);
        // The first start empties the folder (a little after it took the lock).
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(folder + "old.htm"), kStartMs);

        // The running copy writes a report.
        {
            QFile report(folder + "93012.htm");
            QVERIFY(report.open(QIODevice::WriteOnly));
            report.write("<html></html>");
        }
        QProcess second;
        Start(second, "roundabout");
        QVERIFY(second.waitForStarted(kStartMs));
        QVERIFY(second.waitForFinished(kStartMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(QFileInfo::exists(folder + "93012.htm"));
        QCOMPARE(first.state(), QProcess::Running);

        // The other program has a lock of its own and starts beside it.
        QProcess other;
        Start(other, "velmore");
        QVERIFY(other.waitForStarted(kStartMs));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(LockSocket("velmore")), kStartMs);
        QCOMPARE(other.state(), QProcess::Running);

        Stop(other);
        Stop(first);
    }
};

RB_GUI_TEST_MAIN(TestFrameInstance)
#include "test_frame_instance.moc"
