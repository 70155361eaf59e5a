// Files that are not what they seem, chosen as a project through File > Open
// and through the comparison window's browse button: a FIFO, a link to
// /dev/zero, a folder, a file without read permission, one above 1 MiB, and
// project files whose leg count is below 3 or above 7. Each is answered at
// once with its message (a FIFO must not hold the open), and the window
// takes input afterwards. Also the data files found at start-up that become
// a FIFO before a window reads them.
#include "analysis/chiform.h"
#include "compare/compare_form.h"
#include "core/edition.h"
#include "core/project_file.h"
#include "frame/main_form.h"
#include "support/frame_fixture.h"
#include "support/odd_files.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/button.h"
#include "vcl/checkbox.h"
#include "vcl/edit.h"
#include "vcl/image.h"
#include "vcl/label.h"
#include "vcl/updown.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <memory>

using analysis::TChiForm;
using namespace vcl;

namespace {

// A copy of a project fixture whose leg-count line says `legs`.
bool ProjectWithLegCount(const QString& fixture, const QByteArray& legs, const QString& path) {
    QList<QByteArray> lines = rbtest::readBytes(QDir(rbtest::fixtureDir()).filePath(fixture)).split('\n');
    if (lines.size() < core::LegCountLine) return false;
    lines[core::LegCountLine - 1] = legs + "  ";
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(lines.join('\n')) > 0;
}

const QString CannotOpen = QStringLiteral("檔案不存在，無法開啟");
const QString NotRegular = QStringLiteral("這不是一般檔案（可能是資料夾、裝置或管道）。");
const QString PartialNote = QStringLiteral("此視窗未連結到原檔案，儲存時請指定檔名。");

}  // namespace

class TestFrameOddFiles : public QObject, public rbtest::FrameFixture {
    Q_OBJECT
    QPointer<compare::TCompareForm> compareForm;
    // What keeps an odd file odd while it is chosen.
    std::unique_ptr<rbtest::UnreadableScope> unreadable;
    std::unique_ptr<rbtest::FifoRescue> release;

    void MakeShownFrame() {
        newFrame();
        frame->resize(1024, 740);
        frame->Show();
        QApplication::setActiveWindow(frame);
        QVERIFY(QTest::qWaitForWindowActive(frame, rbtest::kEventWaitMs));
    }
    int Children() const {
        int n = 0;
        for (int i = 0; i < frame->MDIChildCount(); ++i)
            if (TForm* f = frame->MDIChildren(i); f->SubWindow() && !f->SubWindow()->isHidden()) ++n;
        return n;
    }
    // Puts the odd thing of `kind` at path (a project named *.ROF).
    void MakeOdd(const QString& kind, const QByteArray& legs, const QString& path) {
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (kind == "fifo") {
            QVERIFY(rbtest::MakeFifo(path));
            // A reader that waits for a writer is let go after a while, so
            // that a broken build fails instead of hanging.
            release = std::make_unique<rbtest::FifoRescue>(path, rbtest::FifoRescue::BlockedReading);
        } else if (kind == "dev zero") {
            QVERIFY(rbtest::MakeLink("/dev/zero", path));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "unreadable") {
            QVERIFY(ProjectWithLegCount("pf_roundabout_4.ROF", "4", path));
            unreadable = std::make_unique<rbtest::UnreadableScope>(path);
            if (!unreadable->ok()) QSKIP("this system lets the test read a file of mode 000");
        } else if (kind == "1 MiB + 1") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(f.resize(core::MaxProjectFileSize + 1));
        } else if (kind == "legs") {
            // Seven legs' values for 8, so that only the count is wrong.
            QVERIFY(ProjectWithLegCount(legs == "8" ? "pf_roundabout_7.ROF" : "pf_roundabout_4.ROF", legs, path));
        }
    }
    void EndOdd() {
        unreadable.reset();
        if (release) {
            release->stop();
            QVERIFY2(!release->rescued(), "the reader waited for a writer on the FIFO");
            release.reset();
        }
    }
    // The user asks for a new window (roundabout: Ctrl+N where the focus
    // is; velmore, whose File menu has no New: the tool button), and it comes.
    void NewWindowByUser() {
        const int before = Children();
        if (core::edition().isRoundabout()) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : frame.data();
            QTest::keyClick(target, Qt::Key_N, Qt::ControlModifier);
        } else {
            QTest::mouseClick(frame->sbtn_new, Qt::LeftButton);
        }
        QTRY_COMPARE_WITH_TIMEOUT(Children(), before + 1, rbtest::kEventWaitMs);
    }

