#include "support/testenv.h"
#include "vcl/instance.h"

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

    void socket_livesInTheUsersRuntimeFolder() {
        QVERIFY(TInstanceLock::SocketPath("Harnfeld-Ovanta").startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/"));
    }
};

RB_GUI_TEST_MAIN(TestVclInstance)
#include "test_vcl_instance.moc"
