// Opening a file from outside: a regular file (through a link too) is read;
// a FIFO, socket, device or folder under the name is refused at once, as
// are a file the user may not read and one above the reader's limit, each
// with the line that says why.
#include "core/edition.h"
#include "core/input_file.h"
#include "support/odd_files.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <memory>

using core::InputRefusal;

namespace {

}  // namespace

class TestInputFile : public QObject {
    Q_OBJECT

private slots:
    // Each test starts in the Roundabout edition, whose texts the read rows expect. This matters
    // because why_inEachEdition switches editions.
    void init() { core::setEdition(core::EditionId::Roundabout); }

    void read_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("why");
        // FIFOs, devices, folders and sockets all share this one explanation.
        const QString notRegular = "這不是一般檔案（可能是資料夾、裝置或管道）。";
        QTest::newRow("regular file") << "regular" << int(InputRefusal::None) << "";
        QTest::newRow("link to a regular file") << "link" << int(InputRefusal::None) << "";
        QTest::newRow("exactly at the limit") << "at limit" << int(InputRefusal::None) << "";
        // A missing file, or a path that passes through a regular file, adds no explanation line.
        QTest::newRow("missing") << "missing" << int(InputRefusal::Missing) << "";
        QTest::newRow("folder on the path is a file") << "under a file" << int(InputRefusal::Missing) << "";
        QTest::newRow("FIFO") << "fifo" << int(InputRefusal::NotRegularFile) << notRegular;
        QTest::newRow("link to a FIFO") << "link to fifo" << int(InputRefusal::NotRegularFile) << notRegular;
        QTest::newRow("link to /dev/zero") << "dev zero" << int(InputRefusal::NotRegularFile) << notRegular;
        QTest::newRow("folder") << "folder" << int(InputRefusal::NotRegularFile) << notRegular;
        QTest::newRow("socket") << "socket" << int(InputRefusal::NotRegularFile) << notRegular;
        QTest::newRow("no permission to read") << "unreadable" << int(InputRefusal::NoReadPermission)
                                               << "沒有讀取此檔案的權限。";
        QTest::newRow("one byte above the limit") << "above limit" << int(InputRefusal::TooLarge)
                                                  << "檔案太大（超過1 MiB）。";
    }
    void read() {
        QFETCH(QString, kind);
        QFETCH(int, refusal);
        QFETCH(QString, why);
        // A limit of 1 MiB, which matches the size named in the TooLarge text.
        constexpr qint64 limit = 1024 * 1024;
        const QString path = rbtest::workPath("input.ROF");
        // Clears what an earlier row left under the name, whether that was a file or a folder.
        QFile::remove(path);
        QDir(path).removeRecursively();
        const QString plain = rbtest::workPath("plain.ROF");
        const QByteArray content("line 1\nline 2\n");
        rbtest::writeBytes(plain, content);
        QByteArray expected = content;
        std::unique_ptr<rbtest::SocketFile> socket;
        std::unique_ptr<rbtest::UnreadableScope> unreadable;
        // The path being read differs from the prepared path only in the "under a file" row, where
        // it goes through a regular file.
        QString readPath = path;
        if (kind == "regular") {
            rbtest::writeBytes(path, content);
        } else if (kind == "link") {
            QVERIFY(rbtest::MakeLink(plain, path));
        } else if (kind == "at limit" || kind == "above limit") {
            // The at-limit file holds exactly limit bytes and is read whole. The above-limit file
            // holds one byte more and is refused.
            expected = QByteArray(kind == "at limit" ? limit : limit + 1, '\n');
            rbtest::writeBytes(path, expected);
        } else if (kind == "under a file") {
            rbtest::writeBytes(path, content);
            readPath = path + "/inner.ROF";
        } else if (kind == "fifo") {
            QVERIFY(rbtest::MakeFifo(path));
        } else if (kind == "link to fifo") {
            QVERIFY(rbtest::MakeFifo(rbtest::workPath("pipe")));
            QVERIFY(rbtest::MakeLink(rbtest::workPath("pipe"), path));
        } else if (kind == "dev zero") {
            QVERIFY(rbtest::MakeLink("/dev/zero", path));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "socket") {
            socket = std::make_unique<rbtest::SocketFile>(path);
            QVERIFY(socket->ok());
        } else if (kind == "unreadable") {
            rbtest::writeBytes(path, content);
            unreadable = std::make_unique<rbtest::UnreadableScope>(path);
            // When the test runs with rights that ignore mode 000, this case cannot be set up, so
            // it is skipped.
            if (!unreadable->ok()) QSKIP("this system lets the test read a file of mode 000");
        }
        // A reader that would wait on a FIFO is let go after a while, so
        // that it fails here instead of hanging.
        std::unique_ptr<rbtest::FifoRescue> release;
        // For the link row, the rescue watches the pipe behind the link, since that is the FIFO a
        // reader would block on.
        if (kind.contains("fifo")) release = std::make_unique<rbtest::FifoRescue>(kind == "fifo" ? path : rbtest::workPath("pipe"), rbtest::FifoRescue::BlockedReading);

        QByteArray bytes("not read");
        const InputRefusal got = core::ReadInputFile(readPath, limit, bytes);
        // The unreadable scope ends as soon as the read is done, before any check can stop the
        // test.
        unreadable.reset();
        if (release) {
            release->stop();
            // A rescue would mean the read blocked on the FIFO instead of refusing it at once.
            QVERIFY2(!release->rescued(), "the reader waited for a writer");
        }
        QCOMPARE(int(got.kind), refusal);
        QCOMPARE(got.Why(), why);
        QCOMPARE(bytes, refusal == int(InputRefusal::None) ? expected : QByteArray());
        // WithWhy returns the message unchanged when there is no explanation, and otherwise
        // appends a newline and the explanation.
        QCOMPARE(core::WithWhy("檔案不存在，無法開啟", got),
                 why.isEmpty() ? QString("檔案不存在，無法開啟") : "檔案不存在，無法開啟\n" + why);
    }

    void readStart_givesTheFirstBytesAndSaysWhetherMoreFollow() {
        const QString path = rbtest::workPath("start.ini");
        rbtest::writeBytes(path, "0123456789");
        QByteArray bytes;
        bool more = false;
        // A refusal tests false when there is nothing to refuse. Reading 4 of 10 bytes sets more,
        // while reading all 10 with a limit of 10 clears it. So more means bytes exist past the
        // limit, not that the limit was reached.
        QVERIFY(!core::ReadInputFileStart(path, 4, bytes, &more));
        QCOMPARE(bytes, QByteArray("0123"));
        QVERIFY(more);
        QVERIFY(!core::ReadInputFileStart(path, 10, bytes, &more));
        QCOMPARE(bytes, QByteArray("0123456789"));
        QVERIFY(!more);
        // The same name becomes a FIFO. It is refused without blocking, and the bytes from the
        // previous call are cleared.
        QVERIFY(rbtest::MakeFifo(path));
        QCOMPARE(int(core::ReadInputFileStart(path, 10, bytes, &more).kind), int(InputRefusal::NotRegularFile));
        QVERIFY(bytes.isEmpty());
    }

    void why_inEachEdition_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("why");
        const int ra = int(core::EditionId::Roundabout), vm = int(core::EditionId::Velmore);
        QTest::newRow("velmore not regular") << vm << int(InputRefusal::NotRegularFile)
                                             << "It is not a regular file (a folder, device or pipe).";
        QTest::newRow("velmore permission") << vm << int(InputRefusal::NoReadPermission)
                                            << "No permission to read the file.";
        QTest::newRow("velmore too large") << vm << int(InputRefusal::TooLarge) << "The file is too large (over 1 MiB).";
        QTest::newRow("missing says nothing more") << ra << int(InputRefusal::Missing) << "";
        // A system error shows systemReason as it is, without edition text around it.
        QTest::newRow("system error in its own words") << ra << int(InputRefusal::SystemError) << "I/O error";
    }
    void why_inEachEdition() {
        QFETCH(int, edition);
        QFETCH(int, kind);
        QFETCH(QString, why);
        core::setEdition(core::EditionId(edition));
        InputRefusal r;
        r.kind = InputRefusal::Kind(kind);
        r.sizeLimit = 1024 * 1024;
        r.systemReason = "I/O error";
        QCOMPARE(r.Why(), why);
    }
};

RB_CORE_TEST_MAIN(TestInputFile)
#include "test_input_file.moc"
