/*
 * Tests the file dialog wrappers without showing a real dialog: ScriptedDialogs answers each
 * request from its script and records it in seen. The checks cover turning the |-separated filter
 * string into Qt name filters, carrying the dialog's settings into the request, adding the default
 * extension to a chosen name that has none, and keeping FileName on cancel.
 */
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/filedialogs.h"

using namespace vcl;

class TestVclFileDialogs : public QObject {
    Q_OBJECT

private slots:
    void filter_becomesQtNameFilters() {
        // Each description/mask pair becomes one Qt filter. The mask replaces the bracketed
        // pattern in the description, so *.TXT becomes *.txt and *.* becomes *.
        QCOMPARE(ToQtNameFilters("RoundAbout Files (*.ROF)|*.ROF|Text Files (*.TXT)|*.txt|All Files (*.*)|*.*"),
                 (QStringList{"RoundAbout Files (*.ROF)", "Text Files (*.txt)", "All Files (*)"}));
        // A ;-separated mask list becomes a space-separated pattern list, appended in brackets to
        // a description that has none.
        QCOMPARE(ToQtNameFilters("Pictures|*.bmp;*.gif"), (QStringList{"Pictures (*.bmp *.gif)"}));
        QCOMPARE(ToQtNameFilters(""), QStringList());
    }

    void execute_requestCarriesTheSettings() {
        rbtest::ScriptedDialogs dialogs;
        TOpenDialog dlg(nullptr);
        dlg.Filter = "RoundAbout Files (*.ROF)|*.ROF|All Files (*.*)|*.*";
        dlg.DefaultExt = "ROF";
        dlg.InitialDir = "/data";
        dlg.FilterIndex = 2;
        dlg.FileName = "old.ROF";
        // Scripts one open-file dialog answered with this path; verify checks that it was asked
        // for.
        dialogs.expectFile(DialogKind::OpenFile, "/data/a.ROF");
        QVERIFY(dlg.Execute());
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
        const DialogRequest& r = dialogs.seen.at(0);
        QCOMPARE(r.filter, dlg.Filter);
        QCOMPARE(r.defaultExt, QString("ROF"));
        QCOMPARE(r.initialDir, QString("/data"));
        QCOMPARE(r.filterIndex, 2);
        // The current FileName goes into the request as the dialog's starting text.
        QCOMPARE(r.text, QString("old.ROF"));
        // On accept, FileName is replaced by the answered path.
        QCOMPARE(dlg.FileName, QString("/data/a.ROF"));
    }

    void execute_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no extension gets the default") << "/p/case1" << "/p/case1.ROF";
        QTest::newRow("own extension kept") << "/p/case1.txt" << "/p/case1.txt";
        // Only the last path segment is checked for an extension, so the dot in p.d does not count
        // and ROF is still added.
        QTest::newRow("dot in a folder name") << "/p.d/case1" << "/p.d/case1.ROF";
    }
    void execute() {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        rbtest::ScriptedDialogs dialogs;
        TSaveDialog dlg(nullptr);
        dlg.DefaultExt = "ROF";
        dialogs.expectFile(DialogKind::SaveFile, answer);
        QVERIFY(dlg.Execute());
        QCOMPARE(dlg.FileName, expected);
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
    }

    void cancel_keepsTheOldName() {
        rbtest::ScriptedDialogs dialogs;
        TSaveDialog dlg(nullptr);
        dlg.FileName = "keep.ROF";
        // The script supplies a path but answers IDCANCEL. Execute returns false, and the path
        // must not reach FileName.
        dialogs.expectFile(DialogKind::SaveFile, "/x/other.ROF", IDCANCEL);
        QVERIFY(!dlg.Execute());
        QCOMPARE(dlg.FileName, QString("keep.ROF"));
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
    }
};

RB_GUI_TEST_MAIN(TestVclFileDialogs)
#include "test_vcl_filedialogs.moc"
