// The watchdog that fails a test on a real modal dialog nobody expected. The
// real dialog a script shows on purpose (its act runs the request's
// showReal) passes however often the watchdog looks while it is up; a dialog
// that went past the dialog service is caught and closed, also when it
// comes up on top of a scripted one.
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/dialogs.h"
#include "vcl/form.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

using namespace vcl;

namespace {

enum class Scripted { None, ModalForm, MessageBox };

}  // namespace

class TestModalWatchdog : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;
    std::unique_ptr<rbtest::ScriptedDialogs> dialogs;
    std::unique_ptr<rbtest::ModalWatchdog> watchdog;

    bool OutlastTwoLooks() {
        const int from = watchdog->looks;
        return QTest::qWaitFor([&] { return watchdog->looks >= from + 2; }, rbtest::kEventWaitMs);
    }
    // A dialog shown past the dialog service. It ends when the watchdog
    // closes it, or else after the longest wait, so a watchdog that misses
    // it fails the test instead of hanging it. One titled "answered" is the
    // real dialog's own, which the act answers itself once it has stayed up
    // over two looks.
    void ShowOnTop(const QString& title) {
        QDialog onTop;
        onTop.setWindowTitle(title);
        QTimer::singleShot(rbtest::kEventWaitMs, &onTop, &QDialog::accept);
        if (title == "answered")
            QTimer::singleShot(0, &onTop, [&] {
                if (OutlastTwoLooks()) onTop.accept();
            });
        onTop.exec();
    }

private slots:
    void initTestCase() { app = std::make_unique<TApplication>(); }
    void init() {
        dialogs = std::make_unique<rbtest::ScriptedDialogs>();
        watchdog = std::make_unique<rbtest::ModalWatchdog>();
    }
    void cleanup() {
        watchdog.reset();
        dialogs.reset();
    }

    void caughtAreTheRealDialogsNobodyAskedFor_data() {
        // onTop: the title of a dialog that comes up on top (none when
        // empty); the scripts answer the ones titled "answered" themselves.
        QTest::addColumn<int>("scripted");
        QTest::addColumn<QString>("onTop");
        QTest::addColumn<QStringList>("caught");
        QTest::newRow("modal form its script shows") << int(Scripted::ModalForm) << QString() << QStringList();
        QTest::newRow("message box its script shows") << int(Scripted::MessageBox) << QString() << QStringList();
        QTest::newRow("stray dialog on a scripted modal form")
            << int(Scripted::ModalForm) << "stray" << QStringList{"stray"};
        QTest::newRow("stray dialog on a scripted message box")
            << int(Scripted::MessageBox) << "stray" << QStringList{"stray"};
        QTest::newRow("stray dialog alone") << int(Scripted::None) << "stray" << QStringList{"stray"};
        QTest::newRow("dialog on a scripted modal form that its script answers")
            << int(Scripted::ModalForm) << "answered" << QStringList();
        QTest::newRow("dialog on a scripted message box that its script answers")
            << int(Scripted::MessageBox) << "answered" << QStringList();
    }
    void caughtAreTheRealDialogsNobodyAskedFor() {
        QFETCH(int, scripted);
        QFETCH(QString, onTop);
        QFETCH(QStringList, caught);
        // Inside the real showing: the dialog stays up over two looks of
        // the watchdog, a stray dialog may come on top, then the user
        // closes the scripted one.
        bool outlasted = false;
        auto showReal = [&](const DialogRequest& r) {
            QTimer::singleShot(0, [&] {
                QWidget* shown = QApplication::activeModalWidget();
                if (!shown) return;
                outlasted = OutlastTwoLooks() && shown->isVisible();
                if (!onTop.isEmpty()) ShowOnTop(onTop);
                if (auto* box = qobject_cast<QMessageBox*>(shown)) box->button(QMessageBox::Ok)->click();
                else shown->close();
            });
            return r.showReal(r);
        };
        auto answered = [](const QWidget* w) { return w->windowTitle() == "answered"; };
        switch (Scripted(scripted)) {
            case Scripted::None:
                ShowOnTop(onTop);
                break;
            case Scripted::ModalForm: {
                auto* f = new TForm(app.get());
                f->SetCaption("scripted form");
                rbtest::ExpectedDialog form;
                form.kind = DialogKind::Modal;
                form.act = showReal;
                form.answersOnTop = answered;
                dialogs->expect(form);
                f->ShowModal();
                QVERIFY(f->isHidden());
                delete f;
                break;
            }
            case Scripted::MessageBox: {
                rbtest::ExpectedDialog box;
                box.caption = "scripted box";
                box.act = showReal;
                box.answersOnTop = answered;
                dialogs->expect(box);
                QCOMPARE(ShowMessageBox("text", "scripted box", MB_OK), int(IDOK));
                break;
            }
        }
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        QCOMPARE(watchdog->caught, caught);
        if (Scripted(scripted) != Scripted::None) QVERIFY(outlasted);
    }
};

RB_GUI_TEST_MAIN(TestModalWatchdog)
#include "test_modal_watchdog.moc"
