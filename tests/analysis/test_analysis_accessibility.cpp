// Assistive technology moves the focus through a control's set-focus action
// (a screen reader's "grab focus"). Every control of the analysis window
// that takes the focus by Tab or a click must take it that way too, in both
// editions; Qt's own combo and list boxes ignore the request.
#include "checks_fixture.h"
#include "core/edition.h"
#include "vcl/checkbox.h"
#include "vcl/combobox.h"
#include "vcl/control.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAbstractItemView>

class TestAnalysisAccessibility : public QObject {
    Q_OBJECT
    rbtest::ChecksFixture fx;

    // The window's controls that the user can reach with Tab or a click now.
    QList<QWidget*> FocusableControls() const {
        QList<QWidget*> found;
        for (QWidget* w : fx.window->findChildren<QWidget*>())
            if (dynamic_cast<vcl::TControl*>(w) && w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(fx.window) &&
                w->isEnabled())
                found << w;
        return found;
    }
    static QString Describe(QWidget* w) {
        const auto* c = dynamic_cast<vcl::TComponent*>(w);
        return QStringLiteral("%1 %2").arg(w->metaObject()->className(), c ? c->Name : QString());
    }

private slots:
    void initTestCase() { fx.start(); }
    void cleanup() {
        fx.closeWindow();
        core::setEdition(core::EditionId::Roundabout);
    }
    void cleanupTestCase() { fx.stop(); }

    void everyInput_takesTheFocusFromAssistiveTechnology_data() {
        QTest::addColumn<int>("edition");
        QTest::newRow("roundabout") << int(core::EditionId::Roundabout);
        QTest::newRow("velmore") << int(core::EditionId::Velmore);
    }
    void everyInput_takesTheFocusFromAssistiveTechnology() {
        QFETCH(int, edition);
        core::setEdition(core::EditionId(edition));
        QVERIFY(fx.openWindow());
        const QList<QWidget*> controls = FocusableControls();
        QVERIFY(controls.contains(static_cast<QWidget*>(fx.window->cbo_position)));
        QVERIFY(controls.contains(static_cast<QWidget*>(fx.window->cbo_fast)));
        QVERIFY(controls.contains(static_cast<QWidget*>(fx.window->edt_anaman)));
        QVERIFY(controls.contains(static_cast<QWidget*>(fx.window->chk_median)));
        QStringList refused;
        for (QWidget* w : controls) {
            // Start from another control, as the user would be.
            QWidget* from = w == fx.window->edt_anaman ? static_cast<QWidget*>(fx.window->edt_compan)
                                                       : static_cast<QWidget*>(fx.window->edt_anaman);
            QVERIFY(fx.focus(from));
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
            if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::setFocusAction())) {
                refused << Describe(w) + QStringLiteral(" (no set-focus action)");
                continue;
            }
            actions->doAction(QAccessibleActionInterface::setFocusAction());
            if (!QTest::qWaitFor([w] { return w->hasFocus(); }, rbtest::kEventWaitMs)) refused << Describe(w);
        }
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join(QStringLiteral(", "))));
        // Asking for the focus opens nothing.
        QVERIFY(!fx.window->cbo_position->view()->isVisible());
    }
};

RB_GUI_TEST_MAIN(TestAnalysisAccessibility)
#include "test_analysis_accessibility.moc"
