// The project-data inputs driven with keys, focus changes and clicks: the
// modified mark and the report follow the boxes' modified flags, F1 opens
// the project-data help topic, a new date marks and rewrites, and a click
// switches the input method (roundabout) and sets the frame's Cut, Copy and
// Paste.
#include "analysis/checks_fixture.h"
#include "core/edition.h"
#include "vcl/datetimepicker.h"
#include "vcl/groupbox.h"
#include "vcl/htmlhelp.h"

#include <QClipboard>
#include <QGuiApplication>

using analysis::TChiForm;
using namespace vcl;

namespace {

// Returns the whole file, or an empty array when the file cannot be opened, so a missing report
// fails the later contains() check instead of stopping the test.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Matches the data row's text against each box's Name and returns the first box that matches. Any
// other text gives null, and the callers turn that into a failure with QVERIFY.
TEdit* Box(TChiForm* w, const QString& name) {
    for (TEdit* e : {w->edt_anaman, w->edt_compan, w->edt_jurisdict, w->edt_anatime, w->edt_FD, w->edt_OD,
                     w->edt_anayear, w->edt_prodescript})
        if (e->Name == name) return e;
    return nullptr;
}

// Adds one data row for each of the eight project-data boxes, named and valued by the box's Name.
// Box() looks the box up by that same text, so every data-driven test here runs once per box.
void AddBoxRows() {
    QTest::addColumn<QString>("box");
    for (const char* name : {"edt_anaman", "edt_compan", "edt_jurisdict", "edt_anatime", "edt_FD", "edt_OD",
                             "edt_anayear", "edt_prodescript"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

}  // namespace

// Every test gets a newly opened window in init(). In cleanup() the window is closed, and the
// scripted dialogs must all have been used exactly as expected.
class TestChiFormProjectData : public QObject {
    Q_OBJECT
    rbtest::ChecksFixture fx;
    std::unique_ptr<rbtest::ScriptedDialogs> dialogs;

private slots:
    void initTestCase() { fx.start(); }
    void cleanupTestCase() { fx.stop(); }
    // The edition is set before the window opens. Paste and Cut/Copy are reset to -1, the frame's
    // never-set value, so a test can tell a command that was left alone from one that was switched
    // off (0).
    void init() {
        core::setEdition(core::EditionId::Roundabout);
        dialogs = std::make_unique<rbtest::ScriptedDialogs>();
        QVERIFY(fx.openWindow());
        fx.frame->paste = fx.frame->cutCopy = -1;
    }
    // The window is closed before the dialogs are checked, so any dialog raised by closing still
    // counts. The edition is set back because the input-method test switches it.
    void cleanup() {
        fx.closeWindow();
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        dialogs.reset();
        core::setEdition(core::EditionId::Roundabout);
    }

    void firstKeyDoesNotMark_nextMarks_enterRewritesTheReport_data() { AddBoxRows(); }
    // The handler reads the box's modified flag before the key changes the text. So after 'z'
    // alone Tag is 0 and Save is still disabled, while "qw" finds the flag set. Return then
    // rewrites the report with the full text "zqw", and the window reports unsaved changes.
    void firstKeyDoesNotMark_nextMarks_enterRewritesTheReport() {
        QFETCH(QString, box);
        TChiForm* w = fx.window;
        TEdit* e = Box(w, box);
        QVERIFY(e);
        QVERIFY(fx.removeReport());
        QVERIFY(fx.focus(e));
        // The flag is read before the key changes the text.
        QTest::keyClick(e, Qt::Key_Z);
        QCOMPARE(w->Tag, 0);
        QCOMPARE(fx.frame->saveEnabled, 0);
        QTest::keyClicks(e, "qw");
        QCOMPARE(w->Tag, 1);
        QVERIFY(fx.frame->saveEnabled > 0);
        // Marking alone writes nothing: only Return, or leaving the box, writes the report.
        QVERIFY(!fx.reportWritten());
        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(fx.reportWritten());
        QCOMPARE(e->Text(), QString("zqw"));
        QVERIFY(ReadAll(w->ReportFileName).contains("zqw"));
        QVERIFY(w->HasUnsavedChanges());
        // Typing keys other than F1 never asks for help.
        QVERIFY(fx.help.isEmpty());
    }

    void unchangedBox_enterDoesNothing_F1OpensTheTopic_data() {
        AddBoxRows();
        QTest::newRow("DateTimePicker") << QString("DateTimePicker");
    }
    // Runs for each box and for the date picker. When nothing was changed, Return neither marks
    // nor writes. F1 makes exactly one HTML Help call with HH_HELP_CONTEXT and context 10011, on
    // the window's help file.
    void unchangedBox_enterDoesNothing_F1OpensTheTopic() {
        QFETCH(QString, box);
        TChiForm* w = fx.window;
        QWidget* target = box == "DateTimePicker" ? static_cast<QWidget*>(w->DateTimePicker) : Box(w, box);
        QVERIFY(target);
        QVERIFY(fx.removeReport());
        QVERIFY(fx.focus(target));
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(w->Tag, 0);
        QVERIFY(!fx.reportWritten());
        QTest::keyClick(target, Qt::Key_F1);
        QCOMPARE(fx.help.size(), 1);
        QCOMPARE(fx.help[0].command, unsigned(HH_HELP_CONTEXT));
        QCOMPARE(fx.help[0].data, 10011u);
        // In HTML Help, the text after '>' names the window of the help file that opens.
        QCOMPARE(fx.help[0].file, w->HelpFileName + ">Main");
        QVERIFY(w->HelpFileName.endsWith("//Tavrin2001Help.chm"));
        QCOMPARE(w->Tag, 0);
        // The picker starts on today's date. Neither Return nor F1 moves it.
        QCOMPARE(w->DateTimePicker->Date(), QDate::currentDate());
    }

    // Typing into edt_OD sets its modified flag. Moving the focus away then writes a report that
    // holds the typed text.
    void leavingAChangedBox_rewritesTheReport_eachTime() {
        TChiForm* w = fx.window;
        QVERIFY(fx.typeInto(w->edt_OD, "North Gate"));
        QVERIFY(fx.removeReport());
        // Leaving the box is enough to write the report. No Return key is involved.
        QVERIFY(fx.moveFocusTo(w->edt_anayear));
        QVERIFY(fx.reportWritten());
        QVERIFY(ReadAll(w->ReportFileName).contains("North Gate"));
        QCOMPARE(w->Tag, 1);
        // The flag stays set until a save: leaving again writes again.
        QVERIFY(fx.removeReport());
        QVERIFY(fx.focus(w->edt_OD));
        QVERIFY(fx.moveFocusTo(w->edt_anayear));
        QVERIFY(fx.reportWritten());
        // An unchanged box left writes nothing.
        QVERIFY(fx.removeReport());
        // This starts from edt_anayear, which was never typed into.
        QVERIFY(fx.moveFocusTo(w->edt_prodescript));
        QVERIFY(!fx.reportWritten());
    }

    // Key_Up steps the date by one unit. That marks the window (Tag 1), enables Save and rewrites
    // the report at once, yet HasUnsavedChanges stays false. A date change alone is therefore not
    // counted as an unsaved change.
    void newDate_marksAndRewrites_butLeavesNoMarkForTheCloseQuestion() {
        TChiForm* w = fx.window;
        QVERIFY(fx.removeReport());
        QVERIFY(fx.focus(w->DateTimePicker));
        const QDate before = w->DateTimePicker->Date();
        QTest::keyClick(w->DateTimePicker, Qt::Key_Up);
        QVERIFY(w->DateTimePicker->Date() != before);
        QCOMPARE(w->Tag, 1);
        QVERIFY(fx.frame->saveEnabled > 0);
        QVERIFY(fx.reportWritten());
        QVERIFY(!w->HasUnsavedChanges());
    }

    // In the Roundabout edition a click should switch to imChinese. In the Velmore edition the
    // mode should stay at imDontCare.
    void click_switchesTheInputMethod_inRoundaboutOnly_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("mode");
        QTest::newRow("roundabout") << int(core::EditionId::Roundabout) << int(imChinese);
        QTest::newRow("velmore") << int(core::EditionId::Velmore) << int(imDontCare);
    }
    // The edition is switched after init() has opened the window, so the same window is clicked
    // under either edition. The mode starts at imDontCare. The expected IME name is checked
    // without regard to the edition, so only the mode depends on it.
    void click_switchesTheInputMethod_inRoundaboutOnly() {
        QFETCH(int, edition);
        QFETCH(int, mode);
        core::setEdition(core::EditionId(edition));
        TChiForm* w = fx.window;
        QCOMPARE(int(w->edt_FD->ImeMode()), int(imDontCare));
        QTest::mouseClick(w->edt_FD, Qt::LeftButton);
        QCOMPARE(int(w->edt_FD->ImeMode()), mode);
        QCOMPARE(w->edt_FD->ImeName(), QString("中文 (繁體) - 新注音"));
    }

    // A click sets Paste from whether the clipboard holds text, and Cut/Copy from whether the box
    // has a selection.
    void click_setsCutCopyBySelection_andPasteByClipboard() {
        TChiForm* w = fx.window;
        QGuiApplication::clipboard()->setText("copied");
        w->edt_anaman->SetText("Jane Roe");
        QTest::mouseClick(w->edt_anaman, Qt::LeftButton);
        // The clipboard holds "copied" and the click leaves nothing selected, so the values are 1
        // and 0.
        QCOMPARE(fx.frame->paste, 1);
        QCOMPARE(fx.frame->cutCopy, 0);
        // Selecting with the keyboard changes nothing; the mouse button
        // coming up over the selection enables Cut and Copy.
        QVERIFY(fx.focus(w->edt_anaman));
        QTest::keyClick(w->edt_anaman, Qt::Key_Home);
        QTest::keyClick(w->edt_anaman, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(w->edt_anaman->SelText(), QString("Jane Roe"));
        QCOMPARE(fx.frame->cutCopy, 0);
        // A release alone runs the mouse-up handler. It finds the whole text still selected and
        // enables Cut and Copy.
        QTest::mouseRelease(w->edt_anaman, Qt::LeftButton);
        QCOMPARE(w->edt_anaman->SelText(), QString("Jane Roe"));
        QCOMPARE(fx.frame->cutCopy, 1);
        // With the clipboard emptied and the click collapsing the selection, both commands drop to
        // 0.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(w->edt_anaman, Qt::LeftButton);
        QCOMPARE(fx.frame->paste, 0);
        QCOMPARE(fx.frame->cutCopy, 0);
        // A box that cannot take the focus leaves the commands alone.
        fx.frame->paste = fx.frame->cutCopy = -1;
        // Disabling the panel disables its boxes as well. A disabled widget receives no mouse
        // events, so the handler is called directly below.
        w->panel_basdata->SetEnabled(false);
        w->edt_anamanMouseUp(w->edt_anaman, mbLeft, {}, 1, 1);
        // Both values are still the -1 reset just above, so the handler set neither one.
        QCOMPARE(fx.frame->paste, -1);
        QCOMPARE(fx.frame->cutCopy, -1);
    }
};

RB_GUI_TEST_MAIN(TestChiFormProjectData)
#include "test_chiform_projectdata.moc"
