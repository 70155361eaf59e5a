// The analysis window's life cycle inside the real frame: the loading thread
// that drives the frame's progress bar until the window's first paint, the
// command sets on activation, and the close protocol with its save question,
// with the dialogs scripted.
#include "analysis/chiform.h"
#include "analysis/loading_thread.h"
#include "core/edition.h"
#include "core/report_html.h"
#include "frame/main_form.h"
#include "support/frame_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/display.h"
#include "vcl/edit.h"
#include "vcl/speedbutton.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>

using analysis::TChiForm;
using namespace frame;
using namespace vcl;

class TestChiFormLifecycle : public QObject, public rbtest::FrameFixture {
    Q_OBJECT

    void MakeFrame() {
        newFrame();
        frame->Show();
    }
    // A window as the frame's New command makes it, shown and active.
    TChiForm* NewWindow() {
        frame->FileNew(nullptr);
        return dynamic_cast<TChiForm*>(frame->ActiveMDIChild());
    }
    // Stops a loading thread no paint has stopped, and lets it free itself.
    static void StopThread() {
        if (analysis::TMyThread* t = analysis::LoadingThread) {
            analysis::StopLoadingThread();
            t->WaitFor();
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QByteArray ReadAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Closes a window through the frame's protocol as the frame does when it
    // closes: every open child counts as a refusal until it really closes.
    static bool RequestClose(TMainForm* f, TChiForm* w) {
        f->CloseRefusals = 1;
        const bool closed = w->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    }

private slots:
    void initTestCase() { rbtest::copyShippedData(); }
    void init() { startFrameTest(); }
    void cleanup() {
        StopThread();
        endFrameTest();
        core::SetReportClock({});
    }

    void loadingThread_stepsTheBar_untilTheFirstPaintStopsIt_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("roundabout") << int(core::EditionId::Roundabout) << QString("載入中...");
        QTest::newRow("velmore") << int(core::EditionId::Velmore) << QString("LOADING...");
    }
    void loadingThread_stepsTheBar_untilTheFirstPaintStopsIt() {
        QFETCH(int, edition);
        QFETCH(QString, prompt);
        core::setEdition(core::EditionId(edition));
        MakeFrame();
        QList<int> positions;
        connect(frame->StatusProgress, &QProgressBar::valueChanged, this, [&](int v) { positions << v; });
        // Not shown yet: nothing paints it, so its thread goes on stepping.
        auto* w = new TChiForm(app.get());
        QVERIFY(analysis::LoadingThread);
        QVERIFY(QTest::qWaitFor([&] { return frame->StatusProgress->Position() >= 2; }, rbtest::kEventWaitMs));
        QCOMPARE(frame->StatusLine->PanelText(1), prompt);
        QVERIFY(analysis::LoadingThread);
        QCOMPARE(positions.mid(0, 2), (QList<int>{1, 2}));

        // The first paint: the bar runs to its end, goes back to 0 and the
        // prompt goes.
        auto ended = std::make_shared<bool>(false);  // the thread's loop has returned
        analysis::LoadingThread->OnTerminate = [ended](TObject*) { *ended = true; };
        auto paints = std::make_shared<int>(0);
        w->OnPaint = [paints, paint = w->OnPaint](TObject* s) {
            ++*paints;
            paint(s);
        };
        w->Show();
        QVERIFY(QTest::qWaitFor([&] { return !analysis::LoadingThread; }, rbtest::kEventWaitMs));
        QCOMPARE(frame->StatusProgress->Position(), 0);
        QCOMPARE(frame->StatusLine->PanelText(1), QString());
        QVERIFY(positions.size() >= 3);
        QCOMPARE(positions.last(), 0);
        QCOMPARE(positions.at(positions.size() - 2), frame->StatusProgress->Max());
        // Steps of the bar in between are one apart, never past the end.
        for (int i = 1; i < positions.size() - 1; ++i) QCOMPARE(positions[i], positions[i - 1] + 1);

        // The stopped thread steps no more once it has ended, and a later
        // paint changes nothing.
        positions.clear();
        const int painted = *paints;
        w->repaint();
        QVERIFY(QTest::qWaitFor([&] { return *ended && *paints > painted; }, rbtest::kEventWaitMs));
        QVERIFY(positions.isEmpty());
        QCOMPARE(frame->StatusLine->PanelText(1), QString());
    }

    void newWindow_theBarComesBackOnceTheWindowIsUp() {
        MakeFrame();
        QVERIFY(NewWindow());
        QVERIFY(QTest::qWaitFor([&] { return !analysis::LoadingThread; }, rbtest::kEventWaitMs));
        QVERIFY(QTest::qWaitFor([&] { return frame->StatusProgress->Position() == 0; }, rbtest::kEventWaitMs));
        QCOMPARE(frame->StatusLine->PanelText(1), QString());
    }

    void secondWindow_takesTheLoadingThreadOver() {
        MakeFrame();
        new TChiForm(app.get());
        analysis::TMyThread* first = analysis::LoadingThread;
        QVERIFY(first);
        new TChiForm(app.get());
        QVERIFY(analysis::LoadingThread && analysis::LoadingThread != first);
        // The first thread was told to stop: it does not run on unseen.
        QVERIFY(first->Terminated());
    }

    void activate_followsTheModifiedMark_andPutsTheBrowserBarAway() {
        MakeFrame();
        TChiForm* w = NewWindow();
        QVERIFY(w);
        frame->ShowBrowserToolbar();
        w->Tag = 1;
        w->FormActivate(w);
        QVERIFY(frame->FileSaveItem->Enabled() && frame->EditUndoItem->Enabled());
        QVERIFY(frame->sbtn_save->Enabled() && frame->sbtn_undo->Enabled());
        for (TControl* c : std::initializer_list<TControl*>{frame->sbtn_ff, frame->sbtn_bb, frame->sbtn_stop,
                                                           frame->sbtn_refresh, frame->sbtn_uhome,
                                                           frame->sbtn_search, frame->cbo_url})
            QVERIFY2(!c->Enabled() && !c->Visible(), qPrintable(c->Name));
        w->Tag = 0;
        w->FormActivate(w);
        QVERIFY(!frame->FileSaveItem->Enabled() && !frame->EditUndoItem->Enabled());
        QVERIFY(!frame->sbtn_save->Enabled() && !frame->sbtn_undo->Enabled());
    }

    void clickInABox_setsTheFramesCutCopyAndPaste() {
        MakeFrame();
        TChiForm* w = NewWindow();
        QVERIFY(w);
        QGuiApplication::clipboard()->setText("copied");
        w->edt_compan->SetText("Harbour Works");
        w->edt_compan->SelectAll();
        w->edt_companMouseUp(w->edt_compan, mbLeft, {}, 1, 1);
        QVERIFY(frame->EditPasteItem->Enabled() && frame->sbtn_paste->Enabled());
        QVERIFY(frame->EditCutItem->Enabled() && frame->EditCopyItem->Enabled());
        QVERIFY(frame->sbtn_cut->Enabled() && frame->sbtn_copy->Enabled());
        QGuiApplication::clipboard()->clear();
        w->edt_compan->deselect();
        w->edt_companMouseUp(w->edt_compan, mbLeft, {}, 1, 1);
        QVERIFY(!frame->EditPasteItem->Enabled() && !frame->sbtn_paste->Enabled());
        QVERIFY(!frame->EditCutItem->Enabled() && !frame->EditCopyItem->Enabled());
        QVERIFY(!frame->sbtn_cut->Enabled() && !frame->sbtn_copy->Enabled());
    }

    void close_unchanged_closesWithoutAsking() {
        MakeFrame();
        TChiForm* w = NewWindow();
        QVERIFY(w);
        const QString report = w->ReportFileName;
        QVERIFY(QFileInfo::exists(report));
        // A new date or leg count sets Tag but no mark of its own.
        w->Tag = 1;
        QPointer<TChiForm> alive(w);
        QVERIFY(RequestClose(frame, w));
        QVERIFY(!alive);
        QVERIFY(dialogs->seen.isEmpty());
        QVERIFY(dialogs->beeps.isEmpty());
        QVERIFY(!QFileInfo::exists(report));
        QCOMPARE(frame->CloseRefusals, 0);
        // It was the last child: the child commands are put away.
        QVERIFY(!frame->FileSaveItem->Visible());
        QVERIFY(!frame->EditMenu->Visible());
        QVERIFY(!frame->sbtn_print->Enabled());
    }

    void close_withChanges_asks_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("mark");          // -1: edt_OD's modified flag, else a change mark
        QTest::addColumn<bool>("hasFileName");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("saveAs");        // 0: no Save As, IDOK / IDCANCEL: its answer
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        const int r = int(core::EditionId::Roundabout), v = int(core::EditionId::Velmore);
        QTest::newRow("yes, saved under its name") << r << -1 << true << int(IDYES) << 0 << true << true;
        QTest::newRow("yes, save as confirmed") << r << 5 << false << int(IDYES) << int(IDOK) << true << true;
        QTest::newRow("yes, save as cancelled") << r << -1 << false << int(IDYES) << int(IDCANCEL) << false
                                                << false;
        QTest::newRow("no") << r << 0 << false << int(IDNO) << 0 << true << false;
        QTest::newRow("cancel") << r << 8 << true << int(IDCANCEL) << 0 << false << false;
        QTest::newRow("velmore yes") << v << -1 << true << int(IDYES) << 0 << true << true;
        QTest::newRow("velmore cancel") << v << 3 << false << int(IDCANCEL) << 0 << false << false;
    }
    void close_withChanges_asks() {
        QFETCH(int, edition);
        QFETCH(int, mark);
        QFETCH(bool, hasFileName);
        QFETCH(int, answer);
        QFETCH(int, saveAs);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        const bool roundabout = edition == int(core::EditionId::Roundabout);
        core::setEdition(core::EditionId(edition));
        MakeFrame();
        TChiForm* w = NewWindow();
        QVERIFY(w);
        const QString report = w->ReportFileName;
        const QString project = QDir(rbtest::workDir()).filePath(QString("close %1.ROF").arg(QTest::currentDataTag()));
        QFile::remove(project);
        if (hasFileName) {
            w->ProjectFileName = project;
            w->PromptFileName = project;
        }
        if (mark < 0) {
            w->edt_OD->SetText("Ring road");
            w->edt_OD->SetModified(true);
        } else {
            w->ChangeFlags[size_t(mark)] = true;
        }
        w->Tag = 1;
        const QString prompt = w->PromptFileName;

        const QString question = roundabout ? QString("您要將變更儲存到%1嗎？").arg(prompt)
                                            : QString("The file has changed.Save Changes？");
        dialogs->expectMessage("Harnfeld ROUNDABOUT", question, unsigned(MB_YESNOCANCEL), answer);
        if (saveAs) dialogs->expectFile(DialogKind::SaveFile, saveAs == IDOK ? project : QString(), saveAs);

        QPointer<TChiForm> alive(w);
        QCOMPARE(RequestClose(frame, w), closes);
        QCOMPARE(bool(alive), !closes);
        QCOMPARE(dialogs->beeps, (QList<unsigned>{unsigned(MB_ICONEXCLAMATION)}));
        // The report goes on every close request, also when the window stays.
        QVERIFY(!QFileInfo::exists(report));
        QCOMPARE(QFileInfo::exists(project), saved);
        QCOMPARE(frame->CloseRefusals, closes ? 0 : 1);
        if (!closes) {
            QCOMPARE(w->Tag, 1);
            QVERIFY(w->HasUnsavedChanges());
            QVERIFY(frame->FileSaveItem->Visible());
            // The next report write brings the file back.
            w->WriteReport();
            QVERIFY(QFileInfo::exists(report));
        }
    }

