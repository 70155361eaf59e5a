/*
 * Tests the linked file-selection controls: a drive combo box drives a directory list box, which
 * drives a file list box, and a filter combo box sets that list's mask. init() gives each test a
 * fresh form wired in that chain. cleanup() checks the dialog script, deletes the form, restores
 * the working folder and requires that no top-level widget stays visible. The shared panel folder
 * is built once in initTestCase. It holds visible and hidden sub-folders and files whose
 * extensions differ only in case or length, so the listing and mask rules can be checked against
 * known content.
 */
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/filectrl.h"
#include "vcl/form.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <memory>

using namespace vcl;

class TestVclFileCtrl : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;
    // Made fresh for each test and verified in cleanup; no test in this file scripts any dialog.
    std::unique_ptr<rbtest::ScriptedDialogs> dialogs;
    TForm* form = nullptr;
    TDriveComboBox* drives = nullptr;
    TDirectoryListBox* dirs = nullptr;
    TFileListBox* files = nullptr;
    TFilterComboBox* filter = nullptr;
    // Cleaned absolute path of the fixture folder. It is compared directly with the paths the
    // controls report, so it carries no trailing separator.
    QString panel;

    // Opening for writing creates an empty file. A failed QVERIFY returns only from this helper,
    // though the failure is still recorded for the test.
    static void touch(const QString& path) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Creates a control owned and parented by the form, at the given top and 300 pixels wide. init
    // stacks the four controls at tops 0, 30, 160 and 290, so with heights 25, 120, 120 and 25
    // none overlap inside the 400-pixel form.
    template <class T>
    T* place(int top, int height) {
        auto* c = new T(form);
        c->SetParent(form);
        c->SetBounds(0, top, 300, height);
        return c;
    }

