// Which analysis window is active and maximised as windows are made and
// chosen: New brings up its own window maximised and leaves the others as
// they were (no other window changes state on the way), and a window chosen
// from the Window menu while a maximised one is open comes up maximised too.
// A window's caption from data (a project's path) shows as it is, in the
// title and in the Window menu.
#include "analysis/chiform.h"
#include "core/edition.h"
#include "frame/main_form.h"
#include "support/frame_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/display.h"
#include "vcl/speedbutton.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QWindow>
#include <QDir>
#include <QFile>
#include <memory>

using analysis::TChiForm;
using namespace frame;
using namespace vcl;

class TestFrameWindowActivation : public QObject, public rbtest::FrameFixture {
    Q_OBJECT

    void MakeFrame() {
        newFrame();
        frame->resize(1000, 700);
        frame->Show();
        QApplication::setActiveWindow(frame);
    }
    // The New tool button, as the user presses it.
    TChiForm* PressNew() {
        QTest::mouseClick(frame->sbtn_new, Qt::LeftButton);
        return dynamic_cast<TChiForm*>(frame->ActiveMDIChild());
    }
    // The window's entry in the Window menu's list, as the menu shows it.
    QAction* WindowListEntry(const TChiForm* w) {
        QMenu* menu = frame->WindowMenu->SubMenu();
        emit menu->aboutToShow();
        for (QAction* a : menu->actions())
            if (a->isCheckable() && a->text().endsWith(w->Caption())) return a;
        return nullptr;
    }

private slots:
    void initTestCase() { rbtest::copyShippedData(); }
    void init() { startFrameTest(); }
    void cleanup() { endFrameTest(); }

    void new_leavesTheOtherWindowsAlone_allStayMaximised() {
        MakeFrame();
        QList<TChiForm*> open;
        for (int i = 0; i < 3; ++i) open << PressNew();
        // The window that was active only loses its activation; the others
        // do not change at all. (Restoring, showing, activating and
        // maximising each of them again meant work for every open window.)
        QList<std::shared_ptr<QSignalSpy>> changes;
        for (TChiForm* w : open)
            changes << std::make_shared<QSignalSpy>(w->SubWindow(), &QMdiSubWindow::windowStateChanged);
        TChiForm* made = PressNew();
        QVERIFY(made && !open.contains(made));
        for (int i = 0; i < open.size(); ++i) {
            for (const QList<QVariant>& args : *changes[i]) {
                const auto now = args.at(1).value<Qt::WindowStates>();
                QVERIFY2(now == Qt::WindowMaximized, qPrintable(open[i]->Caption()));
            }
            QCOMPARE(changes[i]->size(), i == open.size() - 1 ? 1 : 0);
        }
        QCOMPARE(frame->MdiArea()->activeSubWindow(), made->SubWindow());
        QVERIFY(made->SubWindow()->isMaximized());
        for (TChiForm* w : open) QVERIFY2(w->SubWindow()->isMaximized(), qPrintable(w->Caption()));
    }

    void openedProject_pathWithQtMarks_showsAsItIs_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("modified mark") << "R[*]D.ROF";
        QTest::newRow("doubled modified mark") << "[*][*]x.ROF";
        QTest::newRow("accelerator and modified mark") << "R&D [*].ROF";
    }
    void openedProject_pathWithQtMarks_showsAsItIs() {
        QFETCH(QString, name);
        MakeFrame();
        const QString path = QDir(rbtest::workDir()).filePath(name);
        QFile::remove(path);
        QVERIFY(QFile::copy(rbtest::fixtureDir() + "/cmp_case_3.ROF", path));
        dialogs->expectFile(DialogKind::OpenFile, path);
        frame->FileOpenItem->Action()->trigger();
        auto* w = dynamic_cast<TChiForm*>(frame->ActiveMDIChild());
        QVERIFY(w);
        QCOMPARE(w->Caption(), path);
        // Maximised into the frame, the child's caption joins the frame's
        // own in the title the desktop shows.
        w->SubWindow()->showMaximized();
        QVERIFY2(frame->windowHandle()->title().endsWith(" - [" + path + "]"), qPrintable(frame->windowHandle()->title()));
        // The Window menu lists it as it is ("&&" in a menu text shows "&").
        QMenu* menu = frame->WindowMenu->SubMenu();
        emit menu->aboutToShow();
        QAction* entry = nullptr;
        for (QAction* a : menu->actions())
            if (a->isCheckable() && a->isChecked()) entry = a;
        QVERIFY(entry);
        QCOMPARE(entry->text(), "&1 " + QString(path).replace("&", "&&"));
        QCOMPARE(entry->iconText(), "1 " + path);
    }

    void windowList_chosenWindowComesUpMaximised() {
        MakeFrame();
        TChiForm* first = PressNew();
        TChiForm* second = PressNew();
        QCOMPARE(frame->ActiveMDIChild(), static_cast<TForm*>(second));
        QAction* entry = WindowListEntry(first);
        QVERIFY(entry);
        entry->trigger();
        QCOMPARE(frame->ActiveMDIChild(), static_cast<TForm*>(first));
        QVERIFY(first->SubWindow()->isMaximized());
        // Back to the other one the same way.
        WindowListEntry(second)->trigger();
        QCOMPARE(frame->ActiveMDIChild(), static_cast<TForm*>(second));
        QVERIFY(second->SubWindow()->isMaximized());
    }
};

RB_GUI_TEST_MAIN(TestFrameWindowActivation)
#include "test_frame_window_activation.moc"
