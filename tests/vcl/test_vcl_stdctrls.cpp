/*
 * Tests for the memo, list box, radio group, bitmap button and timer wrappers. A single
 * TApplication serves the run. init gives each test a fresh 420×320 form and a fresh
 * ScriptedDialogs, and place<T> puts controls on that form, owned and parented by it. cleanup
 * fails the test if a scripted dialog expectation was unmet or any top-level window is still
 * visible, then frees the form and every control on it. Tests that send keys or mouse clicks first
 * call showForm, which waits until the form is active.
 */
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/bitbtn.h"
#include "vcl/edit.h"
#include "vcl/form.h"
#include "vcl/listbox.h"
#include "vcl/memo.h"
#include "vcl/radiogroup.h"
#include "vcl/timer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <memory>

using namespace vcl;

class TestVclStdCtrls : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;
    // Rebuilt for each test by init; cleanup checks its expectations before dropping it.
    std::unique_ptr<rbtest::ScriptedDialogs> dialogs;
    // Set by init and deleted in cleanup; the controls made by place<T> go with it.
    TForm* form = nullptr;

    // The form is both owner and parent, so the returned raw pointer needs no freeing by the
    // caller.
    template <class T>
    T* place(int left, int top, int width, int height) {
        auto* c = new T(form);
        c->SetParent(form);
        c->SetBounds(left, top, width, height);
        return c;
    }
    void showForm() {
        form->Show();
        // The wait for activation lets key and mouse events from QTest reach the focused control.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form, rbtest::kEventWaitMs));
    }
    // Waits until a timer of `ms` started now has fired twice: a timer of
    // that interval (or shorter) that was running all along has fired by then
    // too, however busy the machine is.
    static bool TwoTicksOf(int ms) {
        QTimer probe;
        int fired = 0;
        QObject::connect(&probe, &QTimer::timeout, [&fired] { ++fired; });
        probe.start(ms);
        // Returns false if the second tick has not come within kEventWaitMs.
        return QTest::qWaitFor([&fired] { return fired >= 2; }, rbtest::kEventWaitMs);
    }