private slots:
    void initTestCase() {
        app = std::make_unique<TApplication>();
        panel = QDir::cleanPath(rbtest::workDir() + "/panel");
        QDir().mkpath(panel + "/b folder");
        QDir().mkpath(panel + "/a");
        // The dot-folder exists so the directory list can be checked to leave it out: after the
        // panel only a and b folder are listed.
        QDir().mkpath(panel + "/.hidden");
        // Only one.ROF and two.rof match the starting mask *.ROF, since matching ignores case.
        // four.ROFX stays out because its extension is longer.
        for (const char* f : {"one.ROF", "two.rof", "three.txt", "noext", "four.ROFX"}) touch(panel + "/" + f);
    }
    void init() {
        dialogs = std::make_unique<rbtest::ScriptedDialogs>();
        form = new TForm(app.get());
        form->resize(320, 400);
        drives = place<TDriveComboBox>(0, 25);
        dirs = place<TDirectoryListBox>(30, 120);
        files = place<TFileListBox>(160, 120);
        filter = place<TFilterComboBox>(290, 25);
        // Wires the chain: a drive change moves the folder list, a folder change moves the file
        // list, and a filter change sets the file list's mask.
        drives->SetDirList(dirs);
        dirs->SetFileList(files);
        filter->SetFileList(files);
        // Description and mask alternate, separated by |. The first pair is selected, so Mask()
        // starts as *.ROF.
        filter->SetFilter("RoundAbout Files (*.ROF)|*.ROF|All files (*.*)|*.*");
    }
    void cleanup() {
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        delete form;
        form = nullptr;
        dialogs.reset();
        // Puts the working folder back so every test starts with the folder list showing the same
        // current folder, which the first folder-list test relies on.
        QDir::setCurrent(rbtest::workDir());
        const auto tops = QApplication::topLevelWidgets();
        // A form left visible here would carry into the next test's window-activation waits.
        QVERIFY(std::none_of(tops.begin(), tops.end(), [](QWidget* w) { return w->isVisible(); }));
    }

    // Rows cover case-insensitive matching, a whole-extension match, *.* also matching a name with
    // no dot, and a ;-separated list matching when any entry does.
    void matchesMask_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("match");
        QTest::newRow("same case") << "a.ROF" << "*.ROF" << true;
        QTest::newRow("lower case listed too") << "a.rof" << "*.ROF" << true;
        QTest::newRow("longer extension") << "a.ROFX" << "*.ROF" << false;
        QTest::newRow("all files without dot") << "noext" << "*.*" << true;
        QTest::newRow("second mask of list") << "r.html" << "*.htm;*.html" << true;
        QTest::newRow("no mask of list") << "r.txt" << "*.htm;*.html" << false;
    }
    void matchesMask() {
        QFETCH(QString, name);
        QFETCH(QString, mask);
        QFETCH(bool, match);
        QCOMPARE(MatchesMask(name, mask), match);
    }

    void folderList_startsInCurrentFolder_andFeedsTheFileList() {
        QCOMPARE(dirs->Directory(), QDir::cleanPath(QDir::currentPath()));
        QCOMPARE(files->Directory(), dirs->Directory());
        dirs->SetDirectory(panel);
        QCOMPARE(files->Directory(), panel);
        // three.txt, noext and four.ROFX are filtered out by *.ROF.
        QCOMPARE(files->Items(), QStringList({"one.ROF", "two.rof"}));
        // path from the drive down to the folder, then its visible sub-folders
        QCOMPARE(dirs->ItemPath(0), DriveOf(panel));
        // The last three rows are the panel itself and then its sub-folders in name order, so a
        // comes before b folder and .hidden is absent.
        QCOMPARE(dirs->ItemPath(dirs->count() - 3), panel);
        QCOMPARE(dirs->ItemPath(dirs->count() - 2), panel + "/a");
        QCOMPARE(dirs->ItemPath(dirs->count() - 1), panel + "/b folder");
        // The selected row is the open folder's own path item, not one of its sub-folders.
        QCOMPARE(dirs->currentRow(), dirs->count() - 3);
    }
    void folderList_enterOpensTheFolder() {
        dirs->SetDirectory(panel);
        int changes = 0;
        dirs->OnChange = [&](TObject*) { ++changes; };
        form->Show();
        form->activateWindow();
        // Key events reach the list only in an active window, so wait for activation before
        // sending Return.
        QVERIFY(QTest::qWaitForWindowActive(form, rbtest::kEventWaitMs));
        dirs->SetFocus();
        // The last row is b folder, listed after a.
        dirs->setCurrentRow(dirs->count() - 1);
        QTest::keyClick(dirs, Qt::Key_Return);
        QCOMPARE(dirs->Directory(), panel + "/b folder");
        QCOMPARE(files->Directory(), panel + "/b folder");
        QVERIFY(files->Items().isEmpty());
        // OnChange fired once for the one folder that was opened.
        QCOMPARE(changes, 1);
        // back up through the path item of the parent folder
        dirs->setCurrentRow(dirs->count() - 2);
        QTest::keyClick(dirs, Qt::Key_Return);
        QCOMPARE(dirs->Directory(), panel);
    }
    void filterBox_setsTheMask_beforeItsOnChange() {
        dirs->SetDirectory(panel);
        QStringList seenInHandler;
        filter->OnChange = [&](TObject*) { seenInHandler = files->Items(); };
        QCOMPARE(filter->Mask(), QString("*.ROF"));
        form->Show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form, rbtest::kEventWaitMs));
        filter->SetFocus();
        // Down selects the second filter pair, whose mask is *.*.
        QTest::keyClick(filter, Qt::Key_Down);
        QCOMPARE(filter->Mask(), QString("*.*"));
        const QStringList all{"four.ROFX", "noext", "one.ROF", "three.txt", "two.rof"};
        QCOMPARE(files->Items(), all);
        // The handler already saw the full list, so the file list was re-filtered before OnChange
        // ran.
        QCOMPARE(seenInHandler, all);
    }
    void fileList_fileNameIsTheSelectedFilesFullPath() {
        dirs->SetDirectory(panel);
        // With no selection the name is empty.
        QCOMPARE(files->FileName(), QString());
        // Index 1 of the list one.ROF, two.rof is two.rof, and its name comes back joined to the
        // panel path.
        files->SetItemIndex(1);
        QCOMPARE(files->FileName(), panel + "/two.rof");
        files->SetItemIndex(-1);
        QCOMPARE(files->FileName(), QString());
    }
    void driveBox_offersRootAndHome_andMovesTheFolderList() {
        const QString home = QDir::cleanPath(QDir::homePath());
        // Here the drive list holds just the root and the home folder.
        QCOMPARE(drives->Items(), QStringList({"/", home}));
        QCOMPARE(drives->Drive(), DriveOf(QDir::currentPath()));
        // A path under home belongs to the home drive, not to the root.
        QCOMPARE(DriveOf(home + "/x/y"), home);
        QCOMPARE(DriveOf(home + "x"), QString("/"));  // a sibling that only starts alike
        drives->SetDrive(home);
        QCOMPARE(dirs->Directory(), home);
        QCOMPARE(files->Directory(), home);
        // Moving to the root leaves a folder list whose first and open item are both the root.
        drives->SetDrive("/");
        QCOMPARE(dirs->Directory(), QString("/"));
        QCOMPARE(dirs->ItemPath(0), QString("/"));
    }
};

RB_GUI_TEST_MAIN(TestVclFileCtrl)
#include "test_vcl_filectrl.moc"
