/*
 * Tests showing and closing forms. ShowModal is routed through the scripted dialog service, a real
 * modal loop ends on a button's ModalResult, the OnClose action decides whether Close keeps, hides
 * or frees a form, and MDI child forms live inside a frame form. Each test makes and deletes its
 * own forms on the one TApplication created in initTestCase. Tests that build a frame set it as
 * MainForm and clear MainForm again before deleting the frame.
 */
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/button.h"
#include "vcl/form.h"

#include <QTimer>
#include <memory>

using namespace vcl;

class TestVclForms : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;

private slots:
    void initTestCase() { app = std::make_unique<TApplication>(); }

    void showModal_goesThroughTheDialogService() {
        rbtest::ScriptedDialogs dialogs;
        auto* f = new TForm(app.get());
        f->SetCaption("Start");
        // The scripted answer is mrOk only when the request names this form, so a request for any
        // other form yields mrNone and the comparison fails.
        dialogs.expectModal([&](const DialogRequest& r) {
            DialogAnswer a;
            a.result = r.form == f ? mrOk : mrNone;
            return a;
        });
        QCOMPARE(f->ShowModal(), int(mrOk));
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
        // The form's caption travels in the request.
        QCOMPARE(dialogs.seen.at(0).caption, QString("Start"));
        delete f;
    }
    void realModalLoop_endsOnModalResultButton() {
        auto* f = new TForm(app.get());
        auto* ok = new TButton(f);
        ok->SetParent(f);
        ok->ModalResult = mrOk;
        // The user clicks it once the form is up (or, if it never comes up,
        // closes it, which fails the test).
        QTimer::singleShot(0, ok, [f, ok] {
            if (QTest::qWaitForWindowExposed(f, rbtest::kEventWaitMs)) ok->click();
            else f->close();
        });
        // No ScriptedDialogs exists in this test. The timer's click sets mrOk, which ends
        // ShowModal and leaves the form hidden.
        QCOMPARE(f->ShowModal(), int(mrOk));
        QVERIFY(f->isHidden());
        delete f;
    }
    void closeProtocol_actionDecides() {
        auto* f = new TForm(app.get());
        TCloseAction next = caNone;
        // The handler writes whatever next holds, so each Close below runs under a different
        // action.
        f->OnClose = [&](TObject*, TCloseAction& a) { a = next; };
        f->Show();
        // caNone refuses the close: Close returns false and the form stays up.
        QVERIFY(!f->Close());
        QVERIFY(f->isVisible());
        next = caHide;
        QVERIFY(f->Close());
        QVERIFY(f->isHidden());
        next = caFree;
        // caFree deletes the form later, so the test watches a guarded pointer until it clears
        // instead of touching f again.
        QPointer<QMainWindow> watch(f);
        f->Show();
        QVERIFY(f->Close());
        QTRY_VERIFY_WITH_TIMEOUT(watch.isNull(), rbtest::kEventWaitMs);
    }
    void mdiChildren_liveInTheFramesArea() {
        auto* frame = new TForm(app.get(), fsMDIForm);
        app->MainForm = frame;
        frame->resize(800, 600);
        frame->Show();
        auto* a = new TForm(app.get(), fsMDIChild);
        a->SetCaption("A");
        a->Show();
        auto* b = new TForm(app.get(), fsMDIChild);
        b->SetCaption("B");
        b->Show();
        QCOMPARE(frame->MDIChildCount(), 2);
        // The child shown last is active and is listed first.
        QCOMPARE(frame->ActiveMDIChild(), b);
        QCOMPARE(frame->MDIChildren(0), b);
        // Next moves activation to the other child.
        frame->Next();
        QCOMPARE(frame->ActiveMDIChild(), a);
        int closing = 0;
        a->OnClose = [&](TObject*, TCloseAction& act) { ++closing; act = caFree; };
        QPointer<QMainWindow> watch(a);
        QVERIFY(a->Close());
        QCOMPARE(closing, 1);
        QTRY_VERIFY_WITH_TIMEOUT(watch.isNull(), rbtest::kEventWaitMs);
        // The freed child is gone from the frame, leaving one.
        QCOMPARE(frame->MDIChildCount(), 1);
        app->MainForm = nullptr;
        delete frame;
    }

    // The frame window hides and shows its child's widget when it maximises,
    // restores or minimises it; none of that is the form being shown.
    void mdiChild_onShowOnlyWhenTheFormIsShown() {
        auto* frame = new TForm(app.get(), fsMDIForm);
        app->MainForm = frame;
        frame->resize(800, 600);
        frame->Show();
        auto* child = new TForm(app.get(), fsMDIChild);
        child->resize(300, 200);
        int shows = 0;
        child->OnShow = [&](TObject*) { ++shows; };
        child->Show();
        QCOMPARE(shows, 1);
        for (TWindowState s : {wsMaximized, wsNormal, wsMinimized, wsNormal, wsMaximized, wsNormal})
            child->SetWindowState(s);
        // Six state changes, ending in wsNormal, still leave the count at 1.
        QCOMPARE(shows, 1);
        QCOMPARE(child->WindowState(), wsNormal);
        // Its normal size is the form's own, inside its title bar and frame.
        QCOMPARE(child->size(), QSize(300, 200));
        child->Hide();
        // A real Hide followed by Show counts as the form being shown again.
        child->Show();
        QCOMPARE(shows, 2);
        app->MainForm = nullptr;
        delete frame;
    }
};

RB_GUI_TEST_MAIN(TestVclForms)
#include "test_vcl_forms.moc"