    void close_oneKeystroke_yesAndSaveAsCancelled_staysOpen() {
        // Typing one character sets the box's flag but not Tag; a cancelled
        // Save As must still keep the window and its text.
        MakeFrame();
        TChiForm* w = NewWindow();
        QVERIFY(w);
        w->edt_FD->SetText("Old Town Circle");
        w->edt_FD->SetModified(true);
        QCOMPARE(w->Tag, 0);
        dialogs->expectMessage("Harnfeld ROUNDABOUT", QString(), unsigned(MB_YESNOCANCEL), IDYES);
        dialogs->expectFile(DialogKind::SaveFile, QString(), IDCANCEL);
        QPointer<TChiForm> alive(w);
        QVERIFY(!RequestClose(frame, w));
        QVERIFY(alive);
        QCOMPARE(w->edt_FD->Text(), QString("Old Town Circle"));
        QVERIFY(w->HasUnsavedChanges());
        QCOMPARE(frame->CloseRefusals, 1);
    }

    void reportName_staysTheWindowsWhileItLives() {
        // 1:11:01 and 11:01:01 both give "1111.htm". The first window's close
        // request deletes its file and the user keeps the window; a window
        // made later must still not take its name.
        MakeFrame();
        QTime now(1, 11, 1);
        core::SetReportClock([&] { return now; });
        TChiForm* first = NewWindow();
        QVERIFY(first);
        const QString name = first->ReportFileName;
        QCOMPARE(QFileInfo(name).fileName(), QString("1111.htm"));
        first->ChangeFlags[4] = true;
        dialogs->expectMessage("Harnfeld ROUNDABOUT", QString(), unsigned(MB_YESNOCANCEL), IDCANCEL);
        QVERIFY(!RequestClose(frame, first));
        QVERIFY(!QFileInfo::exists(name));

        now = QTime(11, 1, 1);
        TChiForm* second = NewWindow();
        QVERIFY(second && second != first);
        QVERIFY2(second->ReportFileName != name, qPrintable(second->ReportFileName));
        const QByteArray secondReport = ReadAll(second->ReportFileName);
        QVERIFY(!secondReport.isEmpty());

        // The first window's next report goes to its own file, and closing
        // the second window leaves that file alone.
        first->edt_anaman->SetText("First window");
        first->WriteReport();
        QVERIFY(ReadAll(name).contains("First window"));
        QCOMPARE(ReadAll(second->ReportFileName), secondReport);
        QPointer<TChiForm> secondAlive(second);
        QVERIFY(RequestClose(frame, second));
        QVERIFY(!secondAlive);
        QVERIFY(QFileInfo::exists(name));

        // Freed, the first window gives its name back.
        dialogs->expectMessage("Harnfeld ROUNDABOUT", QString(), unsigned(MB_YESNOCANCEL), IDNO);
        QVERIFY(RequestClose(frame, first));
        TChiForm* third = NewWindow();
        QVERIFY(third);
        QCOMPARE(third->ReportFileName, name);
    }

    void frameClosing_savedFirst_cancelledSecond_keepsTheFrame() {
        MakeFrame();
        TChiForm* first = NewWindow();
        TChiForm* second = NewWindow();
        QVERIFY(first && second && first != second);
        const QString path = QDir(rbtest::workDir()).filePath("first.ROF");
        first->ProjectFileName = path;
        first->ChangeFlags[1] = true;
        second->ChangeFlags[2] = true;
        QPointer<TChiForm> firstAlive(first), secondAlive(second);
        // The frame closes the active child first: the second window.
        dialogs->expectMessage("Harnfeld ROUNDABOUT", QString(), unsigned(MB_YESNOCANCEL), IDCANCEL);
        dialogs->expectMessage("Harnfeld ROUNDABOUT", QString(), unsigned(MB_YESNOCANCEL), IDYES);
        QVERIFY(!frame->Close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(frame);
        QVERIFY(!firstAlive);
        QVERIFY(secondAlive);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(frame->CloseRefusals, 1);
    }
};

RB_GUI_TEST_MAIN(TestChiFormLifecycle)
#include "test_chiform_lifecycle.moc"