private slots:
    void initTestCase() { app = std::make_unique<TApplication>(); }
    void init() {
        dialogs = std::make_unique<rbtest::ScriptedDialogs>();
        form = new TForm(app.get());
        form->resize(420, 320);
    }
    void cleanup() {
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        delete form;
        form = nullptr;
        dialogs.reset();
        const auto tops = QApplication::topLevelWidgets();
        // A window left visible after the form is freed fails the test.
        QVERIFY(std::none_of(tops.begin(), tops.end(), [](QWidget* w) { return w->isVisible(); }));
    }

    // ---- TMemo
    void memo_linesRoundTrip_lastEmptyLineNotCounted() {
        auto* m = place<TMemo>(0, 0, 200, 100);
        // The trailing empty entry becomes a final newline in Text(), but Lines() drops it: three
        // entries in, two lines back.
        m->SetLines({"2007/12/18 first", "2008/05/30 second", ""});
        QCOMPARE(m->Text(), QString("2007/12/18 first\n2008/05/30 second\n"));
        QCOMPARE(m->Lines(), QStringList({"2007/12/18 first", "2008/05/30 second"}));
        m->AddLine("third");
        QCOMPARE(m->Lines().size(), 3);
        // Lines set by the program do not mark the memo as modified.
        QVERIFY(!m->Modified());
        m->Clear();
        QVERIFY(m->Lines().isEmpty());
    }
    void memo_typingMarksModified_readOnlyIgnoresTyping() {
        auto* m = place<TMemo>(0, 0, 200, 100);
        int changes = 0;
        m->OnChange = [&](TObject*) { ++changes; };
        showForm();
        m->SetFocus();
        QTest::keyClicks(m, "ab");
        QTest::keyClick(m, Qt::Key_Return);
        QTest::keyClicks(m, "c");
        QCOMPARE(m->Lines(), QStringList({"ab", "c"}));
        QVERIFY(m->Modified());
        // 'a', 'b', Return and 'c' each raise OnChange once, giving 4.
        QCOMPARE(changes, 4);
        m->SetReadOnly(true);
        // Keys typed while read-only leave the lines as they were.
        QTest::keyClicks(m, "zz");
        QCOMPARE(m->Lines(), QStringList({"ab", "c"}));
    }

    // ---- TListBox
    void listBox_userPicksFireClick_programDoesNot() {
        auto* l = place<TListBox>(0, 0, 200, 120);
        l->SetItems({"one", "two", "three"});
        int clicks = 0, dbl = 0;
        l->OnClick = [&](TObject*) { ++clicks; };
        l->OnDblClick = [&](TObject*) { ++dbl; };
        showForm();
        // Nothing is selected until something picks an item.
        QCOMPARE(l->ItemIndex(), -1);
        l->SetItemIndex(2);
        QCOMPARE(l->ItemIndex(), 2);
        // Setting the index from code fires no OnClick.
        QCOMPARE(clicks, 0);
        // Item rectangles are in viewport coordinates, so the click goes to the viewport.
        const QPoint p = l->visualItemRect(l->item(1)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(l->ItemIndex(), 1);
        QCOMPARE(clicks, 1);
        // This double click on the already selected item adds no OnClick: clicks reaches only 2
        // after the Down key below.
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(dbl, 1);
        l->SetFocus();
        // Moving with the keyboard counts as a user pick and fires OnClick.
        QTest::keyClick(l, Qt::Key_Down);
        QCOMPARE(l->ItemIndex(), 2);
        QCOMPARE(clicks, 2);
        // "three" was selected at index 2; deleting index 0 shifts it to index 1, and it stays
        // selected.
        l->Delete(0);
        QCOMPARE(l->Items(), QStringList({"two", "three"}));
        QVERIFY(l->Selected(1));
    }
    void listBox_mouseMoveReportsPosition() {
        auto* l = place<TListBox>(0, 0, 200, 120);
        l->SetItems({"one"});
        QPoint seen(-1, -1);
        l->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { seen = QPoint(x, y); };
        showForm();
        // Offscreen, QTest moves only the cursor when no button is down.
        QMouseEvent move(QEvent::MouseMove, QPointF(30, 7), l->viewport()->mapToGlobal(QPointF(30, 7)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // The event is sent straight to the viewport; OnMouseMove gets viewport-relative x and y.
        QApplication::sendEvent(l->viewport(), &move);
        QCOMPARE(seen, QPoint(30, 7));
    }

    // ---- TRadioGroup
    void radioGroup_clickAndProgramBothFireClick_focusGoesToCheckedButton() {
        auto* r = place<TRadioGroup>(0, 0, 300, 100);
        r->SetItems({"New project", "Open project"});
        QList<int> seen;
        r->OnClick = [&](TObject*) { seen << r->ItemIndex(); };
        // Unlike the list box, setting the index from code fires OnClick.
        r->SetItemIndex(0);
        QCOMPARE(seen, QList<int>({0}));
        showForm();
        // Clicks 8 pixels in, at mid height, over the second button's radio mark.
        QTest::mouseClick(r->Button(1), Qt::LeftButton, {}, QPoint(8, r->Button(1)->height() / 2));
        QCOMPARE(r->ItemIndex(), 1);
        QCOMPARE(seen, QList<int>({0, 1}));
        r->SetFocus();
        // Focusing the group hands focus to its checked button.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r->Button(1)));
        // The Up arrow moves the check back to item 0, and this counts as a click.
        QTest::keyClick(r->Button(1), Qt::Key_Up);
        QCOMPARE(r->ItemIndex(), 0);
        QCOMPARE(seen, QList<int>({0, 1, 0}));
        r->SetItemIndex(-1);  // unchecking is no click
        QCOMPARE(r->ItemIndex(), -1);
        // With index -1 no button is checked.
        QVERIFY(!r->Button(0)->isChecked());
        QCOMPARE(seen.size(), 3);
    }

    // ---- TBitBtn
    void bitBtn_kindsBringCaptionAndModalResult() {
        auto* ok = place<TBitBtn>(0, 0, 75, 25);
        auto* cancel = place<TBitBtn>(80, 0, 75, 25);
        // Setting a kind fills in the caption, ModalResult, default and cancel flags and an icon.
        ok->SetKind(bkOK);
        cancel->SetKind(bkCancel);
        QCOMPARE(cancel->Caption(), QString("Cancel"));
        QCOMPARE(cancel->ModalResult, int(mrCancel));
        QCOMPARE(ok->ModalResult, int(mrOk));
        QVERIFY(ok->IsDefault() && cancel->Cancel());
        QVERIFY(!ok->icon().isNull());
        cancel->SetCaption(QString("放棄"));  // a kind's caption may be replaced
        // Replacing the caption leaves the kind as it was.
        QCOMPARE(cancel->Kind(), bkCancel);
    }
    void bitBtn_enterPressesDefault_escPressesCancel_focusedButtonTakesEnter() {
        auto* edit = place<TEdit>(0, 40, 100, 22);
        auto* ok = place<TBitBtn>(0, 0, 75, 25);
        auto* cancel = place<TBitBtn>(80, 0, 75, 25);
        ok->SetKind(bkOK);
        cancel->SetKind(bkCancel);
        QStringList pressed;
        ok->OnClick = [&](TObject*) { pressed << "ok"; };
        cancel->OnClick = [&](TObject*) { pressed << "cancel"; };
        showForm();
        edit->SetFocus();
        // Return in the edit presses the default OK button, and Escape presses Cancel. Return on a
        // focused button presses that button, so Cancel is pressed twice in all.
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Escape);
        cancel->SetFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
        QCOMPARE(pressed, QStringList({"ok", "cancel", "cancel"}));
        // The form takes the ModalResult of the last button pressed: Cancel.
        QCOMPARE(form->ModalResult(), int(mrCancel));
    }
    void bitBtn_twoStateGlyph_splitsUpAndDisabled_bottomLeftIsTransparent() {
        // A 32×16 strip for two glyphs: the left half (red) is the up image and the right half
        // (blue) the disabled one.
        QPixmap pic(32, 16);
        pic.fill(Qt::red);
        {
            QPainter p(&pic);
            p.fillRect(16, 0, 16, 16, Qt::blue);
            // The bottom-left pixel's colour marks which pixels are transparent; (5,15) is painted
            // the same colour to test this.
            p.fillRect(0, 15, 1, 1, Qt::green);  // the transparent colour
            p.fillRect(5, 15, 1, 1, Qt::green);
        }
        auto* b = place<TBitBtn>(0, 0, 75, 25);
        b->SetNumGlyphs(2);
        b->SetGlyph(pic);
        const QImage up = b->icon().pixmap(QSize(16, 16), QIcon::Normal).toImage();
        const QImage off = b->icon().pixmap(QSize(16, 16), QIcon::Disabled).toImage();
        QCOMPARE(up.size(), QSize(16, 16));
        QCOMPARE(QColor(up.pixel(8, 8)), QColor(Qt::red));
        QCOMPARE(QColor(off.pixel(8, 8)), QColor(Qt::blue));
        // (5,15) matches the bottom-left colour, so its alpha is 0.
        QCOMPARE(qAlpha(up.pixel(5, 15)), 0);
        // Loading a file that does not exist returns false.
        QVERIFY(!b->LoadGlyph(rbtest::workDir() + "/missing.bmp"));
    }

    // ---- TTimer
    void timer_firesWhileEnabled_stopsWhenDisabledOrZero() {
        auto* t = new TTimer(form);
        int ticks = 0;
        t->OnTimer = [&](TObject* s) {
            QCOMPARE(s, static_cast<TObject*>(t));
            ++ticks;
        };
        // A new timer is enabled with a 1000 ms interval.
        QVERIFY(t->Enabled());
        QCOMPARE(t->Interval(), 1000);
        // Shortening the interval on an enabled timer makes it tick every 5 ms.
        t->SetInterval(5);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, rbtest::kEventWaitMs);
        t->SetEnabled(false);
        int now = ticks;
        // Two 5 ms probe ticks give a running 5 ms timer time to fire, so an unchanged count shows
        // it stopped.
        QVERIFY(TwoTicksOf(5));
        QCOMPARE(ticks, now);
        // An interval of 0 keeps the timer silent even when enabled.
        t->SetInterval(0);
        t->SetEnabled(true);
        QVERIFY(TwoTicksOf(5));
        QCOMPARE(ticks, now);
    }
};

RB_GUI_TEST_MAIN(TestVclStdCtrls)
#include "test_vcl_stdctrls.moc"
