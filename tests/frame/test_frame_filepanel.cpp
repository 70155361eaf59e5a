// The frame and an analysis window's own menu and file panel: the window's
// Help menu stands behind the frame's menus while the window is active, and
// a project double-clicked in the window's file list opens in a new window
// through the frame's reader.
#include "analysis/chiform.h"
#include "core/edition.h"
#include "frame/main_form.h"
#include "support/frame_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/display.h"
#include "vcl/filectrl.h"
#include "vcl/htmlhelp.h"
#include "vcl/menu.h"
#include "vcl/edit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <memory>

using analysis::TChiForm;
using namespace frame;
using namespace vcl;

class TestFrameFilePanel : public QObject, public rbtest::FrameFixture {
    Q_OBJECT

    TChiForm* Active() const { return dynamic_cast<TChiForm*>(frame->ActiveMDIChild()); }
    QStringList BarTitles() const {
        QStringList t;
        for (QAction* a : frame->menuBar()->actions())
            if (a->isVisible()) t << a->text();
        return t;
    }

private slots:
    void initTestCase() { rbtest::copyShippedData(); }
    void init() {
        startFrameTest();
        newFrame();
    }
    void cleanup() {
        HtmlHelp(nullptr, QString(), HH_CLOSE_ALL, 0);
        endFrameTest();
    }

    void helpMenu_behindTheFramesMenusWhileActive() {
        const QStringList frameOnly = BarTitles();
        QVERIFY(!frameOnly.isEmpty());
        QVERIFY(!frameOnly.contains("說明(&H)"));
        frame->FileNew(nullptr);
        TChiForm* w = Active();
        QVERIFY(w);
        const QStringList withChild = BarTitles();
        QCOMPARE(withChild.last(), QString("說明(&H)"));
        // The frame's own menus, in their order, before it.
        for (const QString& t : frameOnly)
            if (!t.isEmpty()) QVERIFY2(withChild.indexOf(t) < withChild.size() - 1, qPrintable(t));
        QCOMPARE(frame->menuBar()->actions().last(), w->HMenu->Action());
        // A window that is not an analysis window brings no Help menu.
        auto* other = new TForm(app.get(), fsMDIChild);
        other->Show();
        QCOMPARE(frame->ActiveMDIChild(), static_cast<TForm*>(other));
        QVERIFY(!BarTitles().contains("說明(&H)"));
        frame->MdiArea()->setActiveSubWindow(w->SubWindow());
        QCOMPARE(BarTitles().last(), QString("說明(&H)"));
    }

    void fileList_doubleClickOpensTheProjectInANewWindow() {
        frame->FileNew(nullptr);
        TChiForm* w = Active();
        QVERIFY(w);
        const QString folder = QDir(rbtest::workDir()).filePath("projects");
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath("four legs.ROF");
        QFile::remove(path);
        QVERIFY(QFile::copy(rbtest::fixtureDir() + "/pf_roundabout_4.ROF", path));
        w->DirectoryListBox1->SetDirectory(folder);
        TFileListBox* list = w->FileListBox1;
        QCOMPARE(list->Items(), QStringList{"four legs.ROF"});
        list->SetItemIndex(0);
        list->OnDblClick(list);
        TChiForm* opened = Active();
        QVERIFY(opened && opened != w);
        QCOMPARE(opened->Caption(), QDir(list->Directory()).filePath("four legs.ROF"));
        QCOMPARE(opened->edt_anayear->Text(), QString("2030"));
        QCOMPARE(opened->Tag, 0);
        // The same file again: the frame says it is open and shows that window.
        dialogs->expectMessage(core::tx("projectCommands.warning.caption"), core::tx("projectCommands.alreadyOpen"));
        list->OnDblClick(list);
        QCOMPARE(Active(), opened);
    }
};

RB_GUI_TEST_MAIN(TestFrameFilePanel)
#include "test_frame_filepanel.moc"
