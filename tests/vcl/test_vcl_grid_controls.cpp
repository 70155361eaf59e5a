// Up-down, pages, date picker, scroll box, picture box and splitter.
#include "core/edition.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/datetimepicker.h"
#include "vcl/edit.h"
#include "vcl/form.h"
#include "vcl/image.h"
#include "vcl/pagecontrol.h"
#include "vcl/scrollbox.h"
#include "vcl/splitter.h"
#include "vcl/updown.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QWheelEvent>
#include <memory>

using namespace vcl;

class TestVclGridControls : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;
    // Made fresh for each test; cleanup verifies it against an empty script.
    std::unique_ptr<rbtest::ScriptedDialogs> dialogs;
    TForm* form = nullptr;

private slots:
    void initTestCase() { app = std::make_unique<TApplication>(); app->Title = "Ovanta"; }
    void init() {
        dialogs = std::make_unique<rbtest::ScriptedDialogs>();
        form = new TForm(app.get());
        form->resize(400, 300);
    }
    void cleanup() {
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        delete form;
        form = nullptr;
        dialogs.reset();
        // Restores the edition that the date picker test switches, so later tests see the default
        // again.
        core::setEdition(core::EditionId::Roundabout);
    }

    void upDown_positionIsTheBoxsNumber_stepsWriteIt_noWrapAtLimits() {
        auto* e = new TEdit(form);
        e->SetParent(form);
        e->SetBounds(10, 10, 40, 21);
        auto* ud = new TUpDown(form);
        ud->SetMin(3);
        ud->SetMax(7);
        ud->SetPosition(4);
        // Associating writes the current position into the edit and moves the up-down to the
        // edit's right edge: left 10 plus width 40 gives 50.
        ud->SetAssociate(e);
        QCOMPARE(e->Text(), QString("4"));
        QCOMPARE(ud->Left(), 50);
        QList<int> clicks;
        ud->OnClick = [&](TObject*, TUDBtnType b) { clicks << int(b); };
        e->SetText("6");
        // Position is read back from the edit's text.
        QCOMPARE(ud->Position(), 6);
        ud->Step(btNext);
        QCOMPARE(e->Text(), QString("7"));
        // A step writes the text without marking the edit as changed by the user.
        QVERIFY(!e->Modified());
        ud->Step(btNext);  // at the top without wrap: nothing moves, no click
        QCOMPARE(e->Text(), QString("7"));
        // Only the step from 6 to 7 clicked; the blocked step at the maximum did not.
        QCOMPARE(clicks, (QList<int>{btNext}));
        e->SetText("x");   // not a number: the last known position counts
        QCOMPARE(ud->Position(), 7);
        // Stepping down from the last known 7 gives 6 and replaces the x.
        ud->Step(btPrev);
        QCOMPARE(e->Text(), QString("6"));
        ud->SetWrap(true);
        e->SetText("3");
        // With wrap on, stepping below the minimum 3 jumps to the maximum 7.
        ud->Step(btPrev);
        QCOMPARE(e->Text(), QString("7"));
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form, rbtest::kEventWaitMs));
        e->SetFocus();
        // The down arrow pressed in the associated edit steps back from 7 to 6.
        QTest::keyClick(e, Qt::Key_Down);
        QCOMPARE(e->Text(), QString("6"));
        e->SetVisible(false);
        // Hiding the edit hides its up-down as well.
        QVERIFY(!ud->Visible());
    }
    void pageControl_activePage_changeOnlyFromUser() {
        auto* pc = new TPageControl(form);
        pc->SetParent(form);
        auto* a = new TTabSheet(form);
        a->SetCaption("A");
        a->SetPageControl(pc);
        auto* b = new TTabSheet(form);
        b->SetCaption("B");
        b->SetPageControl(pc);
        int changes = 0;
        pc->OnChange = [&](TObject*) { ++changes; };
        QCOMPARE(pc->PageCount(), 2);
        // The first sheet added becomes the active page.
        QCOMPARE(pc->ActivePage(), a);
        pc->SetActivePage(b);
        QCOMPARE(pc->ActivePage(), b);
        QCOMPARE(b->PageIndex(), 1);
        QCOMPARE(pc->tabText(1), QString("B"));
        // Changing the active page from code fires no OnChange.
        QCOMPARE(changes, 0);
        pc->setCurrentIndex(0);  // as a click on the tab does
        QCOMPARE(changes, 1);
        // Deleting a sheet removes its page from the control.
        delete b;
        QCOMPARE(pc->PageCount(), 1);
    }
    void dateTimePicker_shortDateFormat_changeOnlyFromUser() {
        // The expected 3/9/2024 is month/day/year without leading zeros under this edition;
        // cleanup switches the edition back.
        core::setEdition(core::EditionId::Velmore);
        auto* d = new TDateTimePicker(form);
        d->SetParent(form);
        int changes = 0;
        d->OnChange = [&](TObject*) { ++changes; };
        d->SetDate(QDate(2024, 3, 9));
        QCOMPARE(d->text(), QString("3/9/2024"));
        // Setting the date from code fires no OnChange.
        QCOMPARE(changes, 0);
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form, rbtest::kEventWaitMs));
        d->SetFocus();
        // Put the cursor on the day so that Up moves 9 to 10.
        d->setCurrentSection(QDateTimeEdit::DaySection);
        QTest::keyClick(d, Qt::Key_Up);
        QCOMPARE(d->Date(), QDate(2024, 3, 10));
        QCOMPARE(changes, 1);
    }
    void scrollBox_rangeFollowsControls_positionStaysInRange() {
        auto* sb = new TScrollBox(form);
        sb->SetParent(form);
        sb->SetBounds(0, 0, 200, 100);
        auto* e = new TEdit(form);
        e->SetParent(sb);
        e->SetBounds(10, 500, 50, 20);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form, rbtest::kEventWaitMs));
        // The vertical range reaches the bottom of the lowest control: top 500 plus height 20
        // gives 520.
        QCOMPARE(sb->VertScrollBar()->Range(), 520);
        sb->VertScrollBar()->SetPosition(300);
        QCOMPARE(sb->VertScrollBar()->Position(), 300);
        sb->VertScrollBar()->SetPosition(100000);
        // An oversized position is clamped to stay below the range.
        QVERIFY(sb->VertScrollBar()->Position() < 520);
        e->SetTop(50);
        // Moving the edit up to 50 shrinks the range to 50 plus 20, which is 70.
        QCOMPARE(sb->VertScrollBar()->Range(), 70);
        QCOMPARE(e->Top(), 50);  // places stay relative to the page
    }
    void scrollBox_clickOnThePage_andWheelHandler() {
        auto* sb = new TScrollBox(form);
        sb->SetParent(form);
        sb->SetBounds(0, 0, 200, 100);
        auto* e = new TEdit(form);
        e->SetParent(sb);
        e->SetBounds(10, 400, 50, 20);
        int clicks = 0, wheel = 0;
        bool handle = true;
        sb->OnClick = [&](TObject*) { ++clicks; };
        sb->OnMouseWheel = [&](TObject*, TShiftState, int delta, QPoint, bool& handled) {
            wheel += delta;
            handled = handle;
        };
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form, rbtest::kEventWaitMs));
        // The click lands on the box's client page, at a spot with no control on it.
        QTest::mouseClick(sb->ClientWidget(), Qt::LeftButton, {}, QPoint(100, 10));
        QCOMPARE(clicks, 1);
        // One notch downward: an angle delta of -120, which the handler receives as its delta.
        QWheelEvent down(QPointF(100, 10), sb->mapToGlobal(QPointF(100, 10)), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent to the viewport, where the box handles scrolling.
        QApplication::sendEvent(sb->viewport(), &down);
        QCOMPARE(wheel, -120);
        QCOMPARE(sb->VertScrollBar()->Position(), 0);  // handled: the box did not scroll
        // The handlers capture locals by reference, so clear them before those locals go out of
        // scope.
        sb->OnClick = nullptr;
        sb->OnMouseWheel = nullptr;
    }
    void image_loadsByExtension_emptyNameIsUnknownExtension() {
        auto* img = new TImage(form);
        img->SetParent(form);
        img->SetBounds(0, 0, 225, 177);
        img->SetCenter(true);
        // A 20 by 10 bitmap in the current folder gives a real file with a known width.
        const QString bmp = QDir::current().filePath("pic.bmp");
        QImage q(20, 10, QImage::Format_RGB32);
        q.fill(Qt::red);
        QVERIFY(q.save(bmp, "BMP"));
        img->Picture()->LoadFromFile(bmp);
        QCOMPARE(img->Picture()->Width(), 20);
        try {
            // An empty name has no extension, so the message shows nothing after the dot.
            img->Picture()->LoadFromFile("");
            QFAIL("an empty name must fail");
        } catch (const EInvalidGraphic& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QString("Unknown picture file extension (.)"));
        }
        // A known extension with no file behind it raises a file-open error, not a graphic error.
        QVERIFY_THROWS_EXCEPTION(EFOpenError, img->Picture()->LoadFromFile("gone.bmp"));
        QFile bad("bad.bmp");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a picture");
        bad.close();
        // The right extension with unreadable content raises EInvalidGraphic.
        QVERIFY_THROWS_EXCEPTION(EInvalidGraphic, img->Picture()->LoadFromFile("bad.bmp"));
        QCOMPARE(img->Picture()->Width(), 20);  // a failed load keeps the picture
    }
    void splitter_resizesTheControlAbove() {
        auto* top = new TEdit(form);
        top->SetParent(form);
        top->SetBounds(0, 0, 400, 100);
        auto* sp = new TSplitter(form);
        sp->SetParent(form);
        // A 4-pixel splitter directly under the 100-pixel edit.
        sp->SetBounds(0, 100, 400, 4);
        sp->SetControl(top);
        int moved = 0;
        sp->OnMoved = [&](TObject*) { ++moved; };
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form, rbtest::kEventWaitMs));
        // The drag presses at y 1, moves to y 41 and releases there, so the controlled edit grows
        // by 40, from 100 to 140.
        QTest::mousePress(sp, Qt::LeftButton, {}, QPoint(10, 1));
        // The move carries the held left button so that the splitter treats it as part of the
        // drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(10, 41), sp->mapToGlobal(QPointF(10, 41)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(sp, &move);
        QTest::mouseRelease(sp, Qt::LeftButton, {}, QPoint(10, 41));
        QCOMPARE(top->Height(), 140);
        // OnMoved fired once for the one completed drag.
        QCOMPARE(moved, 1);
    }
};

RB_GUI_TEST_MAIN(TestVclGridControls)
#include "test_vcl_grid_controls.moc"