private slots:
    void initTestCase() { rbtest::copyShippedData(); }
    void init() { startFrameTest(); }
    void cleanup() {
        unreadable.reset();
        release.reset();
        delete compareForm;
        endFrameTest();
        rbtest::copyShippedData();
    }

    void oddFile_answeredWithItsMessage_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("legs");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("text");
        const int ra = int(core::EditionId::Roundabout);
        struct Row {
            const char* name;
            const char* kind;
            const char* legs;
            QString openText;     // after File > Open
            QString compareText;  // after the comparison's browse
        };
        auto below3 = [](const char* n) {
            return std::make_pair(
                QString("檔案的路口數為%1，少於3；已按3個路口讀入資料，其後的數值可能錯位。\n").arg(n) + PartialNote,
                QString("檔案的路口數為%1，少於3；圓環沒有這麼少的路口，其後的數值可能錯位。").arg(n));
        };
        const QString above7 = "檔案的路口數為8，超過7；只讀入7個路口的資料，其後的數值可能錯位。";
        const QString refusedRegular = CannotOpen + "\n" + NotRegular;
        const Row rows[] = {
            {"FIFO", "fifo", "", refusedRegular, refusedRegular},
            {"link to /dev/zero", "dev zero", "", refusedRegular, refusedRegular},
            {"folder", "folder", "", refusedRegular, refusedRegular},
            {"no permission to read", "unreadable", "", CannotOpen + "\n沒有讀取此檔案的權限。",
             CannotOpen + "\n沒有讀取此檔案的權限。"},
            {"1 MiB + 1", "1 MiB + 1", "", CannotOpen + "\n檔案太大（超過1 MiB）。",
             CannotOpen + "\n檔案太大（超過1 MiB）。"},
            {"leg count 0", "legs", "0", below3("0").first, below3("0").second},
            {"leg count 2", "legs", "2", below3("2").first, below3("2").second},
            {"leg count -1", "legs", "-1", below3("-1").first, below3("-1").second},
            {"leg count 8", "legs", "8", above7 + "\n" + PartialNote, above7},
        };
        for (const Row& r : rows) {
            const bool warning = QByteArray(r.kind) == "legs";
            QTest::newRow(qPrintable(QString("open %1").arg(r.name)))
                << ra << "open" << r.kind << QByteArray(r.legs) << warning << r.openText;
            QTest::newRow(qPrintable(QString("compare %1").arg(r.name)))
                << ra << "compare" << r.kind << QByteArray(r.legs) << warning << r.compareText;
        }
        QTest::newRow("velmore open FIFO") << int(core::EditionId::Velmore) << "open" << "fifo" << QByteArray() << false
                                           << "File doesn't exist!Can't open file.\n"
                                              "It is not a regular file (a folder, device or pipe).";
        QTest::newRow("velmore open leg count 2")
            << int(core::EditionId::Velmore) << "open" << "legs" << QByteArray("2") << true
            << "The file gives 2 legs, fewer than 3; the values were read for 3 legs and may be misplaced.\n"
               "This window is not tied to the file; Save asks for a file name.";
    }
    void oddFile_answeredWithItsMessage() {
        QFETCH(int, edition);
        QFETCH(QString, via);
        QFETCH(QString, kind);
        QFETCH(QByteArray, legs);
        QFETCH(bool, warning);
        QFETCH(QString, text);
        core::setEdition(core::EditionId(edition));
        const bool roundabout = edition == int(core::EditionId::Roundabout);
        MakeShownFrame();
        const QString path = rbtest::workPath(kind == "legs" && edition == int(core::EditionId::Velmore) ? "odd_v.ROF" : "odd.ROF");
        if (kind == "legs" && !roundabout) {
            QVERIFY(ProjectWithLegCount("pf_velmore_4.ROF", legs, path));
        } else {
            MakeOdd(kind, legs, path);
        }
        const QByteArray before = kind == "legs" ? rbtest::readBytes(path) : QByteArray();
        const QString caption = warning ? (roundabout ? "警告訊息視窗" : "WARNING") : (roundabout ? "錯誤訊息視窗" : "ERROR");
        const unsigned flags = MB_OK | (warning ? MB_ICONEXCLAMATION : MB_ICONHAND);

        if (via == "open") {
            dialogs->expectFile(DialogKind::OpenFile, path);
            dialogs->expectMessage(caption, text, flags, IDOK);
            frame->FileOpenItem->Action()->trigger();
            EndOdd();
            QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
            if (warning) {
                // Read as far as it goes into a window held to 3..7 legs,
                // which is not tied to the file: Save asks for a name.
                auto* w = dynamic_cast<TChiForm*>(frame->ActiveMDIChild());
                QVERIFY(w);
                QCOMPARE(w->UD_icnum->Position(), legs == "8" ? 7 : 3);
                QCOMPARE(w->edt_icnum->Text(), QString(legs == "8" ? "7" : "3"));
                QVERIFY(w->ProjectFileName.isEmpty());
                QCOMPARE(w->Caption(), path);
                QVERIFY(Type(w->edt_anaman, "changed"));
                dialogs->expectFile(DialogKind::SaveFile, QString(), IDCANCEL);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
                QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
                QCOMPARE(rbtest::readBytes(path), before);
            } else {
                QCOMPARE(Children(), 0);
            }
            NewWindowByUser();
        } else {
            compareForm = new compare::TCompareForm(app.get());
            compareForm->Show();
            QVERIFY(QTest::qWaitForWindowExposed(compareForm, rbtest::kEventWaitMs));
            dialogs->expectFile(DialogKind::OpenFile, path);
            dialogs->expectMessage(caption, text, flags, IDOK);
            QTest::mouseClick(compareForm->btn_browser1, Qt::LeftButton);
            EndOdd();
            QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
            QCOMPARE(compareForm->edt_File1->Text(), path);
            // A refused file leaves the slot as it was; a leg count that is
            // no roundabout's is taken as the file gives it, with the warning.
            QCOMPARE(compareForm->Slots[0].LegCountText, warning ? QString(legs) : QString());
            QTest::mouseClick(compareForm->btn_selectall, Qt::LeftButton);
            for (TCheckBox* box : compareForm->DisplayBoxes) QVERIFY(box->Checked());
        }
    }

    void dataFileTurnedFifoAfterStartup_refusedAtOnce_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("factor table") << "ROFfr.ini";
        QTest::newRow("picture") << "4legyes.bmp";
    }
    void dataFileTurnedFifoAfterStartup_refusedAtOnce() {
        // Found as a file at start-up, a FIFO by the time a window reads it.
        QFETCH(QString, file);
        MakeShownFrame();
        QVERIFY(rbtest::MakeFifo(rbtest::workPath(file)));
        release = std::make_unique<rbtest::FifoRescue>(rbtest::workPath(file), rbtest::FifoRescue::BlockedReading);
        const bool table = file.endsWith(".ini");
        if (table) dialogs->expectMessage("錯誤訊息視窗", "找不到ROFfr.ini檔\n" + NotRegular, MB_ICONHAND, IDOK);
        NewWindowByUser();
        EndOdd();
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        auto* w = dynamic_cast<TChiForm*>(frame->ActiveMDIChild());
        QVERIFY(w);
        if (table) {
            QCOMPARE(w->LookupFr(50, 0.4f), -1.0f);
        } else {
            QVERIFY2(w->PictureError.contains(NotRegular), qPrintable(w->PictureError));
            QVERIFY(w->img_rb->Picture()->Empty());
        }
        rbtest::copyShippedData();
        NewWindowByUser();
    }
};

RB_GUI_TEST_MAIN(TestFrameOddFiles)
#include "test_frame_odd_files.moc"
