// The comparison window as the user drives it: browse buttons that read
// hand-written project files into the three case slots (the dialogs
// scripted), the check boxes and their buttons, and the compare button,
// which writes each report under a new name in the report folder - also when
// it stops with its warning - and shows it in the window's browser control.
#include "analysis/window_fixture.h"
#include "compare/compare_form.h"
#include "core/edition.h"
#include "core/project_file.h"
#include "core/report_html.h"
#include "support/page_text.h"
#include "support/odd_files.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/button.h"
#include "vcl/checkbox.h"
#include "vcl/edit.h"
#include "vcl/groupbox.h"
#include "vcl/webbrowser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

using compare::TCompareForm;
using namespace vcl;

namespace {

// A frame that found both logo pictures at start-up.
class LogoFrame : public rbtest::FakeFrame {
public:
    using FakeFrame::FakeFrame;
    // These logo paths and the working report folder match what the small-report fixture was
    // written with, so the window's output can be compared with it byte for byte.
    QString SmallLogoPath() const override { return "/logos/small\"one.bmp"; }
    QString WatermarkPath() const override { return "/logos/big & wide.bmp"; }
    // The folder is read from a public field, so a test can point it elsewhere after the form is
    // open.
    QString ReportFolder() const override { return reportFolder + '/'; }
    QString reportFolder;
};

QString Fixture(const QString& name) { return QDir(rbtest::fixtureDir()).filePath(name); }

// When a file cannot be read, this gives a marker text. An equal comparison with an empty array
// therefore proves that the file exists and is empty.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<cannot read>");
}

// A copy of a fixture in the working folder under another name.
QString CopyAs(const QString& fixture, const QString& name) {
    // The old copy is removed first because QFile::copy does not overwrite an existing file.
    const QString to = QDir(rbtest::workDir()).filePath(name);
    QFile::remove(to);
    QFile::copy(Fixture(fixture), to);
    return to;
}

const QString ErrorCaption = QStringLiteral("錯誤訊息視窗");
const QString WarningCaption = QStringLiteral("警告訊息視窗");

}  // namespace

