// A damaged help file in place of the program's own: F1 in an input and the
// Help menu's items leave the program running and the help window showing
// its error page, in both editions. The files are ones that crash, hang or
// exhaust the reader (a null write in LZX decoding, divisions by zero on
// opening and reading an object, an endless listing, a 4 GB allocation).
// This test has a folder of its own, where it swaps the help file beside the
// program without disturbing the other tests.
#include "analysis/help_call.h"
#include "checks_fixture.h"
#include "core/edition.h"
#include "vcl/htmlhelp.h"
#include "vcl/menu.h"

#include <QDir>
#include <QListWidget>
#include <QTextBrowser>
#include <QTreeWidget>

using namespace vcl;

namespace {

QString HelpInPlace() { return QCoreApplication::applicationDirPath() + "/Tavrin2001Help.chm"; }

bool PutInPlace(const QString& source) {
    QFile::remove(HelpInPlace());
    return QFile::copy(source, HelpInPlace());
}

enum class Action { F1, Contents, Index };

}  // namespace

Q_DECLARE_METATYPE(Action)

class TestAnalysisDamagedHelp : public QObject {
    Q_OBJECT
    rbtest::ChecksFixture fx;

    void Do(Action action) {
        switch (action) {
            case Action::F1:
                QVERIFY(fx.focus(fx.window->edt_phf[0]));
                QTest::keyClick(fx.window->edt_phf[0], Qt::Key_F1);
                break;
            case Action::Contents: fx.window->HContent->Action()->trigger(); break;
            case Action::Index: fx.window->HIndex->Action()->trigger(); break;
        }
    }

private slots:
    void initTestCase() {
        fx.start();
        // The real help viewer, not the recorder.
        analysis::SetHtmlHelpEntry({});
    }
    void cleanup() {
        HtmlHelp(nullptr, QString(), HH_CLOSE_ALL, 0);
        fx.closeWindow();
        core::setEdition(core::EditionId::Roundabout);
    }
    void cleanupTestCase() {
        fx.stop();
        QFile::remove(HelpInPlace());
    }

