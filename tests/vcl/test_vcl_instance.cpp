#include "support/testenv.h"
#include "vcl/instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QTest>

using namespace vcl;

class TestVclInstance : public QObject {
    Q_OBJECT

private slots:
    void secondHolder_isRefusedAndRaisesTheFirst() {
        TInstanceLock first("Harnfeld-Ovanta/test");
        int raises = 0;
        first.OnRaiseRequest = [&] { ++raises; };
        QVERIFY(!first.SignalRunning());  // nobody holds it yet
        QVERIFY(first.Acquire());
        QVERIFY(first.Held());

        TInstanceLock second("Harnfeld-Ovanta/test");
        QVERIFY(second.SignalRunning());
        QTRY_COMPARE_WITH_TIMEOUT(raises, 1, rbtest::kEventWaitMs);
        QVERIFY(!second.Acquire());
        QVERIFY(!second.Held());
    }

    void differentNames_doNotMeet() {
        TInstanceLock a("Harnfeld-Ovanta/roundabout");
        TInstanceLock b("Harnfeld-Ovanta/velmore");
        QVERIFY(a.Acquire());
        QVERIFY(!b.SignalRunning());
        QVERIFY(b.Acquire());
        QVERIFY(TInstanceLock::SocketPath("Harnfeld-Ovanta/roundabout") !=
                TInstanceLock::SocketPath("Harnfeld-Ovanta/velmore"));
    }

    void staleSocket_isTakenOver() {
        // A socket file left behind by a copy that died answers nobody.
        const QString path = TInstanceLock::SocketPath("stale");
        {
            QLocalServer dead;
            QVERIFY(dead.listen(path));
            dead.setParent(nullptr);
            // Leave the file behind as a crash would.
            QVERIFY(QFileInfo::exists(path));
        }
        // Closing removed the file; put an unanswered socket file in its place.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        TInstanceLock lock("stale");
        QVERIFY(!lock.SignalRunning());
        QVERIFY(lock.Acquire());
    }

    void runtimeFolderTooLongForASocket_runsWithoutTheLock() {
        // A socket address holds at most 107 bytes; no copy can listen here.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QString longFolder = QString::fromLocal8Bit(runtime) + "/" + QString(100, 'r');
        QVERIFY(QDir().mkdir(longFolder));
        QVERIFY(QFile::setPermissions(longFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", longFolder.toLocal8Bit());
        TInstanceLock lock("Harnfeld-Ovanta");
        const bool signalled = lock.SignalRunning();
        const bool acquired = lock.Acquire();
        qputenv("XDG_RUNTIME_DIR", runtime);
        QVERIFY(lock.Held() == false);
        QVERIFY(!signalled);
        QVERIFY(acquired);  // was false: the program ended as if another copy ran
    }

    void socket_livesInTheUsersRuntimeFolder() {
        QVERIFY(TInstanceLock::SocketPath("Harnfeld-Ovanta").startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/"));
    }
};

RB_GUI_TEST_MAIN(TestVclInstance)
#include "test_vcl_instance.moc"
