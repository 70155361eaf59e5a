// What assistive technology finds of the layer's controls: each one that
// takes the focus by Tab or a click takes it through its set-focus action,
// and the combo and list boxes, which the layer describes itself, still
// show their texts and entries.
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/button.h"
#include "vcl/checkbox.h"
#include "vcl/combobox.h"
#include "vcl/datetimepicker.h"
#include "vcl/edit.h"
#include "vcl/filectrl.h"
#include "vcl/form.h"
#include "vcl/listbox.h"
#include "vcl/memo.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QListWidget>
#include <functional>
#include <memory>

using namespace vcl;

using MakeControl = std::function<QWidget*(TForm*)>;
// Registered so that a data row can carry the factory and QFETCH can take it back out.
Q_DECLARE_METATYPE(MakeControl)

namespace {

// Returns a factory that copies the extra constructor arguments, builds a T owned by the form,
// parents it there and places it at 10,60 in a 200 by 80 box, which is clear of the starting edit
// at 10,10.
template <class T, class... Args>
MakeControl Maker(Args... args) {
    return [=](TForm* form) -> QWidget* {
        auto* c = new T(form, args...);
        c->SetParent(form);
        c->SetBounds(10, 60, 200, 80);
        return c;
    };
}

// Null when Qt finds no accessible interface for the widget, or when that interface offers no
// actions; callers check for this before they use the result.
QAccessibleActionInterface* Actions(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->actionInterface() : nullptr;
}

}  // namespace

class TestVclAccessible : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;
    TForm* form = nullptr;
    // Taking the focus here first makes any later focus on the control under test a real change,
    // and that change can only come from the set-focus action.
    TEdit* start = nullptr;  // where the focus is before each request

    // Waits until the window is active, because hasFocus is only true inside the active window;
    // the focus checks that follow would fail otherwise.
    void showForm() {
        form->Show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form, rbtest::kEventWaitMs));
    }

