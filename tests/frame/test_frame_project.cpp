// The frame's project commands: New, Open with the reader, Save, Save As and
// Close, with the dialogs scripted and hand-written project files in
// tests/data. The fixtures name every cell by its place ("n2": lanes of
// section 2, "F3.1": flow row 3 of column 1, "r8s1": result row 8 of
// section 1), so a value on the wrong cell shows at once.
#include "analysis/chiform.h"
#include "core/convert.h"
#include "core/edition.h"
#include "core/number_format.h"
#include "core/project_file.h"
#include "frame/main_form.h"
#include "support/frame_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/checkbox.h"
#include "vcl/combobox.h"
#include "vcl/datetimepicker.h"
#include "vcl/display.h"
#include "vcl/edit.h"
#include "vcl/image.h"
#include "vcl/label.h"
#include "vcl/speedbutton.h"
#include "vcl/updown.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QMap>
#include <QPointer>
#include <algorithm>
#include <array>
#include <memory>

using analysis::TChiForm;
using namespace frame;
using namespace vcl;

namespace {

// Joins the fixture folder and a name with '/'. Nothing here checks that the file exists.
QString Fixture(const QString& name) { return rbtest::fixtureDir() + "/" + name; }

// Every column gets its own single-digit lane count. For column 3 this is 3 + 1 + 3/3 = 5. The
// formula skips 4 and 8, so no read lane count can equal the "4" that a new window shows, and a
// cell left at its default cannot pass as read.
int LaneCount(int column) { return column + 1 + column / 3; }  // 1, 2, 3, 5, 6, 7, 9

// A copy of a fixture in the working folder, with some lines replaced
// (1-based) and optionally cut after `keep` lines. The lane cells take one
// character, so the lanes of the copies are real counts.
QString CopyFixture(const QString& fixture, const QString& as, const QMap<int, QByteArray>& replace = {},
                    int keep = -1) {
    // Splitting on '\n' keeps a '\r' at the end of each CRLF line. A trailing newline leaves an
    // empty last element, which is dropped so that the join below does not add a blank line.
    QList<QByteArray> lines = rbtest::readBytes(Fixture(fixture)).split('\n');
    if (lines.last().isEmpty()) lines.removeLast();
    // Velmore fixtures put the lane cells three lines apart (15, 18, 21, …). Roundabout fixtures
    // put them on consecutive lines (15, 16, …).
    const bool velmore = fixture.startsWith(QLatin1String("pf_velmore"));
    // The eleventh line holds the leg count. A file with fewer than 11 lines, or a count that
    // toInt cannot read, gives 0, and then no lane cell is rewritten. The count comes from the
    // fixture before any replacement, so a replaced leg-count line does not change which lane
    // cells are rewritten.
    const int legs = lines.size() > 10 ? lines[10].trimmed().toInt() : 0;
    for (int c = 0; c < legs; ++c) {
        const int line = velmore ? 15 + 3 * c : 15 + c;
        const QByteArray n = QByteArray::number(LaneCount(c));
        // The '\r' is put back so that a CRLF fixture stays CRLF. For a roundabout fixture, column
        // 2 writes "3" on its seventeenth line.
        lines[line - 1] = lines[line - 1].endsWith('\r') ? n + '\r' : n;
    }
    // Replacements run after the lane rewriting, so a replaced line wins over a lane value on the
    // same line.
    for (auto it = replace.begin(); it != replace.end(); ++it) lines[it.key() - 1] = it.value();
    // The cut comes after the replacements. A keep of 0 leaves an empty list, and that list is
    // written as an empty file rather than as a lone newline.
    if (keep >= 0) lines = lines.mid(0, keep);
    // `as` may name a subfolder such as "refusing/kept.ROF". Callers that do so create the folder
    // first.
    const QString path = QDir(rbtest::workDir()).filePath(as);
    rbtest::writeBytes(path, lines.isEmpty() ? QByteArray() : lines.join('\n') + '\n');
    return path;
}

// Builds the fixture's placeholder for a cell of one column. For example, Col("w", 2) gives "w2".
QString Col(const char* prefix, int c) { return QString::fromLatin1(prefix) + QString::number(c); }

}  // namespace

// Drives the main form's project commands directly and scripts every file dialog and message box.
// Each test starts and ends through the fixture, so each one gets a fresh frame.
class TestFrameProject : public QObject, public rbtest::FrameFixture {
    Q_OBJECT

    void MakeFrame() {
        // The frame is created but not shown or made active. The tests call its commands or
        // trigger its actions without key presses.
        newFrame();
    }
    // Returns null when there is no active child, or when the active child is not an analysis
    // window.
    TChiForm* Active() const { return dynamic_cast<TChiForm*>(frame->ActiveMDIChild()); }
    // Counts only children whose sub-window exists and is not hidden. A child without a
    // sub-window, or with a hidden one, is left out.
    int Children() const {
        int n = 0;
        for (int i = 0; i < frame->MDIChildCount(); ++i)
            if (TForm* f = frame->MDIChildren(i); f->SubWindow() && !f->SubWindow()->isHidden()) ++n;
        return n;
    }
    // Scripts the open dialog to answer with `path`, runs File > Open and returns whatever child
    // is then active. After a refused open this can be null or an older window, so callers check
    // the result.
    TChiForm* Open(const QString& path) {
        dialogs->expectFile(DialogKind::OpenFile, path);
        frame->FileOpen(nullptr);
        return Active();
    }
    // Sets every mark that Save and the close question look at: the Tag, all the change flags and
    // two edits' Modified. It then has the main form enable Save and Undo, so the commands agree
    // with the marks as they would after a real edit.
    static void MarkChanged(TChiForm* w) {
        w->Tag = 1;
        w->ChangeFlags.fill(true);
        w->edt_anaman->SetModified(true);
        w->edt_icnum->SetModified(true);
        frame::MainForm->EnableSaveAndUndo();
    }
    // Checks that Save cleared every mark and disabled both Save commands. Undo is left out
    // because Save does not touch it.
    static void VerifyUnmodified(TChiForm* w, TMainForm* f) {
        QCOMPARE(w->Tag, 0);
        for (bool c : w->ChangeFlags) QVERIFY(!c);
        for (TEdit* e : {w->edt_anaman, w->edt_compan, w->edt_anatime, w->edt_FD, w->edt_OD, w->edt_jurisdict,
                         w->edt_anayear, w->edt_prodescript, w->edt_icnum})
            QVERIFY2(!e->Modified(), qPrintable(e->Name));
        QVERIFY(!f->FileSaveItem->Enabled());
        QVERIFY(!f->sbtn_save->Enabled());
    }

