// The About box (texts and pictures of both editions, the web address that
// opens in the desktop's browser and leaves the box open, the ways to close
// it) and the frame's comparison command, which exists in roundabout only
// and shows the comparison window modally.
#include "core/edition.h"
#include "frame/aboutform.h"
#include "frame/compare_command.h"
#include "frame/main_form.h"
#include "frame/program.h"
#include "frame/sttform.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/dialogs.h"
#include "vcl/display.h"
#include "vcl/shell.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <memory>

using namespace frame;
using namespace vcl;

// Drives the About box and the comparison command through a real TApplication. Modal showings go
// to rbtest::ScriptedDialogs, URL opening and display modes go through hooks set in init, and
// cleanup tears every window down.
class TestFrameAboutCompare : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;
    // Each modal showing is handled by an expectation queued here; cleanup fails the test unless
    // verify() passes, printing the report.
    std::unique_ptr<rbtest::ScriptedDialogs> dialogs;
    // Its caught list must be empty at cleanup.
    std::unique_ptr<rbtest::ModalWatchdog> watchdog;
    // QPointer turns null when the window is destroyed elsewhere, so cleanup's delete of an
    // already destroyed window does nothing.
    QPointer<TMainForm> frame;
    QPointer<TAboutBox> about;
    // URLs the openUrl hook received, in order.
    QList<QUrl> opened;

    void MakeFrame() {
        frame = new TMainForm(app.get());
        // The frame becomes the application's main form, where later code finds it.
        app->MainForm = frame;
    }
    // The About picture is looked for in the working folder; tests copy it there and cleanup
    // removes it.
    static QString PictureInWorkDir() { return QDir(rbtest::workDir()).filePath("about.jpg"); }
    // The box shown for real, `drive` running inside its modal showing.
    void ExpectAbout(std::function<void(TAboutBox*)> drive, int* result) {
        // Runs when ShowModal reaches the scripted dialogs. It posts drive to run once the box is
        // active, then shows the box for real so that the event loop delivers clicks and keys. If
        // drive leaves no modal result, the box is closed so the showing ends instead of waiting.
        // The result is passed out through the pointer.
        dialogs->expectModal([drive, result](const DialogRequest& r) {
            auto* box = static_cast<TAboutBox*>(r.form);
            QTimer::singleShot(0, box, [box, drive] {
                // Mouse and key events only reach an active window; if the box never becomes
                // active, drive is skipped and the box is just closed.
                if (QTest::qWaitForWindowActive(box, rbtest::kEventWaitMs)) drive(box);
                if (box->ModalResult() == mrNone) box->Close();
            });
            const DialogAnswer a = r.showReal(r);
            *result = a.result;
            return a;
        });
    }