    void damagedHelpFile_showsTheErrorPage_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("file");
        QTest::addColumn<Action>("action");
        const QStringList files = QDir(rbtest::fixtureDir() + "/damaged-help").entryList({"*.chm"}, QDir::Files);
        QVERIFY(files.size() == 5);
        const std::pair<Action, const char*> actions[] = {
            {Action::F1, "F1"}, {Action::Contents, "contents"}, {Action::Index, "index"}};
        for (const auto ed : {core::EditionId::Roundabout, core::EditionId::Velmore})
            for (const QString& f : files)
                for (const auto& [action, name] : actions)
                    QTest::newRow(qPrintable(QString("%1 %2 %3").arg(ed == core::EditionId::Roundabout ? "roundabout" : "velmore", f, name)))
                        << int(ed) << f << action;
    }
    void damagedHelpFile_showsTheErrorPage() {
        QFETCH(int, edition);
        QFETCH(QString, file);
        QFETCH(Action, action);
        core::setEdition(core::EditionId(edition));
        QVERIFY(PutInPlace(rbtest::fixtureDir() + "/damaged-help/" + file));
        QVERIFY(fx.openWindow());
        rbtest::ScriptedDialogs dialogs;  // nothing is asked
        Do(action);
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));
        THelpWindow* help = HelpWindow();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->CurrentTopic(), QString());
        // The error page: the file cannot be read, or what it lists cannot.
        const QString shown = help->Browser()->toPlainText();
        // The file named as the file system finds it, without the doubled
        // separator that the window's help path holds.
        QVERIFY(analysis::HelpFileName().contains("//"));
        QVERIFY2(!shown.contains("//"), qPrintable(shown));
        const QString cannotOpen = core::tx("help.error.file").arg(HelpInPlace());
        const QString noTopic = core::tx("help.error.topic");
        QVERIFY2(shown == cannotOpen || shown.startsWith(noTopic.left(noTopic.indexOf("%1"))), qPrintable(shown));
        // The program goes on: back in its window (the help window took the
        // focus), the analysis still takes input.
        fx.mdiFrame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fx.mdiFrame, rbtest::kEventWaitMs));
        QVERIFY(fx.typeInto(fx.window->edt_phf[1], "0.9"));
    }

    // The damaged file is replaced by a good one while the program and its
    // help window stay open: the next request reads the file anew.
    void damagedHelpFile_replacedWhileRunning_showsTheGoodOne_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("file");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("topic");
        const QStringList files = QDir(rbtest::fixtureDir() + "/damaged-help").entryList({"*.chm"}, QDir::Files);
        QVERIFY(files.size() == 5);
        const std::tuple<Action, const char*, const char*> actions[] = {
            {Action::F1, "F1", "/phf.htm"}, {Action::Contents, "contents", "/contents.htm"},
            {Action::Index, "index", "/contents.htm"}};
        for (const auto ed : {core::EditionId::Roundabout, core::EditionId::Velmore})
            for (const QString& f : files)
                for (const auto& [action, name, topic] : actions)
                    QTest::newRow(qPrintable(QString("%1 %2 %3").arg(ed == core::EditionId::Roundabout ? "roundabout" : "velmore", f, name)))
                        << int(ed) << f << action << QString::fromLatin1(topic);
    }
    void damagedHelpFile_replacedWhileRunning_showsTheGoodOne() {
        QFETCH(int, edition);
        QFETCH(QString, file);
        QFETCH(Action, action);
        QFETCH(QString, topic);
        core::setEdition(core::EditionId(edition));
        QVERIFY(PutInPlace(rbtest::fixtureDir() + "/damaged-help/" + file));
        QVERIFY(fx.openWindow());
        Do(action);
        THelpWindow* help = HelpWindow();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->CurrentTopic(), QString());

        QVERIFY(PutInPlace(rbtest::buildDataDir() + "/Tavrin2001Help.chm"));
        fx.mdiFrame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fx.mdiFrame, rbtest::kEventWaitMs));
        Do(action);
        QCOMPARE(HelpWindow(), help);  // the same window, still open
        QCOMPARE(help->CurrentTopic(), topic);
        QVERIFY(!help->Browser()->toPlainText().startsWith(core::tx("help.error.topic").section('%', 0, 0)));
        QCOMPARE(help->ContentsTree()->topLevelItemCount(), 1);
        QVERIFY(help->IndexList()->count() > 10);
    }

    void goodHelpFile_showsItsTopics_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("text");
        for (const auto ed : {core::EditionId::Roundabout, core::EditionId::Velmore}) {
            const char* name = ed == core::EditionId::Roundabout ? "roundabout" : "velmore";
            QTest::newRow(qPrintable(QString("%1 F1").arg(name))) << int(ed) << Action::F1 << "/phf.htm" << "0.25 ~ 1.00";
            QTest::newRow(qPrintable(QString("%1 contents").arg(name)))
                << int(ed) << Action::Contents << "/contents.htm" << "Peak-hour factor (PHF)";
            QTest::newRow(qPrintable(QString("%1 index").arg(name)))
                << int(ed) << Action::Index << "/contents.htm" << "Peak-hour factor (PHF)";
        }
    }
    void goodHelpFile_showsItsTopics() {
        QFETCH(int, edition);
        QFETCH(Action, action);
        QFETCH(QString, topic);
        QFETCH(QString, text);
        core::setEdition(core::EditionId(edition));
        QVERIFY(PutInPlace(rbtest::buildDataDir() + "/Tavrin2001Help.chm"));
        QVERIFY(fx.openWindow());
        Do(action);
        THelpWindow* help = HelpWindow();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->CurrentTopic(), topic);
        QVERIFY2(help->Browser()->toPlainText().contains(text), qPrintable(help->Browser()->toPlainText()));
        QCOMPARE(help->ContentsTree()->topLevelItemCount(), 1);
        QVERIFY(help->IndexList()->count() > 10);
    }
};

RB_GUI_TEST_MAIN(TestAnalysisDamagedHelp)
#include "test_analysis_damaged_help.moc"