    // What a failed Save As must leave alone: the window's names, the
    // history, and every mark that makes Save and the close question see
    // unsaved changes.
    struct WindowState {
        QString caption, projectFileName, promptFileName;
        // A copy of the frame's ten history slots. A failed Save As that still recorded its name
        // would show up here.
        std::array<QString, 10> history;
        int tag = 0;
        // As many entries as the window's change flags, all starting false.
        std::array<bool, 9> changeFlags{};
        QList<bool> editsModified;
        // In the order: Save item, Save button, Undo item, Undo button.
        QList<bool> commandsEnabled;
    };
    WindowState StateOf(TChiForm* w) const {
        WindowState s;
        s.caption = w->Caption();
        s.projectFileName = w->ProjectFileName;
        s.promptFileName = w->PromptFileName;
        s.history = frame->HistorySlots;
        s.tag = w->Tag;
        // Copies into a fixed array of nine, so it relies on ChangeFlags having no more than nine
        // entries.
        std::copy(w->ChangeFlags.begin(), w->ChangeFlags.end(), s.changeFlags.begin());
        for (TEdit* e : {w->edt_anaman, w->edt_compan, w->edt_anatime, w->edt_FD, w->edt_OD, w->edt_jurisdict,
                         w->edt_anayear, w->edt_prodescript, w->edt_icnum})
            s.editsModified << e->Modified();
        s.commandsEnabled << frame->FileSaveItem->Enabled() << frame->sbtn_save->Enabled()
                          << frame->EditUndoItem->Enabled() << frame->sbtn_undo->Enabled();
        return s;
    }
    // Compares field by field, and arrays element by element, so a failure names the first mark
    // that changed.
    static void VerifySameState(const WindowState& now, const WindowState& before) {
        QCOMPARE(now.caption, before.caption);
        QCOMPARE(now.projectFileName, before.projectFileName);
        QCOMPARE(now.promptFileName, before.promptFileName);
        for (size_t k = 0; k < before.history.size(); ++k) QCOMPARE(now.history[k], before.history[k]);
        QCOMPARE(now.tag, before.tag);
        for (size_t k = 0; k < before.changeFlags.size(); ++k) QCOMPARE(now.changeFlags[k], before.changeFlags[k]);
        QCOMPARE(now.editsModified, before.editsModified);
        QCOMPARE(now.commandsEnabled, before.commandsEnabled);
    }

private slots:
    void initTestCase() { rbtest::copyShippedData(); }
    void init() { startFrameTest(); }
    void cleanup() { endFrameTest(); }

    // A new window's number is the count of open children plus one, not the first unused number.
    void new_titlesByTheOpenWindows() {
        MakeFrame();
        frame->FileNew(nullptr);
        TChiForm* first = Active();
        QVERIFY(first);
        QVERIFY(first->SubWindow() && !first->SubWindow()->isHidden());
        QCOMPARE(first->Caption(), QString("ROUNDABOUT1"));
        QCOMPARE(first->PromptFileName, QString("ROUNDABOUT1"));
        QVERIFY(first->ProjectFileName.isEmpty());
        QVERIFY(!frame->OpeningFile());
        QCOMPARE(first->panel_title->Caption(), core::tx("analysis.title.new"));
        // Every open child counts, and a closed one no longer does.
        auto* other = new TForm(app.get(), fsMDIChild);
        // caFree makes Close delete the form later. The posted deletion is flushed next, so the
        // count has dropped before the following New.
        other->OnClose = [](TObject*, TCloseAction& a) { a = caFree; };
        other->Show();
        frame->FileNew(nullptr);
        QCOMPARE(Active()->Caption(), QString("ROUNDABOUT3"));
        other->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame->FileNew(nullptr);
        // Two children remain, so the new window is numbered 3 again, even though a window of that
        // caption is already open.
        QCOMPARE(Active()->Caption(), QString("ROUNDABOUT3"));
        QCOMPARE(Children(), 3);
    }