private slots:
    // One application serves every case and is the owner given to each case's form.
    void initTestCase() { app = std::make_unique<TApplication>(); }
    void init() {
        // A fresh form for each case; deleting it in cleanup also frees every control the case put
        // on it.
        form = new TForm(app.get());
        form->resize(300, 200);
        start = new TEdit(form);
        start->SetParent(form);
        start->SetBounds(10, 10, 100, 21);
    }
    void cleanup() {
        delete form;
        form = nullptr;
    }

    void control_takesTheFocusFromAssistiveTechnology_data() {
        QTest::addColumn<MakeControl>("make");
        QTest::newRow("edit") << Maker<TEdit>();
        QTest::newRow("drop-down list") << Maker<TComboBox>(csDropDownList);
        QTest::newRow("combo box with edit") << Maker<TComboBox>(csDropDown);
        QTest::newRow("drive box") << Maker<TDriveComboBox>();
        QTest::newRow("filter box") << Maker<TFilterComboBox>();
        QTest::newRow("list box") << Maker<TListBox>();
        QTest::newRow("folder list") << Maker<TDirectoryListBox>();
        QTest::newRow("file list") << Maker<TFileListBox>();
        QTest::newRow("check box") << Maker<TCheckBox>();
        QTest::newRow("button") << Maker<TButton>();
        QTest::newRow("date picker") << Maker<TDateTimePicker>();
        QTest::newRow("memo") << Maker<TMemo>();
    }
    // Runs once for each row: the focus starts on the edit, the control must list set-focus among
    // its actions, and running that action must move the focus onto the control.
    void control_takesTheFocusFromAssistiveTechnology() {
        QFETCH(MakeControl, make);
        QWidget* control = make(form);
        showForm();
        start->SetFocus();
        // Focus can arrive through queued events, so the check polls until it holds or the longest
        // wait runs out.
        QTRY_VERIFY_WITH_TIMEOUT(start->hasFocus(), rbtest::kEventWaitMs);
        QAccessibleActionInterface* actions = Actions(control);
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        QTRY_VERIFY_WITH_TIMEOUT(control->hasFocus(), rbtest::kEventWaitMs);
    }

    // Described by the layer, the box keeps what Qt's description offers:
    // its text, its list as child, opening the list; disabled, it offers no
    // focus, as every control.
    void comboBox_takesTheFocusAndKeepsItsTextAndList() {
        auto* box = new TComboBox(form);
        box->SetParent(form);
        box->SetBounds(10, 60, 120, 21);
        box->SetItems({"rural", "urban"});
        // Index 1 makes "urban" the value the accessible text has to report.
        box->SetItemIndex(1);
        showForm();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        QAccessibleActionInterface* actions = iface->actionInterface();
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), rbtest::kEventWaitMs);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QCOMPARE(iface->text(QAccessible::Value), QString("urban"));
        // The only child is the drop-down view, and it is found again at index 0.
        QCOMPARE(iface->childCount(), 1);
        QCOMPARE(iface->child(0)->object(), static_cast<QObject*>(box->view()));
        QCOMPARE(iface->indexOfChild(iface->child(0)), 0);
        // The show-menu action toggles: the first call opens the list and the second closes it,
        // each checked by polling.
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY_WITH_TIMEOUT(box->view()->isVisible(), rbtest::kEventWaitMs);
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY_WITH_TIMEOUT(!box->view()->isVisible(), rbtest::kEventWaitMs);
        // The interface was taken while the box was enabled; once the box is disabled, the same
        // interface must stop listing set-focus.
        box->SetEnabled(false);
        QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    }

    // The list's entries are its children, with their texts, places and
    // states, also after the list is filled anew.
    void listBox_takesTheFocusAndShowsItsEntries() {
        auto* list = new TListBox(form);
        list->SetParent(form);
        list->SetBounds(10, 40, 200, 120);
        // Three entries with the middle one current, so child 1 must be selected, and focused once
        // the list has the focus.
        for (const char* t : {"a.ROF", "b.ROF", "c.ROF"}) list->addItem(QString::fromLatin1(t));
        list->setCurrentRow(1);
        showForm();
        start->SetFocus();
        QTRY_VERIFY_WITH_TIMEOUT(start->hasFocus(), rbtest::kEventWaitMs);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
        QVERIFY(iface->actionInterface());
        iface->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QTRY_VERIFY_WITH_TIMEOUT(list->hasFocus(), rbtest::kEventWaitMs);
        QCOMPARE(iface->role(), QAccessible::List);
        QCOMPARE(iface->childCount(), 3);
        QAccessibleInterface* second = iface->child(1);
        QVERIFY(second);
        QCOMPARE(second->role(), QAccessible::ListItem);
        QCOMPARE(second->text(QAccessible::Name), QString("b.ROF"));
        QCOMPARE(second->parent(), iface);
        QCOMPARE(iface->indexOfChild(second), 1);
        // Asking for the same child again gives back the same interface object, so comparing
        // pointers is enough.
        QCOMPARE(iface->child(1), second);
        QVERIFY(second->state().selected && second->state().focused);
        QCOMPARE(iface->focusChild(), second);
        // The accessible rectangle is in screen coordinates, and childAt takes the same kind, so
        // the centre point has to hit that entry.
        const QPoint centre = second->rect().center();
        QCOMPARE(iface->childAt(centre.x(), centre.y()), second);
        // Filled anew with fewer entries: the entry that went is no longer valid.
        list->clear();
        list->addItem("d.ROF");
        QCOMPARE(iface->childCount(), 1);
        QVERIFY(!second->isValid());
        QCOMPARE(iface->child(0)->text(QAccessible::Name), QString("d.ROF"));
    }
};

// main prepares the sandbox before the QApplication exists, then runs every slot of this class.
RB_GUI_TEST_MAIN(TestVclAccessible)
#include "test_vcl_accessible.moc"
