// The start dialog: its design in both editions, the frame's first paint
// that offers it once, and every way through it (new project, open with a
// chosen, cancelled or refused file, double click, Cancel, Esc, close box),
// each with the dialog shown for real and driven from inside its modal
// showing, the file dialogs and messages scripted.
#include "analysis/chiform.h"
#include "core/edition.h"
#include "frame/main_form.h"
#include "frame/sttform.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/display.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <memory>

using analysis::TChiForm;
using namespace frame;
using namespace vcl;

// Each test builds a fresh application in init and its frame and start form in MakeWindows. The
// dialog answers are scripted, and the frame's paint handler is called directly. cleanup then
// checks that the scripted dialogs verify, that the helper never had to close the dialog itself,
// and that the watchdog caught nothing.
class TestFrameStartDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;
    // Holds the expected modal, file and message dialogs; cleanup fails with report() as its
    // message when verify() does not pass.
    std::unique_ptr<rbtest::ScriptedDialogs> dialogs;
    // Its caught list must be empty at cleanup; the caught entries are joined with commas into the
    // failure message.
    std::unique_ptr<rbtest::ModalWatchdog> watchdog;
    // Held as QPointer so that, if the form is destroyed elsewhere first, cleanup deletes a null
    // pointer, which does nothing.
    QPointer<TMainForm> frame;
    QPointer<TStartForm> start;
    // Set when drive returns while ModalResult is still mrNone, so the helper closed the dialog on
    // the test's behalf; cleanup fails the test when it is set.
    bool leftOpen = false;

    // The frame is created and made the application's MainForm before the start form exists;
    // design checks that the global StartForm then points at this start form.
    void MakeWindows() {
        frame = new TMainForm(app.get());
        app->MainForm = frame;
        start = new TStartForm(app.get());
    }
    // Counts only MDI children that have a sub-window which is not hidden; a child whose
    // sub-window is hidden does not count, so two children with one hidden give 1.
    int Children() const {
        int n = 0;
        for (int i = 0; i < frame->MDIChildCount(); ++i)
            if (TForm* f = frame->MDIChildren(i); f->SubWindow() && !f->SubWindow()->isHidden()) ++n;
        return n;
    }
    // The dialog is shown for real and `drive` runs inside its modal
    // showing; the dialog must be closed when drive returns.
    void ExpectStartDialog(std::function<void(TStartForm*)> drive) {
        // The handler runs when the next modal showing is requested and returns whatever the real
        // showing answers.
        dialogs->expectModal([this, drive](const DialogRequest& r) {
            auto* form = static_cast<TStartForm*>(r.form);
            // Queued with zero delay so it runs from inside the modal event loop that showReal
            // starts; with the form as context it is dropped if the form is destroyed first.
            QTimer::singleShot(0, form, [this, form, drive] {
                // Drive only once the dialog is active, so that clicks and keys reach it; when
                // activation times out, drive is skipped but the close below still ends the
                // showing.
                if (QTest::qWaitForWindowActive(form, rbtest::kEventWaitMs)) drive(form);
                else qWarning("the start dialog never became active");
                // Closing ends the modal showing once this returns to it.
                if (form->ModalResult() == mrNone) {
                    leftOpen = true;
                    form->Close();
                }
            });
            // Shows the form for real and blocks until the queued lambda above, or drive, ends the
            // showing.
            return r.showReal(r);
        });
    }
    // Any earlier copy is removed first, because QFile::copy does not overwrite an existing file;
    // the path is returned whether or not the copy succeeded.
    static QString CopyProject(const QString& as) {
        const QString path = QDir(rbtest::workDir()).filePath(as);
        QFile::remove(path);
        QFile::copy(rbtest::fixtureDir() + "/pf_roundabout_4.ROF", path);
        return path;
    }
    // Clicks at the widget's centre, which is where QTest puts a click when no point is given.
    static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // A radio button answers a click on its circle or its text only.
    static void Click(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2)); }
    // Double-clicks the centre of the row's rectangle in viewport coordinates, because a list view
    // takes its mouse input through its viewport.
    static void DoubleClickItem(TListBox* list, int row) {
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }

private slots:
    // Runs once before all tests, so every test sees the shipped data.
    void initTestCase() { rbtest::copyShippedData(); }
    // Every test starts in the Roundabout edition with new application, dialog and watchdog
    // objects. The display hooks report a 1024x768 mode and report every mode change as
    // successful.
    void init() {
        core::setEdition(core::EditionId::Roundabout);
        app = std::make_unique<TApplication>();
        dialogs = std::make_unique<rbtest::ScriptedDialogs>();
        watchdog = std::make_unique<rbtest::ModalWatchdog>();
        leftOpen = false;
        DisplayHooks hooks;
        hooks.currentMode = [] { return QSize(1024, 768); };
        hooks.changeMode = [](int, int) { return true; };
        SetDisplayHooks(hooks);
    }
    // The checks run before anything is deleted, so a failing test still reports what was
    // scripted. The start form is deleted before the frame, posted deferred deletes are flushed
    // before the application goes, and the hooks and edition are reset for the next test.
    void cleanup() {
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        QVERIFY2(!leftOpen, "the start dialog was left open");
        QVERIFY2(watchdog->caught.isEmpty(), qPrintable(watchdog->caught.join(", ")));
        delete start;
        delete frame;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
        dialogs.reset();
        SetDisplayHooks({});
        core::setEdition(core::EditionId::Roundabout);
    }

    // One row per edition: the list and button texts differ, and the buttons sit 192 pixels down
    // in Roundabout but 190 in Velmore.
    void design_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("listItem");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<int>("buttonTop");
        QTest::newRow("roundabout") << int(core::EditionId::Roundabout) << QStringList{"開啟新專案", "開啟舊專案"}
                                    << "瀏覽檔案..." << "確定" << "放棄" << 192;
        QTest::newRow("velmore") << int(core::EditionId::Velmore)
                                 << QStringList{"Creative New Project", "Open Project"} << "File..." << "OK"
                                 << "Cancel" << 190;
    }
    // Only builds the forms and reads the designed properties and geometry; nothing is shown.
    void design() {
        QFETCH(int, edition);
        QFETCH(QStringList, items);
        QFETCH(QString, listItem);
        QFETCH(QString, ok);
        QFETCH(QString, cancel);
        QFETCH(int, buttonTop);
        core::setEdition(core::EditionId(edition));
        MakeWindows();
        QCOMPARE(start->Caption(), QString("Ovanta"));
        QCOMPARE(start->ClientWidth(), 368);
        QCOMPARE(start->ClientHeight(), 220);
        QVERIFY(start->ShowHint());
        QCOMPARE(start->Choice, 0);
        QCOMPARE(start->radgro_open->Caption(), QString());
        QCOMPARE(start->radgro_open->Items(), items);
        QCOMPARE(start->radgro_open->ItemIndex(), 0);
        QCOMPARE(start->lit_files->Items(), QStringList{listItem});
        QVERIFY(!start->lit_files->Enabled());
        QCOMPARE(start->lit_files->FontColor(), RGB(128, 0, 0));
        QCOMPARE(start->bbtn_ok->Caption(), ok);
        QVERIFY(!start->bbtn_ok->Glyph().isNull());
        QCOMPARE(start->bbtn_ok->NumGlyphs(), 2);
        QCOMPARE(start->bbtn_cancel->Caption(), cancel);
        QCOMPARE(start->bbtn_cancel->Kind(), bkCancel);
        QVERIFY(start->bbtn_cancel->Cancel());
        // Geometry is compared as left, top, width and height in one rectangle, so a single
        // comparison covers position and size.
        QCOMPARE(QRect(start->radgro_open->Left(), start->radgro_open->Top(), start->radgro_open->Width(),
                       start->radgro_open->Height()),
                 QRect(8, 8, 353, 105));
        QCOMPARE(QRect(start->lit_files->Left(), start->lit_files->Top(), start->lit_files->Width(),
                       start->lit_files->Height()),
                 QRect(8, 120, 353, 65));
        QCOMPARE(QRect(start->bbtn_ok->Left(), start->bbtn_ok->Top(), start->bbtn_ok->Width(),
                       start->bbtn_ok->Height()),
                 QRect(200, buttonTop, 75, 25));
        QCOMPARE(QRect(start->bbtn_cancel->Left(), start->bbtn_cancel->Top(), start->bbtn_cancel->Width(),
                       start->bbtn_cancel->Height()),
                 QRect(288, buttonTop, 75, 25));
        // The start form registers itself in the global StartForm when it is constructed.
        QCOMPARE(StartForm, start.data());
    }

    // The modal showing is answered with mrCancel without showing anything, so the count records
    // only how often the frame asked for the dialog.
    void firstPaint_showsTheDialogOnce() {
        MakeWindows();
        int shown = 0;
        TForm* shownForm = nullptr;
        dialogs->expectModal([&shown, &shownForm](const DialogRequest& r) {
            ++shown;
            shownForm = r.form;
            DialogAnswer a;
            a.result = mrCancel;
            return a;
        });
        // The flag starts false and is set once the first paint has offered the dialog.
        QVERIFY(!frame->StartShown);
        frame->resize(800, 600);
        frame->Show();
        QVERIFY(QTest::qWaitForWindowExposed(frame, rbtest::kEventWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(frame->StartShown, rbtest::kEventWaitMs);
        QCOMPARE(shown, 1);
        QCOMPARE(shownForm, static_cast<TForm*>(start.data()));
        QCOMPARE(dialogs->seen.first().caption, QString("Ovanta"));
        // Resizing, covering and repainting the frame: no second showing,
        // each time once the frame's paint handler has run.
        auto paints = std::make_shared<int>(0);
        // Wraps the frame's own paint handler, keeping a copy of it, so that paints are counted
        // while the frame still paints as before.
        frame->OnPaint = [paints, paint = frame->OnPaint](TObject* s) {
            ++*paints;
            paint(s);
        };
        // Each round waits until a new paint has been counted, so the final count of showings
        // covers paints that actually ran.
        for (int i = 0; i < 3; ++i) {
            const int painted = *paints;
            frame->resize(700 + 50 * i, 500 + 20 * i);
            frame->MdiArea()->viewport()->repaint();
            frame->repaint();
            QTRY_VERIFY_WITH_TIMEOUT(*paints > painted, rbtest::kEventWaitMs);
        }
        // Hiding and showing again causes a fresh expose and paint, which must still not offer the
        // dialog a second time.
        frame->hide();
        const int painted = *paints;
        frame->Show();
        QVERIFY(QTest::qWaitForWindowExposed(frame, rbtest::kEventWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(*paints > painted, rbtest::kEventWaitMs);
        QCOMPARE(shown, 1);
    }

    // With Choice left at 0 (new project), OK leads to one TChiForm named ROUNDABOUT1, and the
    // frame is not opening a file.
    void ok_withoutTouchingTheChoice_opensOneNewWindow() {
        MakeWindows();
        ExpectStartDialog([this](TStartForm* f) { Click(f->bbtn_ok); });
        frame->FormPaint(frame);
        QVERIFY(start->isHidden());
        QCOMPARE(Children(), 1);
        auto* w = dynamic_cast<TChiForm*>(frame->ActiveMDIChild());
        QVERIFY(w);
        QCOMPARE(w->Caption(), QString("ROUNDABOUT1"));
        QVERIFY(!frame->OpeningFile());
    }

    void openProject_cancelledFileDialog_bringsTheDialogBack() {
        MakeWindows();
        int fileDialogs = 0;
        // fileDialogs is incremented only after Click returns, so the count of 2 shows that both
        // scripted cancels came back to the dialog.
        ExpectStartDialog([this, &fileDialogs](TStartForm* f) {
            // Button 1 is the open-project choice. Choosing it enables the list, selects its
            // single item and moves focus into the list.
            Click(f->radgro_open->Button(1));
            QCOMPARE(f->Choice, 1);
            QVERIFY(f->lit_files->Enabled());
            QCOMPARE(f->lit_files->ItemIndex(), 0);
            QVERIFY(f->lit_files->hasFocus());
            for (int round = 0; round < 2; ++round) {
                // Each round scripts one open-file dialog answered with IDCANCEL; after it the
                // start dialog stays up with the choice unchanged and OpenedOk still 0.
                dialogs->expectFile(DialogKind::OpenFile, QString(), IDCANCEL);
                Click(f->bbtn_ok);
                ++fileDialogs;
                QVERIFY(f->isVisible());
                QCOMPARE(f->radgro_open->ItemIndex(), 1);
                QCOMPARE(f->Choice, 1);
                QCOMPARE(f->OpenedOk, 0);
            }
            Click(f->bbtn_cancel);
        });
        frame->FormPaint(frame);
        QCOMPARE(fileDialogs, 2);
        QCOMPARE(Children(), 0);
    }

    // The chosen file is not a project, so an error message with this caption and the wrong-type
    // text is expected, after which the dialog is still visible; Esc then leaves it.
    void openProject_wrongFileType_errorThenTheDialogAgain() {
        MakeWindows();
        const QString notAProject = QDir(rbtest::workDir()).filePath("notes.txt");
        ExpectStartDialog([this, notAProject](TStartForm* f) {
            Click(f->radgro_open->Button(1));
            dialogs->expectFile(DialogKind::OpenFile, notAProject);
            dialogs->expectMessage("錯誤訊息視窗", core::tx("projectCommands.wrongType"));
            Click(f->bbtn_ok);
            QVERIFY(f->isVisible());
            QTest::keyClick(f, Qt::Key_Escape);
        });
        frame->FormPaint(frame);
        QCOMPARE(Children(), 0);
    }

    void openProject_chosenFile_opensItAndCloses() {
        MakeWindows();
        // The name contains a space, and the new child's caption must be this full path.
        const QString path = CopyProject("four legs.ROF");
        ExpectStartDialog([this, path](TStartForm* f) {
            Click(f->radgro_open->Button(1));
            dialogs->expectFile(DialogKind::OpenFile, path);
            Click(f->bbtn_ok);
        });
        frame->FormPaint(frame);
        QVERIFY(start->isHidden());
        // OpenedOk becomes 1 only on this path; the other tests that open a project leave it at 0.
        QCOMPARE(start->OpenedOk, 1);
        QCOMPARE(Children(), 1);
        QCOMPARE(frame->ActiveMDIChild()->Caption(), path);
        QVERIFY(frame->OpeningFile());
    }

    // The file dialog throws instead of answering, and the message that reports it must appear
    // while the start dialog is still visible.
    void openProject_failingCommand_showsTheFailureWithTheDialogBack() {
        MakeWindows();
        bool visibleAtMessage = true;
        ExpectStartDialog([this, &visibleAtMessage](TStartForm* f) {
            Click(f->radgro_open->Button(1));
            // The file dialog itself fails: a hidden dialog would keep the
            // program in its modal showing with nothing to close it by.
            rbtest::ExpectedDialog failing;
            failing.kind = DialogKind::OpenFile;
            // The exception text is what the message must start with.
            failing.act = [](const DialogRequest&) -> DialogAnswer { throw std::runtime_error("disk gone"); };
            dialogs->expect(failing);
            rbtest::ExpectedDialog shown;
            shown.kind = DialogKind::Message;
            shown.act = [f, &visibleAtMessage](const DialogRequest& r) {
                // Written only if the message handler runs; it stays true otherwise, so it counts
                // as a check only together with cleanup's verify().
                visibleAtMessage = f->isVisible() && r.text.startsWith("disk gone");
                return DialogAnswer{};
            };
            dialogs->expect(shown);
            Click(f->bbtn_ok);
            QVERIFY(visibleAtMessage);
            QVERIFY(f->isVisible());
            Click(f->bbtn_cancel);
        });
        frame->FormPaint(frame);
        QCOMPARE(Children(), 0);
    }

    // Double-clicking the list item acts like OK with the open choice: a cancelled file dialog
    // leaves the start dialog up with no windows, and a chosen file opens and closes it.
    void doubleClick_opensLikeOk() {
        MakeWindows();
        const QString path = CopyProject("by double click.ROF");
        ExpectStartDialog([this, path](TStartForm* f) {
            Click(f->radgro_open->Button(1));
            dialogs->expectFile(DialogKind::OpenFile, QString(), IDCANCEL);
            DoubleClickItem(f->lit_files, 0);
            QVERIFY(f->isVisible());
            QCOMPARE(Children(), 0);
            dialogs->expectFile(DialogKind::OpenFile, path);
            DoubleClickItem(f->lit_files, 0);
        });
        frame->FormPaint(frame);
        QVERIFY(start->isHidden());
        QCOMPARE(Children(), 1);
    }

    // With Choice 0 the list is disabled, so a double click must not start any file dialog.
    void newSelected_listIsDisabled_doubleClickDoesNothing() {
        MakeWindows();
        ExpectStartDialog([this](TStartForm* f) {
            // Nothing scripted: a file dialog here would fail the test.
            DoubleClickItem(f->lit_files, 0);
            QCOMPARE(f->Choice, 0);
            // Back and forth: the list follows the choice.
            Click(f->radgro_open->Button(1));
            QVERIFY(f->lit_files->Enabled());
            // Going back to the new-project choice disables the list again and sets Choice back to
            // 0.
            Click(f->radgro_open->Button(0));
            QVERIFY(!f->lit_files->Enabled());
            QCOMPARE(f->Choice, 0);
            DoubleClickItem(f->lit_files, 0);
            QVERIFY(f->isVisible());
            Click(f->bbtn_cancel);
        });
        frame->FormPaint(frame);
        QCOMPARE(Children(), 0);
    }

    void waysOut_leaveTheFrameEmptyAndUsable_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel button") << "cancel";
        QTest::newRow("Esc key") << "escape";
        QTest::newRow("close box") << "close";
    }
    // Whichever way the dialog is left after the open choice is made, no window is opened and
    // start is hidden.
    void waysOut_leaveTheFrameEmptyAndUsable() {
        QFETCH(QString, way);
        MakeWindows();
        ExpectStartDialog([way](TStartForm* f) {
            Click(f->radgro_open->Button(1));  // a choice made, then dropped
            if (way == "cancel") Click(f->bbtn_cancel);
            else if (way == "escape") QTest::keyClick(f, Qt::Key_Escape);
            else f->close();
        });
        frame->FormPaint(frame);
        QVERIFY(start->isHidden());
        QCOMPARE(Children(), 0);
        // The frame goes on as usual.
        frame->FileNew(nullptr);
        QCOMPARE(Children(), 1);
    }

    void enterAtOnce_pressesTheFocusedButton_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("windows");
        QTest::newRow("roundabout: OK has the focus") << int(core::EditionId::Roundabout) << 1;
        QTest::newRow("velmore: Cancel has the focus") << int(core::EditionId::Velmore) << 0;
    }
    // Return is sent to whichever widget has focus when the dialog becomes active. In Roundabout
    // that is OK, which opens one new window; in Velmore it is Cancel, which opens none.
    void enterAtOnce_pressesTheFocusedButton() {
        QFETCH(int, edition);
        QFETCH(int, windows);
        core::setEdition(core::EditionId(edition));
        MakeWindows();
        const bool velmore = core::edition().isVelmore();
        ExpectStartDialog([velmore](TStartForm* f) {
            QWidget* focused = QApplication::focusWidget();
            QCOMPARE(focused, velmore ? static_cast<QWidget*>(f->bbtn_cancel) : static_cast<QWidget*>(f->bbtn_ok));
            QTest::keyClick(focused, Qt::Key_Return);
        });
        frame->FormPaint(frame);
        QCOMPARE(Children(), windows);
    }

    // Rows 2 and 3 put the threshold at 44 bytes: 44 'a' gives no hint and 45 gives one.
    void listHint_onlyForTextsLongerThan44Bytes_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hinted");
        const int r = int(core::EditionId::Roundabout), v = int(core::EditionId::Velmore);
        QTest::newRow("the one item") << r << "瀏覽檔案..." << false;
        QTest::newRow("44 ASCII bytes") << v << QString(44, 'a') << false;
        QTest::newRow("45 ASCII bytes") << v << QString(45, 'a') << true;
        // Big5 takes two bytes a character: 22 characters are 44 bytes.
        QTest::newRow("22 Chinese characters") << r << QString(22, QChar(0x5713)) << false;
        QTest::newRow("23 Chinese characters") << r << QString(23, QChar(0x5713)) << true;
    }
    // The start form is shown on its own, not modally, with one chosen text as its single enabled
    // and selected item.
    void listHint_onlyForTextsLongerThan44Bytes() {
        QFETCH(int, edition);
        QFETCH(QString, text);
        QFETCH(bool, hinted);
        core::setEdition(core::EditionId(edition));
        MakeWindows();
        start->lit_files->SetItems({text});
        start->lit_files->SetEnabled(true);
        start->lit_files->SetItemIndex(0);
        // Restores the designed client size so the list has its designed width while the hint is
        // worked out.
        start->SetClientSize(368, 220);
        start->Show();
        QVERIFY(QTest::qWaitForWindowExposed(start, rbtest::kEventWaitMs));
        // Two moves to different points inside the first row, so the list sees the pointer moving
        // over that item.
        QTest::mouseMove(start->lit_files->viewport(), QPoint(20, 5));
        QTest::mouseMove(start->lit_files->viewport(), QPoint(30, 6));
        // The hint must equal the full text when it is hinted and be empty otherwise.
        QTRY_COMPARE_WITH_TIMEOUT(start->lit_files->Hint(), hinted ? text : QString(), rbtest::kEventWaitMs);
        start->Hide();
    }

    void formShow_bringsTheListBackToItsOneItem() {
        MakeWindows();
        // These extra entries are added before the dialog is shown and must be gone by the time
        // drive runs.
        start->lit_files->AddItem("/home/user/old.ROF");
        start->lit_files->AddItem("/home/user/older.ROF");
        ExpectStartDialog([](TStartForm* f) {
            // Only the one browse item is left, so the list's contents are reset when the form is
            // shown.
            QCOMPARE(f->lit_files->Items(), QStringList{"瀏覽檔案..."});
            Click(f->bbtn_cancel);
        });
        frame->FormPaint(frame);
    }
};

RB_GUI_TEST_MAIN(TestFrameStartDialog)
#include "test_frame_startdialog.moc"