// Each test gets new scripted dialogs, a modal watchdog, a temporary report folder, and a frame
// registered through FrameScope. A shown form, owned by the application, is created last.
class TestCompareWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;
    std::unique_ptr<rbtest::ScriptedDialogs> dialogs;
    std::unique_ptr<rbtest::ModalWatchdog> watchdog;
    std::unique_ptr<LogoFrame> frame;
    std::unique_ptr<rbtest::FrameScope> scope;
    std::unique_ptr<QTemporaryDir> reports;
    TCompareForm* form = nullptr;

    // Chooses path with the slot's browse button; `then` scripts the
    // dialogs that the reading brings.
    void Browse(int slot, const QString& path, const std::function<void()>& then = {}) {
        // The file answer is queued before `then`, so the open dialog is expected first and the
        // dialogs raised by reading come after it. slot is 1-based.
        dialogs->expectFile(DialogKind::OpenFile, path);
        if (then) then();
        TButton* b[] = {form->btn_browser1, form->btn_browser2, form->btn_browser3};
        QTest::mouseClick(b[slot - 1], Qt::LeftButton);
    }
    // A click on the box's tick mark (its middle may lie past its caption).
    static void Tick(TCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
    // The cannot-open error, with the line that says why when the file is there.
    void ExpectCannotOpen(const QString& why = QString()) {
        // When a reason is given, it follows the message on a new line.
        const QString text = QStringLiteral("檔案不存在，無法開啟");
        dialogs->expectMessage(ErrorCaption, why.isEmpty() ? text : text + '\n' + why, MB_OK | MB_ICONHAND, IDOK);
    }
    // A warning of the reader, whatever its text; the test reads the text.
    void ExpectWarning() {
        // checkFlags makes the icon and buttons part of the check. No text is set, so any wording
        // passes and the test inspects it afterwards.
        rbtest::ExpectedDialog warning;
        warning.caption = WarningCaption;
        warning.flags = MB_OK | MB_ICONEXCLAMATION;
        warning.checkFlags = true;
        warning.answer.result = IDOK;
        dialogs->expect(warning);
    }
    // The names are sorted, so two listings compare in a stable order.
    QStringList ReportFiles() const {
        return QDir(reports->path()).entryList(QDir::Files, QDir::Name);
    }

private slots:
    // The application title becomes the caption that the conversion-error tests expect on their
    // message box.
    void initTestCase() {
        core::setEdition(core::EditionId::Roundabout);
        app = std::make_unique<TApplication>();
        app->Title = "Ovanta";
    }
    // The frame is registered before the form is created, and the form reads its report folder and
    // logos from that frame.
    void init() {
        dialogs = std::make_unique<rbtest::ScriptedDialogs>();
        watchdog = std::make_unique<rbtest::ModalWatchdog>();
        reports = std::make_unique<QTemporaryDir>();
        QVERIFY(reports->isValid());
        frame = std::make_unique<LogoFrame>();
        frame->reportFolder = reports->path();
        scope = std::make_unique<rbtest::FrameScope>(frame.get());
        form = new TCompareForm(app.get());
        form->Show();
    }
    // The dialogs and the watchdog are checked before anything is torn down. The application's
    // components are then deleted from last to first, which destroys the form. The scope is reset
    // before the frame, so the frame is unregistered before it is freed.
    void cleanup() {
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        QVERIFY2(watchdog->caught.isEmpty(), qPrintable(watchdog->caught.join(", ")));
        while (app->ComponentCount() > 0) delete app->Components(app->ComponentCount() - 1);
        form = nullptr;
        scope.reset();
        frame.reset();
        dialogs.reset();
        reports.reset();
    }

    // The lookup table of display boxes holds the named check boxes at their own indexes.
    void start_everythingEmpty() {
        QCOMPARE(form->Caption(), QString("案例比較"));
        for (TEdit* e : {form->edt_File1, form->edt_File2, form->edt_File3}) QCOMPARE(e->Text(), QString());
        for (TCheckBox* b : form->DisplayBoxes) QVERIFY(!b->Checked());
        QCOMPARE(form->DisplayBoxes[compare::box_tflow], form->chk_tflow);
        QCOMPARE(form->DisplayBoxes[compare::box_tLOS], form->chk_tLOS);
        QCOMPARE(form->ReportFileName, QString());
        QCOMPARE(form->Slots[0].LegCountText, QString());
        QCOMPARE(form->Slots[2].MedianFlag, 0);
    }

    // Each slot keeps its own file. Slot 2's column 3 is empty because that slot never held four
    // legs.
    void browse_threeSlots_eachReadIntoItsOwn() {
        const QString a = CopyAs("pf_roundabout_4.ROF", "a.ROF");
        const QString b = CopyAs("cmp_case_3.ROF", "b.ROF");
        const QString c = CopyAs("pf_roundabout_7.ROF", "c.ROF");
        Browse(1, a);
        Browse(2, b);
        Browse(3, c);
        QCOMPARE(form->edt_File1->Text(), a);
        QCOMPARE(form->edt_File2->Text(), b);
        QCOMPARE(form->edt_File3->Text(), c);
        QCOMPARE(form->Slots[0].LegCountText, QString("4"));
        QCOMPARE(form->Slots[0].SectionTable[1][3], QString("w3"));
        QCOMPARE(form->Slots[1].LegCountText, QString("3"));
        QCOMPARE(form->Slots[1].LegTotals[2], QString("905"));
        QCOMPARE(form->Slots[1].SectionTable[1][3], QString());
        QCOMPARE(form->Slots[2].LegCountText, QString("7"));
        QCOMPARE(form->Slots[2].SectionResults[15][6], QString("r15s6"));
        // One dialog for the three slots: each opens on the name chosen last.
        QCOMPARE(dialogs->seen.size(), 3);
        // The first dialog opens with no name. Each later one opens on the file picked just before
        // it.
        QCOMPARE(dialogs->seen[0].text, QString());
        QCOMPARE(dialogs->seen[1].text, a);
        QCOMPARE(dialogs->seen[2].text, b);
        QCOMPARE(dialogs->seen[0].defaultExt, QString("ROF"));
        QVERIFY(dialogs->seen[0].filter.startsWith("RoundAbout Files (*.ROF)|*.ROF|"));
    }

    // A cancelled dialog leaves both the box and the values read earlier.
    void browse_cancelled_changesNothing() {
        Browse(1, CopyAs("cmp_case_3.ROF", "b.ROF"));
        dialogs->expectFile(DialogKind::OpenFile, QString(), IDCANCEL);
        QTest::mouseClick(form->btn_browser1, Qt::LeftButton);
        QCOMPARE(QFileInfo(form->edt_File1->Text()).fileName(), QString("b.ROF"));
        QCOMPARE(form->Slots[0].LegCountText, QString("3"));
    }

    // Only the exact upper-case ".ROF" ending is read. Any other name, including the same letters
    // in another case, only fills the box.
    void browse_otherExtension_onlyFillsTheBox_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("lower case") << "other.rof";
        QTest::newRow("text file") << "other.TXT";
        QTest::newRow("mixed case") << "other.Rof";
    }
    void browse_otherExtension_onlyFillsTheBox() {
        QFETCH(QString, name);
        Browse(2, CopyAs("cmp_case_3.ROF", "b.ROF"));
        const QString other = CopyAs("pf_roundabout_4.ROF", name);
        Browse(2, other);
        QCOMPARE(form->edt_File2->Text(), other);
        QCOMPARE(form->Slots[1].LegCountText, QString("3"));  // the earlier project's values
        QCOMPARE(form->Slots[1].SectionTable[1][0], QString("3.5"));
    }

    // A missing file raises the error and a hand-icon beep. The box shows the chosen name, but the
    // slot keeps the values read before.
    void browse_missingFile_errorAndSlotUnchanged() {
        Browse(3, CopyAs("cmp_case_3.ROF", "b.ROF"));
        const QString gone = QDir(rbtest::workDir()).filePath("gone.ROF");
        QFile::remove(gone);
        dialogs->beeps.clear();
        Browse(3, gone, [&] { ExpectCannotOpen(); });
        QCOMPARE(dialogs->beeps, QList<unsigned>({MB_ICONHAND}));
        QCOMPARE(form->edt_File3->Text(), gone);
        QCOMPARE(form->Slots[2].LegCountText, QString("3"));
        QCOMPARE(form->Slots[2].RoundaboutResults[0], QString("1620"));
        // A folder of that name cannot be read either.
        const QString folder = QDir(rbtest::workDir()).filePath("folder.ROF");
        QDir().mkpath(folder);
        // A folder that exists under a .ROF name gets the same error plus a line giving the
        // reason.
        Browse(3, folder, [&] { ExpectCannotOpen("這不是一般檔案（可能是資料夾、裝置或管道）。"); });
        QCOMPARE(form->Slots[2].LegCountText, QString("3"));
    }

    // Both sizes are above 1 MiB, the smaller one by a single byte, so the limit is refused as
    // soon as it is passed.
    void browse_hugeFile_refusedAtOnce_data() {
        QTest::addColumn<qint64>("size");
        QTest::newRow("one line of 100 MB") << qint64(100) * 1024 * 1024;
        QTest::newRow("just above 1 MiB") << qint64(1024 * 1024 + 1);
    }
    void browse_hugeFile_refusedAtOnce() {
        // A project is a few KB; a file this size is no project, and read
        // whole its one line would become the case's title.
        QFETCH(qint64, size);
        Browse(1, CopyAs("cmp_case_3.ROF", "b.ROF"));
        const QString path = QDir(rbtest::workDir()).filePath("huge.ROF");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(f.resize(size));  // one line of zero bytes, written as a sparse file
        }
        // The size check refuses the file before any of it is read, so the slot keeps the earlier
        // values.
        Browse(1, path, [&] { ExpectCannotOpen("檔案太大（超過1 MiB）。"); });
        QCOMPARE(form->Slots[0].LegCountText, QString("3"));
        QFile::remove(path);
    }

    // The eleventh line holds "four" where the leg count belongs. The conversion error shows with
    // the application title as its caption. The header fields read before it stay in the slot.
    void browse_legCountNotANumber_conversionErrorShown() {
        const QString path = QDir(rbtest::workDir()).filePath("bad.ROF");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("t\n???\n???\n2026/3/5\n???\n???\n???\n???\n???\n???\nfour  \n1\n0  \n0.8  \nn0\n");
        f.close();
        Browse(1, path, [&] {
            dialogs->expectMessage("Ovanta", "'four' is not a valid floating point value.", MB_OK | MB_ICONSTOP, IDOK);
        });
        QCOMPARE(form->Slots[0].LegCountText, QString("four"));
        QCOMPARE(form->Slots[0].AreaFactorText, QString("0.8"));
        // The file was closed: it can be replaced and read again at once.
        Browse(1, CopyAs("cmp_case_3.ROF", "bad.ROF"));
        QCOMPARE(form->Slots[0].LegCountText, QString("3"));
    }

    // LegCountLine is 1-based, hence the -1. The value 2147483648 is one more than the largest
    // 32-bit int.
    void browse_legCountBeyondAnyInt_warningShowsTheFilesNumber() {
        QList<QByteArray> lines = ReadAll(Fixture("pf_roundabout_7.ROF")).split('\n');
        lines[core::LegCountLine - 1] = "2147483648";
        const QString path = QDir(rbtest::workDir()).filePath("many.ROF");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join('\n'));
        f.close();
        Browse(1, path, [&] { ExpectWarning(); });
        const QString text = dialogs->seen.last().text;
        // The warning quotes the number as the file has it, not a clamped value, and the slot
        // keeps that same text.
        QVERIFY2(text.contains("檔案的路口數為2147483648，超過7"), qPrintable(text));
        QCOMPARE(form->Slots[0].LegCountText, QString("2147483648"));
    }

    // A 40-line copy ends partway through the flow totals. The reader keeps what it read and
    // warns, naming the line count.
    void browse_truncatedFile_readAsFarAsItGoesWithWarning() {
        const QList<QByteArray> lines = ReadAll(Fixture("cmp_case_3.ROF")).split('\n');
        const QString path = QDir(rbtest::workDir()).filePath("short.ROF");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.mid(0, 40).join('\n') + '\n');
        f.close();
        Browse(1, path, [&] { ExpectWarning(); });
        QVERIFY2(dialogs->seen.last().text.contains("40"), qPrintable(dialogs->seen.last().text));
        QCOMPARE(form->Slots[0].LegCountText, QString("3"));
        QCOMPARE(form->Slots[0].LegTotals[1], QString("760"));  // line 40
        QCOMPARE(form->Slots[0].LegTotals[2], QString());
        QCOMPARE(form->Slots[0].RoundaboutResults[2], QString());
    }

    void browserControl_madeAtFirstShowing_blank() {
        // Made at start-up, the window starts no web engine until it is seen.
        auto* unseen = new TCompareForm(app.get());
        QVERIFY(!unseen->WebBrowser1);
        QVERIFY(unseen->findChildren<QWebEngineView*>().isEmpty());
        unseen->Show();
        QVERIFY(unseen->WebBrowser1);
        QCOMPARE(unseen->findChildren<QWebEngineView*>().size(), 1);
        QCOMPARE(unseen->WebBrowser1->parentWidget(), static_cast<QWidget*>(unseen->gbox_result));
        // The check waits for layout to give the control some height before reading its empty
        // location.
        QVERIFY(QTest::qWaitFor([&] { return unseen->WebBrowser1->height() > 0; }, rbtest::kEventWaitMs));
        QCOMPARE(unseen->WebBrowser1->LocationURL(), QString());
    }

    // Hiding and showing the form keeps the same browser control, its single web view and the
    // location it had loaded.
    void compare_reportStillShownAfterShowingAgain() {
        Browse(1, CopyAs("cmp_case_3.ROF", "a.ROF"));
        Tick(form->chk_icnum);
        QTest::mouseClick(form->btn_compare, Qt::LeftButton);
        const QString url = QUrl::fromLocalFile(form->ReportFileName).toString(QUrl::FullyEncoded);
        QVERIFY(QTest::qWaitFor([&] { return form->WebBrowser1->LocationURL() == url; }, rbtest::kEventWaitMs));
        TWebBrowser* shown = form->WebBrowser1;
        form->Hide();
        form->Show();
        QCOMPARE(form->WebBrowser1, shown);
        QCOMPARE(form->findChildren<QWebEngineView*>().size(), 1);
        QCOMPARE(form->WebBrowser1->LocationURL(), url);
    }

    // Select-all and select-none touch only the check boxes, never the file boxes.
    void selectAllThenNone() {
        form->edt_File1->SetText("kept");
        QTest::mouseClick(form->btn_selectall, Qt::LeftButton);
        for (TCheckBox* b : form->DisplayBoxes) QVERIFY2(b->Checked(), qPrintable(b->Name));
        QTest::mouseClick(form->btn_selectnone, Qt::LeftButton);
        for (TCheckBox* b : form->DisplayBoxes) QVERIFY2(!b->Checked(), qPrintable(b->Name));
        QCOMPARE(form->edt_File1->Text(), QString("kept"));
    }

    // Even with no file chosen, each press creates a new empty .htm in the report folder under a
    // name not used before. It warns with an exclamation beep and leaves the browser where it was.
    void compare_noFileChosen_warningAndNewEmptyFileEachPress() {
        const QString before = form->WebBrowser1->LocationURL();
        QStringList names;
        for (int press = 0; press < 3; ++press) {
            dialogs->expectMessage(WarningCaption, "請選擇檔案", MB_OK | MB_ICONEXCLAMATION, IDOK);
            QTest::mouseClick(form->btn_compare, Qt::LeftButton);
            QVERIFY(!form->ReportFileName.isEmpty());
            QVERIFY2(!names.contains(form->ReportFileName), qPrintable(form->ReportFileName));
            names << form->ReportFileName;
            QCOMPARE(QFileInfo(form->ReportFileName).absolutePath(), QDir(reports->path()).absolutePath());
            QVERIFY(QFileInfo(form->ReportFileName).fileName().endsWith(".htm"));
            QCOMPARE(ReadAll(form->ReportFileName), QByteArray());
        }
        QCOMPARE(ReportFiles().size(), 3);
        QCOMPARE(dialogs->beeps, QList<unsigned>({MB_ICONEXCLAMATION, MB_ICONEXCLAMATION, MB_ICONEXCLAMATION}));
        QCOMPARE(form->WebBrowser1->LocationURL(), before);
    }

    // Slots 1 and 3 with these ten ticks give the same report as the hand-written fixture.
    void compare_writesTheReportAndShowsIt() {
        Browse(1, CopyAs("pf_roundabout_4.ROF", "a.ROF"));
        Browse(3, CopyAs("cmp_case_3.ROF", "c.ROF"));
        for (TCheckBox* b : {form->chk_icnum, form->chk_median, form->chk_position, form->chk_fp, form->chk_lanwidth,
                             form->chk_tflow, form->chk_Vn, form->chk_LOS, form->chk_tc, form->chk_tvc})
            Tick(b);
        QTest::mouseClick(form->btn_compare, Qt::LeftButton);
        const QString first = form->ReportFileName;
        QCOMPARE(ReadAll(first), ReadAll(Fixture("cmp_report_small.htm")));
        const QString url = QUrl::fromLocalFile(first).toString(QUrl::FullyEncoded);
        QVERIFY2(QTest::qWaitFor([&] { return form->WebBrowser1->LocationURL() == url; }, rbtest::kEventWaitMs),
                 qPrintable(form->WebBrowser1->LocationURL()));
        // A second press: a new file; the first report stays.
        QTest::mouseClick(form->btn_compare, Qt::LeftButton);
        QVERIFY(form->ReportFileName != first);
        QCOMPARE(ReadAll(form->ReportFileName), ReadAll(first));
        QCOMPARE(ReportFiles().size(), 2);
    }

    void compare_plantedWhereTheReportGoes_neitherFollowedNorWaitedOn_data() {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("link to a file elsewhere") << false;
        QTest::newRow("fifo") << true;
    }
    // SetReportClock fixes the time, so ReportBaseName gives the name the press will pick. A link
    // to an outside file, or a FIFO, is placed there first. The press must write neither through
    // the link nor into the FIFO.
    void compare_plantedWhereTheReportGoes_neitherFollowedNorWaitedOn() {
        QFETCH(bool, fifo);
        Browse(1, CopyAs("cmp_case_3.ROF", "a.ROF"));
        Tick(form->chk_icnum);
        // The name the press is going to take, with something already in it.
        const QTime at(9, 5, 3);
        core::SetReportClock([at] { return at; });
        const QString planted = QDir(reports->path()).filePath(core::ReportBaseName(at));
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("notes.txt");
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("someone's notes");
        }
        QVERIFY(fifo ? rbtest::MakeFifo(planted) : rbtest::MakeLink(target, planted));
        {
            // If the press blocks writing into the FIFO, FifoRescue frees it, and rescued()
            // reports that this happened. The clock is reset inside the block so later tests get
            // real times.
            rbtest::FifoRescue rescue(planted, rbtest::FifoRescue::BlockedWriting);
            QTest::mouseClick(form->btn_compare, Qt::LeftButton);
            rescue.stop();
            core::SetReportClock({});
            QVERIFY2(!rescue.rescued(), "the report was written into the FIFO");
        }
        QCOMPARE(ReadAll(target), QByteArray("someone's notes"));
        const QFileInfo written(form->ReportFileName);
        QCOMPARE(written.absolutePath(), QDir(reports->path()).absolutePath());
        QVERIFY(written.isFile() && !written.isSymLink());
        QVERIFY(ReadAll(form->ReportFileName).contains("<th width=100 align=\"center\">案例一</td>"));
        // The folder holds exactly the planted entry and one regular report file.
        QCOMPARE(QDir(reports->path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{QFileInfo(planted).fileName(), written.fileName()}));
        const QString url = QUrl::fromLocalFile(form->ReportFileName).toString(QUrl::FullyEncoded);
        QVERIFY2(QTest::qWaitFor([&] { return form->WebBrowser1->LocationURL() == url; }, rbtest::kEventWaitMs),
                 qPrintable(form->WebBrowser1->LocationURL()));
        QVERIFY2(QTest::qWaitFor([&] { return rbtest::PageText(form->WebBrowser1).contains("案例一"); }, rbtest::kEventWaitMs),
                 qPrintable(rbtest::PageText(form->WebBrowser1)));
    }

    // The report folder does not exist. The press shows no message and creates no file, yet
    // ReportFileName points into that folder and the browser is still sent there.
    void compare_reportFolderGone_noMessageAndBrowserSentThere() {
        Browse(1, CopyAs("cmp_case_3.ROF", "a.ROF"));
        Tick(form->chk_icnum);
        frame->reportFolder = reports->path() + "/removed";
        QTest::mouseClick(form->btn_compare, Qt::LeftButton);
        QCOMPARE(QFileInfo(form->ReportFileName).absolutePath(), frame->reportFolder);
        QVERIFY(!QFileInfo::exists(form->ReportFileName));
        const QString url = QUrl::fromLocalFile(form->ReportFileName).toString(QUrl::FullyEncoded);
        QVERIFY2(QTest::qWaitFor([&] { return form->WebBrowser1->LocationURL() == url; }, rbtest::kEventWaitMs),
                 qPrintable(form->WebBrowser1->LocationURL()));
    }

    // A name typed into box 2 reads nothing, so slot 2's leg count stays empty. The lane-count
    // block throws on it and the error box appears. The file ends after the leg-count row, and the
    // browser does not move.
    void compare_typedNameWithoutLegCount_stopsWithConversionError() {
        Browse(1, CopyAs("cmp_case_3.ROF", "a.ROF"));
        QTest::keyClicks(form->edt_File2, "typed.ROF");
        Tick(form->chk_icnum);
        Tick(form->chk_lannum);
        const QString before = form->WebBrowser1->LocationURL();
        dialogs->expectMessage("Ovanta", "'' is not a valid floating point value.", MB_OK | MB_ICONSTOP, IDOK);
        QTest::mouseClick(form->btn_compare, Qt::LeftButton);
        const QString written = QString::fromUtf8(ReadAll(form->ReportFileName));
        QVERIFY(written.endsWith("<tr><td width=200 align=\"center\">路口數</td>\n"
                                 "<td width=100 align=\"center\">3</td>\n"
                                 "<td width=100 align=\"center\"></td>\n"));
        QCOMPARE(form->WebBrowser1->LocationURL(), before);
        // Slot 3, not chosen, was marked with "0" before the throw stopped the press.
        QCOMPARE(form->Slots[2].LegCountText, QString("0"));
    }

    // Emptying box 1 drops slot 1 from the report even though its values remain. Only the second
    // case's heading appears, and the width rows stop at K.
    void compare_emptiedBox_slotNoLongerChosen() {
        Browse(1, CopyAs("pf_roundabout_4.ROF", "a.ROF"));
        Browse(2, CopyAs("cmp_case_3.ROF", "b.ROF"));
        form->edt_File1->SetFocus();
        form->edt_File1->selectAll();
        QTest::keyClick(form->edt_File1, Qt::Key_Delete);
        QCOMPARE(form->edt_File1->Text(), QString());
        Tick(form->chk_lanwidth);
        QTest::mouseClick(form->btn_compare, Qt::LeftButton);
        const QString written = QString::fromUtf8(ReadAll(form->ReportFileName));
        QVERIFY(written.contains("<th width=100 align=\"center\">案例二</td></tr>"));
        QVERIFY(!written.contains("案例一"));
        QVERIFY(!written.contains("w0"));
        QVERIFY(!written.contains("L)"));  // three rows: slot 2 has three legs
        QCOMPARE(form->Slots[0].LegCountText, QString("0"));
    }

    // The form is hidden and then shown modally twice. Each time, a queued close() runs inside the
    // real modal loop and ends it. The file box, tick, slot values and report name survive both
    // showings.
    void closedAndShownAgain_keepsFilesTicksSlotsAndReport() {
        Browse(2, CopyAs("cmp_case_3.ROF", "b.ROF"));
        Tick(form->chk_tc);
        QTest::mouseClick(form->btn_compare, Qt::LeftButton);
        const QString report = form->ReportFileName;
        form->Hide();
        for (int showing = 0; showing < 2; ++showing) {
            // The real modal showing, ended by the close box.
            dialogs->expectModal([this](const vcl::DialogRequest& r) {
                QTimer::singleShot(0, form, [this] { form->close(); });
                return r.showReal(r);
            });
            form->ShowModal();
            QVERIFY(!form->isVisible());
            QCOMPARE(QFileInfo(form->edt_File2->Text()).fileName(), QString("b.ROF"));
            QVERIFY(form->chk_tc->Checked());
            QCOMPARE(form->Slots[1].RoundaboutResults[0], QString("1620"));
            QCOMPARE(form->ReportFileName, report);
        }
    }

    // The print dialog appears whether or not a report is shown, and cancelling it ends the test.
    void print_sendsThePrintCommandWhateverIsShown() {
        rbtest::ExpectedDialog print;
        print.kind = DialogKind::Print;
        print.answer.result = IDCANCEL;
        dialogs->expect(print);
        QTest::mouseClick(form->btn_Print, Qt::LeftButton);
    }
};

RB_GUI_TEST_MAIN(TestCompareWindow)
#include "test_compare_window.moc"