private slots:
    void init() {
        // Each test starts in roundabout with a fresh application. openUrl records the URL and
        // reports success without a browser, and the display reports 1024x768 and accepts any mode
        // change.
        core::setEdition(core::EditionId::Roundabout);
        app = std::make_unique<TApplication>();
        dialogs = std::make_unique<rbtest::ScriptedDialogs>();
        watchdog = std::make_unique<rbtest::ModalWatchdog>();
        opened.clear();
        ShellHooks hooks;
        hooks.openUrl = [this](const QUrl& url) {
            opened << url;
            return true;
        };
        SetShellHooks(hooks);
        DisplayHooks display;
        display.currentMode = [] { return QSize(1024, 768); };
        display.changeMode = [](int, int) { return true; };
        SetDisplayHooks(display);
    }
    void cleanup() {
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        QVERIFY2(watchdog->caught.isEmpty(), qPrintable(watchdog->caught.join(", ")));
        // Windows first, then posted deferred deletes, then the application. QPointers already
        // null and a null CompareForm make those deletes do nothing.
        delete about;
        delete CompareForm;
        delete frame;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
        dialogs.reset();
        SetShellHooks({});
        SetDisplayHooks({});
        SetCompareFormFactory(nullptr);
        // SetUpApplication is run under Velmore so Qt's standard texts return to English for later
        // tests; the default edition is set again afterwards.
        core::setEdition(core::EditionId::Velmore);
        SetUpApplication();  // Qt's own texts back to English
        QFile::remove(PictureInWorkDir());
        core::setEdition(core::EditionId::Roundabout);
    }

    void about_textsAndPicture_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("update");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("commentsWidth");
        // For each edition: the update group's caption, the memo's lines (Velmore's end with an
        // empty line) and the smallest width the web address label may have.
        QTest::newRow("roundabout") << int(core::EditionId::Roundabout) << "更新記錄"
                                    << QStringList{"2007/12/18 Tavrin2006 - 第3版版面更新",
                                                   "2008/05/30 新增路口數設定至7"}
                                    << 185;
        QTest::newRow("velmore") << int(core::EditionId::Velmore) << "Update Record"
                                 << QStringList{"2007/12/18 Tavrin2006 - English Version",
                                                "2008/05/30 Add IC # Setting to 7", ""}
                                 << 177;
    }
    void about_textsAndPicture() {
        QFETCH(int, edition);
        QFETCH(QString, update);
        QFETCH(QStringList, lines);
        QFETCH(int, commentsWidth);
        core::setEdition(core::EditionId(edition));
        // The test program's folder has no picture, so it is copied into the working folder;
        // QFile::copy fails if a copy is already there.
        QVERIFY(QFile::copy(rbtest::buildDataDir() + "/about.jpg", PictureInWorkDir()));
        about = new TAboutBox(app.get());
        // Creating the box sets the global AboutBox.
        QCOMPARE(AboutBox, about.data());
        QCOMPARE(about->Caption(), QString("About"));
        QCOMPARE(about->ClientWidth(), 499);
        QCOMPARE(about->ClientHeight(), 275);
        QCOMPARE(about->OKButton->Caption(), QString("OK"));
        QCOMPARE(about->OKButton->ModalResult, int(mrOk));
        QCOMPARE(about->ProductName->Caption(), QString("Harnfeld"));
        QCOMPARE(about->Version->Caption(), QString("Ovanta"));
        QCOMPARE(about->Comments->Caption(), core::tx("about.webAddress"));
        QVERIFY(about->Comments->Caption().startsWith("https://"));
        QVERIFY(about->Comments->font().underline());
        QCOMPARE(about->Comments->cursor().shape(), Qt::PointingHandCursor);
        // The whole address on one line inside the label (it reached
        // "https://" only, wrapped in its design width): at least the design
        // size at its design place, and no wider than the panel.
        const QLabel* comments = about->Comments;
        // The label keeps its design position but may grow, as long as it still ends inside
        // Panel1.
        QCOMPARE(comments->pos(), QPoint(88, 64));
        QVERIFY(comments->width() >= commentsWidth);
        QVERIFY(comments->geometry().right() < about->Panel1->width());
        const QFontMetrics fm(comments->font());
        // With word wrap on, the text must fit the label's contents rect, and its height for the
        // current width must be a single line, which shows the address did not wrap.
        const QRect needed = fm.boundingRect(comments->contentsRect(), int(comments->alignment()) | Qt::TextWordWrap,
                                             comments->text());
        QVERIFY2(fm.horizontalAdvance(comments->text()) <= comments->contentsRect().width(),
                 qPrintable(QString("%1 px in %2").arg(fm.horizontalAdvance(comments->text())).arg(comments->width())));
        QVERIFY2(needed.height() <= comments->contentsRect().height(), qPrintable(QString::number(needed.height())));
        QCOMPARE(comments->heightForWidth(comments->width()), fm.height());
        QCOMPARE(about->gbox_update->Caption(), update);
        QCOMPARE(about->Memo_update->Lines(), lines);
        QVERIFY(about->Memo_update->ReadOnly());
        QCOMPARE(about->Memo_update->ScrollBars(), ssVertical);
        QCOMPARE(about->Memo_update->Color(), RGB(234, 234, 234));
        QCOMPARE(about->Memo_update->FontColor(), TColor(12615680));
        QVERIFY(about->Memo_update->FontBold());
        // The picture from the working folder (the test's program folder has none).
        QCOMPARE(TAboutBox::PicturePath(), QFileInfo(PictureInWorkDir()).absoluteFilePath());
        QVERIFY(!about->ProgramIcon->Picture()->Empty());
        QCOMPARE(about->ProgramIcon->Picture()->Width(), 120);
        QVERIFY(about->ProgramIcon->Stretch());
        // The picture is drawn stretched into a 60x57 rectangle at 16,16, smaller than its
        // 120-pixel width.
        QCOMPARE(QRect(about->ProgramIcon->Left(), about->ProgramIcon->Top(), about->ProgramIcon->Width(),
                       about->ProgramIcon->Height()),
                 QRect(16, 16, 60, 57));
    }

    void about_withoutItsPicture_stillShowsItsTexts() {
        // Relies on cleanup having removed the copy made by the earlier test.
        QVERIFY(!QFile::exists(PictureInWorkDir()));
        about = new TAboutBox(app.get());
        // Without the file the path is empty, the image stays empty, and no dialog is raised.
        QVERIFY(TAboutBox::PicturePath().isEmpty());
        QVERIFY(about->ProgramIcon->Picture()->Empty());
        QCOMPARE(about->ProductName->Caption(), QString("Harnfeld"));
        QVERIFY(dialogs->seen.isEmpty());  // no message about the missing picture
    }

    void about_webAddressOpensAndTheBoxStaysOpen() {
        about = new TAboutBox(app.get());
        int result = -1;
        // Clicks the address twice, first with the recording hook and then with one that reports
        // failure. The box stays visible either way, and OK then ends the showing with mrOk.
        ExpectAbout(
            [this](TAboutBox* box) {
                QTest::mouseClick(box->Comments, Qt::LeftButton);
                QCOMPARE(opened, QList<QUrl>{QUrl(core::tx("about.webAddress"))});
                QVERIFY(box->isVisible());
                // A desktop without a browser: nothing shown, still open.
                SetShellHooks({});
                ShellHooks failing;
                failing.openUrl = [](const QUrl&) { return false; };
                SetShellHooks(failing);
                QTest::mouseClick(box->Comments, Qt::LeftButton);
                QVERIFY(box->isVisible());
                QTest::mouseClick(box->OKButton, Qt::LeftButton);
            },
            &result);
        // ShowModal returns the same result the scripted handler saw, and the box is hidden
        // afterwards.
        QCOMPARE(about->ShowModal(), int(mrOk));
        QCOMPARE(result, int(mrOk));
        QVERIFY(about->isHidden());
    }

    void about_shownForTheAnalysisWindowsHelpMenu() {
        MakeFrame();
        analysis::AnalysisFrame* asked = frame;
        // Called through the frame's analysis interface; while AboutBox is null, nothing reaches
        // the dialogs.
        asked->ShowAboutBox();  // no box made yet: nothing shown
        QVERIFY(dialogs->seen.isEmpty());
        about = new TAboutBox(app.get());
        // Answered without showing the box; the recorded request names the form and its caption.
        dialogs->expectModal([](const DialogRequest&) {
            DialogAnswer a;
            a.result = mrOk;
            return a;
        });
        asked->ShowAboutBox();
        QCOMPARE(dialogs->seen.size(), 1);
        QCOMPARE(dialogs->seen.first().form, static_cast<TForm*>(about.data()));
        QCOMPARE(dialogs->seen.first().caption, QString("About"));
    }

    void about_waysToClose_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("result");
        // Return presses the OK button, giving mrOk; closing the window gives mrCancel.
        QTest::newRow("Enter") << "enter" << int(mrOk);
        QTest::newRow("close box") << "close" << int(mrCancel);
    }
    void about_waysToClose() {
        QFETCH(QString, way);
        QFETCH(int, result);
        about = new TAboutBox(app.get());
        // Shown as often as asked.
        for (int round = 0; round < 2; ++round) {
            int got = -1;
            ExpectAbout(
                [way](TAboutBox* box) {
                    if (way == "enter") QTest::keyClick(box, Qt::Key_Return);
                    else box->close();
                },
                &got);
            QCOMPARE(about->ShowModal(), result);
            QVERIFY(about->isHidden());
        }
    }

    void compare_roundaboutShowsTheWindowModally() {
        MakeFrame();
        // CreateCompareForm builds its window through this factory and records it in CompareForm.
        SetCompareFormFactory([](TComponent* owner) -> TForm* {
            auto* f = new TForm(owner);
            f->SetCaption("案例比較");
            return f;
        });
        TForm* made = CreateCompareForm(app.get());
        QVERIFY(made);
        QCOMPARE(CompareForm, made);
        // The menu item sits after the history, before the separator above Exit.
        const QList<QAction*> items = frame->FileMenu->SubMenu()->actions();
        // The Compare action must sit right after the tenth history entry and right before
        // File_line3.
        const int compareAt = int(items.indexOf(frame->Compare->Action()));
        QVERIFY(compareAt > 0);
        QCOMPARE(items[compareAt - 1], frame->File_history[9]->Action());
        QCOMPARE(items[compareAt + 1], frame->File_line3->Action());
        QCOMPARE(frame->Compare->Caption(), QString("案例比較"));
        for (int round = 0; round < 2; ++round) {
            // Each click's showing is answered mrCancel without displaying anything, and each
            // showing must name the same window.
            dialogs->expectModal([](const DialogRequest&) {
                DialogAnswer a;
                a.result = mrCancel;
                return a;
            });
            frame->Compare->Click();
            QCOMPARE(dialogs->seen.size(), round + 1);
            QCOMPARE(dialogs->seen.last().form, made);
        }
        // The window lives on between showings.
        QCOMPARE(CompareForm, made);
        // Deleting the window clears CompareForm; the click below must then not reach the scripted
        // dialogs.
        delete made;
        QVERIFY(!CompareForm);
        frame->CompareClick(frame->Compare);  // nothing to show, nothing shown
    }

    void entryPoint_createsTheWindowsInOrder_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("comparison");
        QTest::newRow("roundabout") << int(core::EditionId::Roundabout) << true;
        QTest::newRow("velmore") << int(core::EditionId::Velmore) << false;
    }
    void entryPoint_createsTheWindowsInOrder() {
        QFETCH(int, edition);
        QFETCH(bool, comparison);
        core::setEdition(core::EditionId(edition));
        bool othersFirst = false;
        SetCompareFormFactory([&othersFirst](TComponent* owner) -> TForm* {
            // Records whether the main form, About box and start form already exist when the
            // comparison window is made.
            othersFirst = MainForm && AboutBox && StartForm;
            return new TForm(owner);
        });
        // CreateProgramWindows returns the frame it made the application's main form.
        frame = CreateProgramWindows(*app);
        about = AboutBox;
        QPointer<TStartForm> start = StartForm;
        QCOMPARE(app->MainForm, static_cast<TForm*>(frame.data()));
        QVERIFY(about && start);
        // All owned by the application, in the order they were made.
        QCOMPARE(app->ComponentCount(), comparison ? 4 : 3);
        QCOMPARE(app->Components(0), static_cast<TComponent*>(frame.data()));
        QCOMPARE(app->Components(1), static_cast<TComponent*>(about.data()));
        QCOMPARE(app->Components(2), static_cast<TComponent*>(start.data()));
        QCOMPARE(CompareForm != nullptr, comparison);
        QCOMPARE(othersFirst, comparison);
        if (comparison) QCOMPARE(app->Components(3), static_cast<TComponent*>(CompareForm));
        // Nothing is shown before the frame is.
        QVERIFY(about->isHidden() && start->isHidden());
        delete start;
    }

    void entryPoint_messageBoxButtonsInTheEditionsLanguage_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("roundabout") << int(core::EditionId::Roundabout) << "是(&Y)" << "否(&N)";
        QTest::newRow("velmore") << int(core::EditionId::Velmore) << "&Yes" << "&No";
    }
    void entryPoint_messageBoxButtonsInTheEditionsLanguage() {
        QFETCH(int, edition);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        core::setEdition(core::EditionId(edition));
        // Sets Qt's standard texts for the current edition, which the message box buttons then
        // show.
        QVERIFY(SetUpApplication());
        // The real box of the layer, read while it is up and answered No.
        QString shownYes, shownNo;
        rbtest::ExpectedDialog question;
        question.caption = "Harnfeld ROUNDABOUT";
        // The real message box is shown. A posted callback waits until it is the active modal
        // widget, reads the Yes and No captions and clicks No, so ShowMessageBox returns IDNO.
        question.act = [&](const DialogRequest& r) {
            QTimer::singleShot(0, [&] {
                QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()),
                                         rbtest::kEventWaitMs);
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                shownYes = box->button(QMessageBox::Yes)->text();
                shownNo = box->button(QMessageBox::No)->text();
                box->button(QMessageBox::No)->click();
            });
            return r.showReal(r);
        };
        dialogs->expect(question);
        QCOMPARE(ShowMessageBox("?", "Harnfeld ROUNDABOUT", MB_YESNOCANCEL), int(IDNO));
        QCOMPARE(shownYes, yes);
        QCOMPARE(shownNo, no);
    }

    void compare_velmoreHasNone() {
        // In Velmore the factory is never called, CreateCompareForm returns null, the File menu
        // lacks the Compare action and a click shows nothing.
        core::setEdition(core::EditionId::Velmore);
        MakeFrame();
        int made = 0;
        SetCompareFormFactory([&made](TComponent* owner) -> TForm* {
            ++made;
            return new TForm(owner);
        });
        QVERIFY(!CreateCompareForm(app.get()));
        QCOMPARE(made, 0);
        QVERIFY(!CompareForm);
        QVERIFY(!frame->FileMenu->SubMenu()->actions().contains(frame->Compare->Action()));
        frame->CompareClick(frame->Compare);
        QVERIFY(dialogs->seen.isEmpty());
    }
};

RB_GUI_TEST_MAIN(TestFrameAboutCompare)
#include "test_frame_about_compare.moc"