    // Covers a Big5 file with LF line ends, the same with CRLF, and the velmore layout.
    void open_readsEveryCell_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("fixture");
        const int r = int(core::EditionId::Roundabout), v = int(core::EditionId::Velmore);
        QTest::newRow("roundabout big5") << r << "pf_roundabout_4.ROF";
        QTest::newRow("roundabout big5 crlf") << r << "pf_roundabout_4_big5_crlf.ROF";
        QTest::newRow("velmore") << v << "pf_velmore_4.ROF";
    }
    void open_readsEveryCell() {
        QFETCH(int, edition);
        QFETCH(QString, fixture);
        core::setEdition(core::EditionId(edition));
        const bool r = edition == int(core::EditionId::Roundabout);
        MakeFrame();
        // The copy has its lane cells rewritten to real counts, so the leg columns are told apart
        // by their lane values.
        const QString path = CopyFixture(fixture, "four legs.ROF");
        TChiForm* w = Open(path);
        QVERIFY(w);
        // The open dialog starts with "*.ROF" as its text. Its filter lists description and
        // pattern pairs separated by '|'.
        QCOMPARE(dialogs->seen.first().text, QString("*.ROF"));
        QCOMPARE(dialogs->seen.first().filter,
                 QString("RoundAbout Files (*.ROF)|*.ROF|Text Files (*.TXT)|*.txt|All Files (*.*)|*.*"));
        QCOMPARE(Children(), 1);
        QCOMPARE(w->Caption(), path);
        QCOMPARE(w->ProjectFileName, path);
        QCOMPARE(w->PromptFileName, path);
        // OpeningFile is true after a read, while a window made by New leaves it false.
        QVERIFY(frame->OpeningFile());

        QCOMPARE(w->panel_title->Caption(), r ? QString("中山路 圓環分析") : QString("Main St. Roundabout"));
        QCOMPARE(w->edt_anaman->Text(), QString());  // "???"
        QCOMPARE(w->edt_compan->Text(), r ? QString("交通局") : QString("Café Transport & Co"));
        QCOMPARE(w->DateTimePicker->Date(), QDate(2026, 3, 5));
        QCOMPARE(w->edt_anatime->Text(), r ? QString("晨峰 07:00-09:00") : QString("AM peak 07:00-09:00"));
        QCOMPARE(w->edt_FD->Text(), r ? QString("中山圓環") : QString("Main Circle"));
        QCOMPARE(w->edt_OD->Text(), r ? QString("台北市 中山區") : QString("Springfield, east side"));
        QCOMPARE(w->edt_jurisdict->Text(), QString());
        QCOMPARE(w->edt_anayear->Text(), QString("2030"));
        QCOMPARE(w->edt_prodescript->Text(), QString());
        QCOMPARE(w->edt_icnum->Text(), QString("4"));
        QCOMPARE(w->UD_icnum->Position(), 4);
        QVERIFY(w->chk_median->Checked());
        QCOMPARE(w->cbo_position->ItemIndex(), 0);
        // Area position 0 comes with a factor of 0.9. The seven-leg fixture's position 1 gives
        // 1.0.
        QCOMPARE(w->AreaFactor, 0.9f);
        QCOMPARE(w->edt_fp->Text(), QString("0.9"));

        // The columns of the four legs come from the file; the others keep
        // what a new window shows.
        for (int c = 0; c < 7; ++c) {
            // Only the first four columns belong to the file's four legs.
            const bool in = c < 4;
            // Section names run I, J, K, … by column, whether or not the column was read.
            QCOMPARE(w->lab_secname[c]->Caption(), QString(QChar('I' + c)));
            QCOMPARE(w->edt_lane[c]->Text(), in ? QString::number(LaneCount(c)) : QString("4"));
            QCOMPARE(w->edt_width[c]->Text(), in ? Col("w", c) : QString("3.65"));
            QCOMPARE(w->edt_grade[c]->Text(), in ? Col("g", c) : QString("0"));
            QCOMPARE(w->lab_fw[c]->Caption(), in ? Col("fw", c) : QString("1.0"));
            // velmore files hold no grade factors; "g0" is no grade to look one up for.
            QCOMPARE(w->lab_fg[c]->Caption(), in && r ? Col("fg", c) : QString("1.0"));
            QCOMPARE(w->edt_phf[c]->Text(), in ? Col("p", c) : QString("0.90"));
            QCOMPARE(w->edt_ped[c]->Text(), in ? Col("d", c) : QString("50"));
            QCOMPARE(w->lab_legq[c]->Caption(), in ? Col("q", c) : QString());
            // The file fills flow rows 0 to 7 of each leg. Rows 8 to 13, and every row of the
            // unused columns, keep the new window's values: "300" on even rows and "100" on odd
            // ones. For example, row 1 gives "100".
            for (int R = 0; R < 14; ++R) {
                const bool cell = in && R < 8;
                QCOMPARE(w->edt_flow[R][c]->Text(),
                         cell ? QString("F%1.%2").arg(R).arg(c) : QString(R % 2 ? "100" : "300"));
                // The fixture leaves Q1.2 blank, so this checks that a blank value stays blank and
                // the cells after it keep their own places.
                const QString q = R == 1 && c == 2 ? QString() : QString("Q%1.%2").arg(R).arg(c);
                QCOMPARE(w->lab_flowq[R][c]->Caption(), cell ? q : QString());
            }
            // Result rows 0, 1 and 4 are not compared. In the listed rows, r8s1 is the fixture's
            // blank cell.
            for (int row : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
                const QString res = row == 8 && c == 1 ? QString() : QString("r%1s%2").arg(row).arg(c);
                QCOMPARE(w->lab_secres[row][c]->Caption(), in ? res : QString());
            }
        }
        QCOMPARE(w->lab_cap->Caption(), QString("2345.6"));
        QCOMPARE(w->lab_vc->Caption(), QString());
        QCOMPARE(w->lab_los->Caption(), QString("D"));

        // The picture of four legs with the median, and a report of what was read.
        QVERIFY2(w->PictureError.isEmpty(), qPrintable(w->PictureError));
        QVERIFY(!w->img_rb->Picture()->Empty());
        QCOMPARE(frame->LegPicturePath(4, true).isEmpty(), false);
        // The report file written on reading must carry the read values, including the last result
        // row of the fourth leg.
        const QByteArray report = rbtest::readBytes(w->ReportFileName);
        QVERIFY(report.contains("2345.6"));
        QVERIFY(report.contains("r15s3"));

        VerifyUnmodified(w, frame);
        QVERIFY(!frame->EditUndoItem->Enabled());
        QVERIFY(!frame->sbtn_undo->Enabled());
        // The tip is visible because this fixture has a median. The seven-leg fixture, which has
        // none, hides it.
        QVERIFY(w->lab_tip->Visible());
        // A clean read makes no beep.
        QVERIFY(dialogs->beeps.isEmpty());
    }

    void open_withoutMedianLeavesTheWindowUnmodified() {
        MakeFrame();
        // The 7-leg fixture has no median and the other area type.
        const QString path = CopyFixture("pf_roundabout_7.ROF", "seven.ROF");
        TChiForm* w = Open(path);
        QVERIFY(!w->chk_median->Checked());
        QVERIFY(!w->lab_tip->Visible());
        QCOMPARE(w->UD_icnum->Position(), 7);
        QCOMPARE(w->cbo_position->ItemIndex(), 1);
        QCOMPARE(w->AreaFactor, 1.0f);
        // Column 6 of the seven-leg copy has LaneCount(6) = 6 + 1 + 2 = 9 lanes.
        QCOMPARE(w->edt_lane[6]->Text(), QString("9"));
        QCOMPARE(w->lab_secres[15][6]->Caption(), QString("r15s6"));
        VerifyUnmodified(w, frame);
    }

    void open_sameFileAgainIsRefused_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("roundabout") << int(core::EditionId::Roundabout) << "警告訊息視窗" << "檔案已經開啟！";
        QTest::newRow("velmore") << int(core::EditionId::Velmore) << "WARNING" << "File is already open！";
    }
    // Opening a path that is already open is refused with a warning and a beep. The window that
    // already holds that file becomes active, and no second window is made.
    void open_sameFileAgainIsRefused() {
        QFETCH(int, edition);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        core::setEdition(core::EditionId(edition));
        const QString fixture = edition == int(core::EditionId::Roundabout) ? "pf_roundabout_4.ROF" : "pf_velmore_4.ROF";
        MakeFrame();
        const QString a = CopyFixture(fixture, "a.ROF");
        const QString b = CopyFixture(fixture, "b.ROF");
        TChiForm* wa = Open(a);
        TChiForm* wb = Open(b);
        QVERIFY(wa != wb);
        QCOMPARE(Active(), wb);
        dialogs->expectFile(DialogKind::OpenFile, a);
        dialogs->expectMessage(caption, text, MB_OK | MB_ICONEXCLAMATION, IDOK);
        frame->FileOpen(nullptr);
        QCOMPARE(Children(), 2);
        QCOMPARE(Active(), wa);
        QCOMPARE(dialogs->beeps, QList<unsigned>{MB_ICONEXCLAMATION});
        dialogs->expectMessage(caption, text, MB_OK | MB_ICONEXCLAMATION, IDOK);
        // The reader itself makes the same check. It returns 0 and activates the window that holds
        // `b`.
        QCOMPARE(frame->ReadProjectFile(nullptr, b), 0);
        QCOMPARE(Active(), wb);
    }

    // Paths that differ only in letter case are treated as different files, so two windows open.
    void open_pathInOtherLetterCaseIsAnotherFile() {
        MakeFrame();
        const QString lower = CopyFixture("pf_roundabout_4.ROF", "case.ROF");
        const QString upper = CopyFixture("pf_roundabout_4.ROF", "CASE.ROF");
        Open(lower);
        Open(upper);
        QCOMPARE(Children(), 2);
    }

    // Only the exact upper-case ".ROF" ending is accepted. Lower or mixed case, ".txt", a longer
    // extension and a ".bak" suffix are all refused.
    void open_refusesOtherExtensions_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        const int r = int(core::EditionId::Roundabout), v = int(core::EditionId::Velmore);
        const QString rt = "檔案格式錯誤，無法開啟", vt = "Can't find file or File is unknown type!";
        QTest::newRow("lower case") << r << "a.rof" << "錯誤訊息視窗" << rt;
        QTest::newRow("mixed case") << r << "a.Rof" << "錯誤訊息視窗" << rt;
        QTest::newRow("text file") << r << "a.txt" << "錯誤訊息視窗" << rt;
        QTest::newRow("longer") << r << "a.ROFX" << "錯誤訊息視窗" << rt;
        QTest::newRow("velmore lower case") << v << "a.rof" << "ERROR" << vt;
        QTest::newRow("velmore backup") << v << "a.ROF.bak" << "ERROR" << vt;
    }
    void open_refusesOtherExtensions() {
        QFETCH(int, edition);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        core::setEdition(core::EditionId(edition));
        MakeFrame();
        const QString path = CopyFixture(edition == int(core::EditionId::Roundabout) ? "pf_roundabout_4.ROF"
                                                                                      : "pf_velmore_4.ROF",
                                         name);
        dialogs->expectFile(DialogKind::OpenFile, path);
        dialogs->expectMessage(caption, text, MB_OK | MB_ICONHAND, IDOK);
        frame->FileOpen(nullptr);
        QCOMPARE(Children(), 0);
        QCOMPARE(dialogs->beeps, QList<unsigned>{MB_ICONHAND});
    }

    void open_cancelledReadsNothing() {
        MakeFrame();
        dialogs->expectFile(DialogKind::OpenFile, QString(), IDCANCEL);
        frame->FileOpen(nullptr);
        QCOMPARE(Children(), 0);
    }

    void open_missingFile_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("roundabout") << int(core::EditionId::Roundabout) << "錯誤訊息視窗" << "檔案不存在，無法開啟";
        QTest::newRow("velmore") << int(core::EditionId::Velmore) << "ERROR" << "File doesn't exist!Can't open file.";
    }
    void open_missingFile() {
        QFETCH(int, edition);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        core::setEdition(core::EditionId(edition));
        MakeFrame();
        // gone.ROF is never created in the working folder.
        dialogs->expectFile(DialogKind::OpenFile, QDir(rbtest::workDir()).filePath("gone.ROF"));
        dialogs->expectMessage(caption, text, MB_OK | MB_ICONHAND, IDOK);
        frame->FileOpen(nullptr);
        QCOMPARE(Children(), 0);
    }

    // Both 100 MB and a single byte over 1 MiB are refused with the size message, before any
    // content is taken in.
    void open_hugeFileIsRefusedAtOnce_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("size");
        QTest::newRow("roundabout 100 MB") << int(core::EditionId::Roundabout) << "錯誤訊息視窗"
                                           << "檔案不存在，無法開啟\n檔案太大（超過1 MiB）。"
                                           << qint64(100) * 1024 * 1024;
        QTest::newRow("velmore 100 MB") << int(core::EditionId::Velmore) << "ERROR"
                                        << "File doesn't exist!Can't open file.\nThe file is too large (over 1 MiB)."
                                        << qint64(100) * 1024 * 1024;
        QTest::newRow("one byte above 1 MiB") << int(core::EditionId::Roundabout) << "錯誤訊息視窗"
                                              << "檔案不存在，無法開啟\n檔案太大（超過1 MiB）。"
                                              << qint64(1024 * 1024 + 1);
    }
    void open_hugeFileIsRefusedAtOnce() {
        QFETCH(int, edition);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(qint64, size);
        core::setEdition(core::EditionId(edition));
        MakeFrame();
        // A project file whose first line is the whole file: read, it would
        // become the window's caption and the report's title.
        const QString path = QDir(rbtest::workDir()).filePath("huge.ROF");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Writes in 1 MiB blocks, with the last one cut to what is left. For 1 MiB + 1, this
            // is one full block followed by one byte.
            const QByteArray block(1024 * 1024, 'x');
            for (qint64 left = size; left > 0; left -= block.size())
                QCOMPARE(f.write(block.constData(), qMin<qint64>(left, block.size())), qMin<qint64>(left, block.size()));
        }
        dialogs->expectFile(DialogKind::OpenFile, path);
        dialogs->expectMessage(caption, text, MB_OK | MB_ICONHAND, IDOK);
        // Goes through the menu action rather than calling FileOpen, so the path from the menu is
        // the one tested.
        frame->FileOpenItem->Action()->trigger();
        QCOMPARE(Children(), 0);
        // Removes the file so that a 100 MB file does not stay in the working folder for later
        // tests.
        QFile::remove(path);
    }

    void open_largestProjectFileIsRead() {
        // A real project padded to exactly 1 MiB with blank lines after its
        // last value still reads.
        MakeFrame();
        const QString path = CopyFixture("pf_roundabout_4.ROF", "padded.ROF");
        QByteArray bytes = rbtest::readBytes(path);
        // Pads with newlines to exactly 1024 × 1024 bytes. The size limit lets this through, while
        // one byte more is refused.
        bytes += QByteArray(1024 * 1024 - bytes.size(), '\n');
        rbtest::writeBytes(path, bytes);
        QCOMPARE(QFileInfo(path).size(), qint64(1024 * 1024));
        dialogs->expectFile(DialogKind::OpenFile, path);
        frame->FileOpenItem->Action()->trigger();
        QCOMPARE(Children(), 1);
        QCOMPARE(Active()->Caption(), path);
    }

    void open_truncatedFileKeepsWhatWasRead() {
        MakeFrame();
        // Keeps the first 100 lines, while a four-leg project needs 169 lines.
        const QString path = CopyFixture("pf_roundabout_4.ROF", "short.ROF", {}, 100);
        dialogs->expectFile(DialogKind::OpenFile, path);
        dialogs->expectMessage("警告訊息視窗",
                               "檔案只有100行，少於4個路口的專案應有的169行；其餘欄位保持新視窗的內容。\n"
                               "此視窗未連結到原檔案，儲存時請指定檔名。",
                               MB_OK | MB_ICONEXCLAMATION, IDOK);
        frame->FileOpen(nullptr);
        TChiForm* w = Active();
        QVERIFY(w);
        QCOMPARE(w->lab_flowq[6][0]->Caption(), QString("Q6.0"));  // line 100
        QCOMPARE(w->edt_flow[6][1]->Text(), QString("300"));        // line 101 is missing
        // The capacity line lies beyond the cut, so the new window's "0" remains.
        QCOMPARE(w->lab_cap->Caption(), QString("0"));
        // LaneCount(3) = 5 sits within the first 100 lines, so it was read.
        QCOMPARE(w->edt_lane[3]->Text(), QString("5"));
        QCOMPARE(w->Caption(), path);
        VerifyUnmodified(w, frame);
        // Not tied to the file: Save asks for a name, proposing the file's path.
        QVERIFY(w->ProjectFileName.isEmpty());
        dialogs->expectFile(DialogKind::SaveFile, QString(), IDCANCEL);
        frame->FileSave(static_cast<TObject*>(nullptr));
        // Even though the window is not tied to the file, the Save dialog proposes the file's
        // path.
        QCOMPARE(dialogs->seen.last().text, path);
        // After the cancel, the truncated file still has its 100 lines.
        QCOMPARE(rbtest::readBytes(path).count('\n'), 100);
    }

    void open_fileWithoutLegCount_data() {
        QTest::addColumn<int>("keep");
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << 0 << QString();  // no line 1: no title
        QTest::newRow("five lines") << 5 << QString("中山路 圓環分析");
    }
    // Without a leg-count line the window keeps four legs and the new window's lane text. Only the
    // title, if there is one, comes from the file.
    void open_fileWithoutLegCount() {
        QFETCH(int, keep);
        QFETCH(QString, title);
        MakeFrame();
        const QString path = CopyFixture("pf_roundabout_4.ROF", "header.ROF", {}, keep);
        dialogs->expectFile(DialogKind::OpenFile, path);
        dialogs->expectMessage("警告訊息視窗",
                               QString("檔案只有%1行，不含路口數；其餘欄位保持新視窗的內容。\n"
                                       "此視窗未連結到原檔案，儲存時請指定檔名。")
                                   .arg(keep),
                               MB_OK | MB_ICONEXCLAMATION, IDOK);
        frame->FileOpen(nullptr);
        TChiForm* w = Active();
        QVERIFY(w);
        QCOMPARE(w->panel_title->Caption(), title);
        QCOMPARE(w->UD_icnum->Position(), 4);
        QCOMPARE(w->edt_lane[0]->Text(), QString("4"));
        QVERIFY(w->ProjectFileName.isEmpty());
        VerifyUnmodified(w, frame);
    }

    void open_legCountAboveSevenReadsSevenColumns_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shown");
        // Trailing spaces after 9 must not hide the count. A fraction above 7 also counts as above
        // seven.
        QTest::newRow("nine") << QByteArray("9  ") << QString("9");
        QTest::newRow("fraction") << QByteArray("7.5") << QString("7.5");
        // Beyond any int: the message shows the file's own number.
        QTest::newRow("2^31") << QByteArray("2147483648") << QString("2147483648");
        QTest::newRow("huge") << QByteArray("123456789012345678901234567890")
                              << QString("123456789012345678901234567890");
    }
    void open_legCountAboveSevenReadsSevenColumns() {
        QFETCH(QByteArray, line);
        QFETCH(QString, shown);
        MakeFrame();
        // The leg count is replaced in the seven-leg fixture. Its lane cells were rewritten for
        // seven legs, so column 6 still reads 9.
        const QString path = CopyFixture("pf_roundabout_7.ROF", "nine.ROF", {{core::LegCountLine, line}});
        dialogs->expectFile(DialogKind::OpenFile, path);
        dialogs->expectMessage("警告訊息視窗",
                               QString("檔案的路口數為%1，超過7；只讀入7個路口的資料，其後的數值可能錯位。\n"
                                       "此視窗未連結到原檔案，儲存時請指定檔名。")
                                   .arg(shown),
                               MB_OK | MB_ICONEXCLAMATION, IDOK);
        frame->FileOpen(nullptr);
        TChiForm* w = Active();
        QCOMPARE(w->edt_icnum->Text(), QString("7"));
        QCOMPARE(w->UD_icnum->Position(), 7);
        QCOMPARE(w->edt_lane[6]->Text(), QString("9"));
        QVERIFY(w->ProjectFileName.isEmpty());
        VerifyUnmodified(w, frame);
    }

    void open_valueThatDoesNotConvertStopsThere_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("message");
        // A value that fails conversion stops the reader. The message is the conversion's own,
        // shown under the application title with MB_ICONSTOP.
        QTest::newRow("date") << core::DateLine << QByteArray("next spring") << "'next spring' is not a valid date.";
        QTest::newRow("leg count") << core::LegCountLine << QByteArray("four")
                                   << "'four' is not a valid floating point value.";
    }
    void open_valueThatDoesNotConvertStopsThere() {
        QFETCH(int, line);
        QFETCH(QByteArray, value);
        QFETCH(QString, message);
        MakeFrame();
        // Sets the application title that captions the conversion message expected below.
        app->Title = "Harnfeld-Ovanta";
        const QString path = CopyFixture("pf_roundabout_4.ROF", "bad.ROF", {{line, value}});
        dialogs->expectFile(DialogKind::OpenFile, path);
        dialogs->expectMessage("Harnfeld-Ovanta", message, MB_OK | MB_ICONSTOP, IDOK);
        frame->FileOpen(nullptr);
        TChiForm* w = Active();
        QVERIFY(w);
        QCOMPARE(w->edt_compan->Text(), QString("交通局"));  // before the value
        // The analysis time comes after the date in the file. A bad date therefore leaves it
        // empty, while a bad leg count comes after it and leaves it read.
        QCOMPARE(w->edt_anatime->Text().isEmpty(), line == core::DateLine);
        QCOMPARE(w->edt_icnum->Text(), QString("4"));       // the box keeps a count it can lay out
        QCOMPARE(w->edt_lane[0]->Text(), QString("4"));      // after it: a new window's text
        QCOMPARE(w->Caption(), path);
        QVERIFY(w->ProjectFileName.isEmpty());
        VerifyUnmodified(w, frame);
    }

    // The file is overwritten before Save. Getting the original bytes back proves that Save wrote
    // the cells rather than leaving the file alone.
    void save_writesAndClearsTheMarks() {
        MakeFrame();
        const QString path = CopyFixture("pf_roundabout_4.ROF", "saved.ROF");
        const QByteArray asRead = rbtest::readBytes(path);
        TChiForm* w = Open(path);
        MarkChanged(w);
        rbtest::writeBytes(path, "overwritten\n");
        frame->FileSave(static_cast<TObject*>(nullptr));
        // Nothing changed in the cells: the file is written back byte for byte.
        QCOMPARE(rbtest::readBytes(path), asRead);
        QCOMPARE(w->Caption(), path);
        QCOMPARE(w->PromptFileName, path);
        VerifyUnmodified(w, frame);
        // MarkChanged enabled Undo, and Save does not disable it.
        QVERIFY(frame->EditUndoItem->Enabled());  // Undo stays as it was
    }

    // A window without a project file name sends Save to the Save As dialog, which proposes the
    // caption with ".ROF" added.
    void save_withoutNameGoesToSaveAs() {
        MakeFrame();
        frame->FileNew(nullptr);
        TChiForm* w = Active();
        MarkChanged(w);
        const QString path = QDir(rbtest::workDir()).filePath("first.ROF");
        dialogs->expectFile(DialogKind::SaveFile, path);
        frame->FileSave(static_cast<TObject*>(nullptr));
        QCOMPARE(dialogs->seen.last().text, QString("ROUNDABOUT1.ROF"));
        QCOMPARE(dialogs->seen.last().kind, DialogKind::SaveFile);
        // The new window's default four legs give the 169-line layout.
        QCOMPARE(rbtest::readBytes(path).count('\n'), 169);
        QCOMPARE(w->ProjectFileName, path);
        QCOMPARE(w->Caption(), path);
        VerifyUnmodified(w, frame);
        // A project read back from its first save fills a second window the same.
        delete w;
        TChiForm* again = Open(path);
        QCOMPARE(again->edt_flow[1][0]->Text(), QString("100"));
        QCOMPARE(again->lab_cap->Caption(), QString("0"));
    }

    void saveAs_suggestsTheFilesOwnPath() {
        MakeFrame();
        const QString path = CopyFixture("pf_roundabout_4.ROF", "own.ROF");
        Open(path);
        dialogs->expectFile(DialogKind::SaveFile, QString(), IDCANCEL);
        frame->FileSaveAs(nullptr);
        QCOMPARE(dialogs->seen.last().text, path);
    }

    // Cancelling Save As leaves every mark set and creates no file under the proposed name.
    void saveAs_cancelledKeepsTheWindowAsItWas() {
        MakeFrame();
        frame->FileNew(nullptr);
        TChiForm* w = Active();
        MarkChanged(w);
        dialogs->expectFile(DialogKind::SaveFile, QString(), IDCANCEL);
        frame->FileSaveAs(nullptr);
        QCOMPARE(w->Tag, 1);
        QVERIFY(w->ChangeFlags[0]);
        QVERIFY(w->edt_anaman->Modified());
        QCOMPARE(w->Caption(), QString("ROUNDABOUT1"));
        QVERIFY(w->ProjectFileName.isEmpty());
        QVERIFY(frame->FileSaveItem->Enabled());
        QVERIFY(!QFile::exists(QDir(rbtest::workDir()).filePath("ROUNDABOUT1.ROF")));
    }

    void save_failureKeepsTheWindowModified() {
        MakeFrame();
        frame->FileNew(nullptr);
        TChiForm* w = Active();
        MarkChanged(w);
        // The folder does not exist, so writing to this path fails.
        w->ProjectFileName = QDir(rbtest::workDir()).filePath("no such folder/x.ROF");
        dialogs->expectMessage("錯誤訊息視窗", QString(), MB_OK | MB_ICONHAND, IDOK);
        frame->FileSave(static_cast<TObject*>(nullptr));
        QCOMPARE(w->Tag, 1);
        // The last change flag must still be set after the failed write.
        QVERIFY(w->ChangeFlags[8]);
        QVERIFY(w->edt_anaman->Modified());
        QVERIFY(frame->FileSaveItem->Enabled());
        // The prompt name stays the window's own name, not the path that failed.
        QCOMPARE(w->PromptFileName, QString("ROUNDABOUT1"));
    }

    void saveAs_newFileInAFolderThatRefusesIt_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("roundabout") << int(core::EditionId::Roundabout) << "錯誤訊息視窗" << "檔案未建立。";
        QTest::newRow("velmore") << int(core::EditionId::Velmore) << "ERROR" << "No file was created.";
    }
    void saveAs_newFileInAFolderThatRefusesIt() {
        // There is no old file to keep: the message must not speak of one.
        QFETCH(int, edition);
        QFETCH(QString, caption);
        QFETCH(QString, lastLine);
        core::setEdition(core::EditionId(edition));
        MakeFrame();
        frame->FileNew(nullptr);
        TChiForm* w = Active();
        MarkChanged(w);
        const QString folder = QDir(rbtest::workDir()).filePath("refusing");
        QDir().mkpath(folder);
        const QString path = folder + "/new.ROF";
        // The hook is given a folder and reports whether it refuses new files. It is cleared right
        // after the action, before any check can fail, so later tests do not inherit it.
        core::SetFolderRefusesNewFiles([&](const QString& f) { return QDir(f) == QDir(folder); });
        dialogs->expectFile(DialogKind::SaveFile, path);
        // The expectation gives no text. The text that was shown is checked afterwards from the
        // record of seen dialogs.
        dialogs->expectMessage(caption, QString(), MB_OK | MB_ICONHAND, IDOK);
        frame->FileSaveAsItem->Action()->trigger();
        core::SetFolderRefusesNewFiles({});
        const QString shown = dialogs->seen.last().text;
        // For a window with no old file, the message must end by saying that no file was created.
        QVERIFY2(shown.endsWith("\n" + lastLine), qPrintable(shown));
        QVERIFY(shown.contains(path));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(w->Tag, 1);  // still unsaved
    }

    void saveAs_failedLeavesTheWindowAsItWas_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("fromFile");  // read from a file, or a new window
        QTest::addColumn<QString>("legs");   // the leg-count box when saving
        QTest::addColumn<QString>("typed");  // the name given in the dialog
        QTest::addColumn<QString>("tried");  // the name the save tried
        const int r = int(core::EditionId::Roundabout), v = int(core::EditionId::Velmore);
        // Without an extension, the typed name is tried as new.ROF. In the last row the leg count
        // does not convert: the folder does not refuse, and the conversion message appears before
        // any file is made.
        QTest::newRow("read from a file, folder refuses") << r << true << "4" << "new.ROF" << "new.ROF";
        QTest::newRow("read from a file, name without extension") << r << true << "4" << "new" << "new.ROF";
        QTest::newRow("velmore, read from a file, folder refuses") << v << true << "4" << "new.ROF" << "new.ROF";
        QTest::newRow("new window, folder refuses") << r << false << "4" << "new.ROF" << "new.ROF";
        QTest::newRow("read from a file, leg count not a number") << r << true << "x" << "new.ROF" << "new.ROF";
    }
    void saveAs_failedLeavesTheWindowAsItWas() {
        QFETCH(int, edition);
        QFETCH(bool, fromFile);
        QFETCH(QString, legs);
        QFETCH(QString, typed);
        QFETCH(QString, tried);
        core::setEdition(core::EditionId(edition));
        const bool velmore = edition == int(core::EditionId::Velmore);
        MakeFrame();
        app->Title = "Harnfeld-Ovanta";
        QString old;
        TChiForm* w = nullptr;
        if (fromFile) {
            old = CopyFixture(velmore ? "pf_velmore_4.ROF" : "pf_roundabout_4.ROF", "old.ROF");
            w = Open(old);
        } else {
            // Comes from the fixture. Unlike Open, no file is read.
            w = NewWindow();
        }
        QVERIFY(w);
        const QByteArray asRead = fromFile ? rbtest::readBytes(old) : QByteArray();
        MarkChanged(w);
        // The leg count is set before the snapshot, so a failed save that reset it would show.
        w->edt_icnum->SetText(legs);
        const WindowState before = StateOf(w);

        const QString folder = QDir(rbtest::workDir()).filePath("refusing");
        // Empties the folder left by an earlier row, so the checks that no files remain see only
        // this row's work.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        const bool refusing = legs == "4";
        // The hook holds `refusing` and `folder` by reference. It is cleared below while both are
        // still in scope.
        core::SetFolderRefusesNewFiles([&](const QString& f) { return refusing && QDir(f) == QDir(folder); });
        dialogs->expectFile(DialogKind::SaveFile, folder + "/" + typed);
        if (refusing)
            dialogs->expectMessage(velmore ? "ERROR" : "錯誤訊息視窗", QString(), MB_OK | MB_ICONHAND, IDOK);
        else
            dialogs->expectMessage("Harnfeld-Ovanta", "'x' is not a valid integer value.", MB_OK | MB_ICONSTOP, IDOK);
        frame->FileSaveAsItem->Action()->trigger();
        core::SetFolderRefusesNewFiles({});
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        if (refusing) QVERIFY(dialogs->seen.last().text.contains(folder + "/" + tried));
        // Hidden files are listed as well, so a temporary file left by the failed save would fail
        // the test.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
        VerifySameState(StateOf(w), before);

        // The next Save goes where the window's file is: its old file, or,
        // for a window that never had one, the dialog again.
        w->edt_icnum->SetText("4");
        if (fromFile) {
            // Overwrites the old file so that getting the original bytes back proves Save went to
            // its path.
            rbtest::writeBytes(old, "overwritten\n");
            frame->FileSaveItem->Action()->trigger();
            QCOMPARE(rbtest::readBytes(old), asRead);
            QCOMPARE(w->Caption(), old);
            VerifyUnmodified(w, frame);
        } else {
            dialogs->expectFile(DialogKind::SaveFile, QString(), IDCANCEL);
            frame->FileSaveItem->Action()->trigger();
            QCOMPARE(dialogs->seen.last().text, QString("ROUNDABOUT1.ROF"));
        }
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void saveAs_nameWithoutExtension_asksBeforeReplacingTheFileItWrites() {
        // The dialog adds ".ROF" to a name given without an extension; the
        // question about replacing a file must name that file, or b.ROF is
        // overwritten without a word.
        MakeFrame();
        const QString path = CopyFixture("pf_roundabout_4.ROF", "a.ROF");
        TChiForm* w = Open(path);
        MarkChanged(w);
        const QString other = QDir(rbtest::workDir()).filePath("b.ROF");
        rbtest::writeBytes(other, "another project\n");
        QString asked;
        bool driven = false;
        rbtest::ExpectedDialog saveAs;
        saveAs.kind = DialogKind::SaveFile;
        // showReal blocks until the real dialog closes. The steps are therefore queued to run
        // inside that dialog's event loop.
        saveAs.act = [&](const DialogRequest& r) {
            QTimer::singleShot(0, [&] {
                QFileDialog* dlg = nullptr;
                // If no file dialog becomes the active modal widget in time, nothing is typed, and
                // the expectations below fail.
                if (!QTest::qWaitFor([&] { return (dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); },
                                     rbtest::kEventWaitMs))
                    return;
                auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                // When the name field cannot be found or focused, the dialog is rejected so that
                // showReal returns rather than hanging.
                if (!name || !QTest::qWaitForWindowActive(dlg, rbtest::kEventWaitMs) || !Focus(name)) {
                    dlg->reject();
                    return;
                }
                // Selects the proposed name and replaces it with "b". The dialog then adds ".ROF"
                // to make b.ROF.
                QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(name, QStringLiteral("b"));
                // Any question about replacing a file is answered No, which
                // keeps the dialog open.
                QTimer answer;
                answer.callOnTimeout([&] {
                    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                        asked = box->text();
                        box->button(QMessageBox::No)->click();
                    }
                });
                answer.start(20);
                QTest::keyClick(name, Qt::Key_Return);
                // If the No answer left the dialog open, it is rejected so that showReal returns.
                answer.stop();
                driven = true;
                if (dlg->isVisible()) dlg->reject();
            });
            return r.showReal(r);
        };
        // A message box that appears over the save dialog is taken as part of this expectation.
        saveAs.answersOnTop = [](const QWidget* w) { return qobject_cast<const QMessageBox*>(w) != nullptr; };
        dialogs->expect(saveAs);
        frame->FileSaveAsItem->Action()->trigger();
        QVERIFY(driven);
        QVERIFY2(asked.contains("b.ROF"), qPrintable(asked));
        // b.ROF must keep its bytes, and the window keeps its old file and its unsaved mark.
        QCOMPARE(rbtest::readBytes(other), QByteArray("another project\n"));
        QCOMPARE(w->Caption(), path);
        QCOMPARE(w->Tag, 1);
    }

    // Saving over a file that already exists is allowed in a folder that refuses new files. The
    // listing shows that nothing else, such as a temporary file, was created.
    void save_existingFileInAFolderThatRefusesNewFilesIsWrittenInPlace() {
        MakeFrame();
        const QString folder = QDir(rbtest::workDir()).filePath("refusing");
        QDir().mkpath(folder);
        const QString path = CopyFixture("pf_roundabout_4.ROF", "refusing/kept.ROF");
        const QByteArray asRead = rbtest::readBytes(path);
        TChiForm* w = Open(path);
        MarkChanged(w);
        rbtest::writeBytes(path, "overwritten\n");
        core::SetFolderRefusesNewFiles([&](const QString& f) { return QDir(f) == QDir(folder); });
        frame->FileSaveItem->Action()->trigger();
        core::SetFolderRefusesNewFiles({});
        QCOMPARE(rbtest::readBytes(path), asRead);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"kept.ROF"});
        VerifyUnmodified(w, frame);
    }

    // A leg count that does not convert stops Save before any file is created, and the unsaved
    // mark stays.
    void save_legCountNotANumberWritesNothing() {
        MakeFrame();
        app->Title = "Harnfeld-Ovanta";
        frame->FileNew(nullptr);
        TChiForm* w = Active();
        MarkChanged(w);
        w->edt_icnum->SetText("x");
        const QString path = QDir(rbtest::workDir()).filePath("x.ROF");
        w->ProjectFileName = path;
        dialogs->expectMessage("Harnfeld-Ovanta", "'x' is not a valid integer value.", MB_OK | MB_ICONSTOP, IDOK);
        frame->FileSave(static_cast<TObject*>(nullptr));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(w->Caption(), path);
        QCOMPARE(w->Tag, 1);
    }

    // When the active child is not an analysis window, Save and Save As do nothing and show no
    // dialog.
    void saveAndSaveAs_needAnAnalysisWindow() {
        MakeFrame();
        auto* other = new TForm(app.get(), fsMDIChild);
        other->Show();
        frame->FileSave(static_cast<TObject*>(nullptr));
        frame->FileSaveAs(nullptr);
        QVERIFY(dialogs->seen.isEmpty());
    }

    // Velmore files hold no grade factors, so each read leg's factor is looked up from its grade.
    // Grade 4 gives LookupFg(4), which must differ from "1". Column 4 lies beyond the four legs
    // and keeps "1.0".
    void velmore_gradeFactorsFollowTheGrades() {
        core::setEdition(core::EditionId::Velmore);
        MakeFrame();
        frame->FileNew(nullptr);
        TChiForm* w = Active();
        w->edt_grade[1]->SetText("4");
        w->edt_grade[2]->SetText("-6");
        const QString path = QDir(rbtest::workDir()).filePath("grades.ROF");
        w->ProjectFileName = path;
        frame->FileSave(static_cast<TObject*>(nullptr));
        delete w;
        TChiForm* r = Open(path);
        QCOMPARE(r->lab_fg[0]->Caption(), core::FormatGeneral(r->LookupFg(0), 4));
        QCOMPARE(r->lab_fg[1]->Caption(), core::FormatGeneral(r->LookupFg(4), 4));
        QCOMPARE(r->lab_fg[2]->Caption(), core::FormatGeneral(r->LookupFg(-6), 4));
        QVERIFY(r->lab_fg[1]->Caption() != QString("1"));
        QCOMPARE(r->lab_fg[4]->Caption(), QString("1.0"));  // beyond the leg count
    }

    void close_closesTheActiveWindowOrHidesTheCommands() {
        MakeFrame();
        frame->FileNew(nullptr);
        frame->FileNew(nullptr);
        TChiForm* w = Active();
        QVERIFY(frame->FileSaveItem->Visible());
        // The window's own close handling decides; here it closes.
        int asked = 0;
        // The window's OnClose decides; here it counts the calls and frees the window.
        w->OnClose = [&asked](TObject*, TCloseAction& a) {
            ++asked;
            a = caFree;
        };
        frame->FileCloseClick(nullptr);
        // Flushes the deferred deletion so that the closed window no longer counts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(asked, 1);
        QCOMPARE(Children(), 1);
        delete Active();
        // Shows the child commands again, so that their hiding afterwards comes from Close with no
        // window open.
        frame->ShowChildCommands();
        frame->FileCloseClick(nullptr);
        QVERIFY(!frame->FileSaveItem->Visible());
        QVERIFY(!frame->FileSaveAsItem->Enabled());
    }
};

RB_GUI_TEST_MAIN(TestFrameProject)
#include "test_frame_project.moc"
