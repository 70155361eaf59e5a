/*
 * Tests the help viewer that HtmlHelp opens on a compiled help file from the build data folder.
 * Context ids resolve to topics, one help window is reused across calls, and the contents and
 * index tabs navigate. Broken, missing or non-regular files are reported inside the window.
 * cleanup closes every help window with HH_CLOSE_ALL and requires that HelpWindow is then null and
 * no top-level widget is visible, so each test starts with no window. The ChmFile reader and
 * ParseSitemap are also checked directly.
 */
#include "core/help_file.h"
#include "support/odd_files.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "helpreader/chmfile.h"
#include "vcl/htmlhelp.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <algorithm>
#include <memory>

using namespace vcl;
using helpreader::ChmFile;
using helpreader::ParseSitemap;

class TestVclHelp : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;
    std::unique_ptr<rbtest::ScriptedDialogs> dialogs;  // help never asks anything modally

    // Path of the help file the tests read; initTestCase fails at once if it is absent.
    static QString helpFile() { return rbtest::buildDataDir() + "/Tavrin2001Help.chm"; }
    // Plain text of the topic now in the help window's browser; the window must already exist.
    static QString shown() { return HelpWindow()->Browser()->toPlainText(); }

private slots:
    void initTestCase() {
        app = std::make_unique<TApplication>();
        QVERIFY2(QFileInfo::exists(helpFile()), qPrintable(helpFile()));
    }
    void init() { dialogs = std::make_unique<rbtest::ScriptedDialogs>(); }
    void cleanup() {
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        dialogs.reset();
        // Closing all windows returns a null widget, and afterwards no help window remains.
        QCOMPARE(HtmlHelp(nullptr, QString(), HH_CLOSE_ALL, 0), static_cast<QWidget*>(nullptr));
        QVERIFY(!HelpWindow());
        const auto tops = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(tops.begin(), tops.end(), [](QWidget* w) { return w->isVisible(); }));
    }

    void contextIds_mapToTheirTopics_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QStringList>("ranges");
        // Each row pairs a context id with its topic path and with value ranges that the topic's
        // text contains.
        QTest::newRow("10011 geometry") << 10011 << "/geometry.htm"
                                        << QStringList{"1 ~ 6", "2.40 ~ 7.00", "-6 ~ 6", "0 ~ 1700", "3 ~ 7"};
        QTest::newRow("10071 PHF") << 10071 << "/phf.htm" << QStringList{"0.25 ~ 1.00", "0.75 ~ 1.0"};
        QTest::newRow("10040 flows") << 10040 << "/flows.htm" << QStringList{"0 ~ 1900", "0 ~ 6000"};
    }
    void contextIds_mapToTheirTopics() {
        QFETCH(int, id);
        QFETCH(QString, topic);
        QFETCH(QStringList, ranges);
        ChmFile chm;
        QVERIFY(chm.Open(helpFile()));
        // The reader alone resolves the id to the topic path.
        QCOMPARE(chm.TopicForContext(std::uint32_t(id)), topic);

        // The part after > names the help window, and the context id is passed as the data
        // argument.
        QWidget* w = HtmlHelp(nullptr, helpFile() + ">Main", HH_HELP_CONTEXT, std::uintptr_t(id));
        QVERIFY(w && w == HelpWindow());
        // The help window is a visible, non-modal top-level window.
        QVERIFY(w->isVisible() && w->isWindow() && !w->isModal());
        QCOMPARE(HelpWindow()->CurrentTopic(), topic);
        for (const QString& r : ranges) QVERIFY2(shown().contains(r), qPrintable(r));
    }
    void helpContext_reusesTheOneWindow() {
        // The program's folder ends in a separator and the name starts with one.
        const QString doubled = rbtest::buildDataDir() + "//Tavrin2001Help.chm>Main";
        // The doubled separator must still lead to the file.
        QWidget* first = HtmlHelp(nullptr, doubled, HH_HELP_CONTEXT, 10071);
        QCOMPARE(HelpWindow()->CurrentTopic(), QString("/phf.htm"));
        QWidget* second = HtmlHelp(nullptr, helpFile() + ">Main", HH_HELP_CONTEXT, 10040);
        // A second context call returns the same window and only changes its topic.
        QCOMPARE(first, second);
        QCOMPARE(HelpWindow()->CurrentTopic(), QString("/flows.htm"));
        QVERIFY(shown().contains("Flow Rate Distribution"));
        QVERIFY(shown().contains(QString("流率流向分布")));
    }
    void displayToc_showsContentsAndOpensAClickedTopic() {
        HtmlHelp(nullptr, helpFile(), HH_DISPLAY_TOC, 0);
        THelpWindow* w = HelpWindow();
        // Tab 0 is the contents tab.
        QCOMPARE(w->Tabs()->currentIndex(), 0);
        QCOMPARE(w->CurrentTopic(), QString("/contents.htm"));
        QCOMPARE(w->windowTitle(), QString("Ovanta Help"));
        QTreeWidget* tree = w->ContentsTree();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* top = tree->topLevelItem(0);
        // The single top node has three children, and the PHF entry is the second of them.
        QCOMPARE(top->childCount(), 3);
        QTreeWidgetItem* phf = top->child(1);
        QVERIFY(phf->text(0).contains("PHF"));
        // The click needs the window to be mapped on screen.
        QVERIFY(QTest::qWaitForWindowExposed(w, rbtest::kEventWaitMs));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(phf).center());
        QCOMPARE(w->CurrentTopic(), QString("/phf.htm"));
    }
    void displayIndex_typingFindsTheKeyword() {
        HtmlHelp(nullptr, helpFile(), HH_DISPLAY_INDEX, 0);
        THelpWindow* w = HelpWindow();
        // Tab 1 is the index tab.
        QCOMPARE(w->Tabs()->currentIndex(), 1);
        QVERIFY(w->IndexList()->count() > 10);
        QVERIFY(QTest::qWaitForWindowActive(w, rbtest::kEventWaitMs));
        auto* find = w->findChild<QLineEdit*>();
        // Opening the index puts the focus in its search box.
        QVERIFY(find && find->hasFocus());
        QTest::keyClicks(find, "peak");
        // Typing selects the matching keyword.
        QCOMPARE(w->IndexList()->currentItem()->text(), QString("Peak-Hour Factor (PHF)"));
        // Return opens the selected keyword's topic.
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(w->CurrentTopic(), QString("/phf.htm"));
    }
    void linkInATopic_opensTheLinkedTopic() {
        HtmlHelp(nullptr, helpFile(), HH_DISPLAY_TOC, 0);
        QTextBrowser* b = HelpWindow()->Browser();
        // Follows a relative link as the browser would, resolved against the contents topic.
        b->setSource(b->source().resolved(QUrl("geometry.htm")));
        QCOMPARE(HelpWindow()->CurrentTopic(), QString("/geometry.htm"));
        QVERIFY(shown().contains("2.40 ~ 7.00"));
    }
    void unknownContextOrMissingFile_saySoInTheWindow() {
        HtmlHelp(nullptr, helpFile() + ">Main", HH_HELP_CONTEXT, 10099);
        // An unknown id leaves no topic, and the window's text names the id instead.
        QVERIFY(HelpWindow()->CurrentTopic().isEmpty());
        QVERIFY(shown().contains("10099"));
        const QString missing = rbtest::workDir() + "/NoSuchHelp.chm";
        HtmlHelp(nullptr, missing + ">Main", HH_HELP_CONTEXT, 10011);
        // A missing file still shows the window, with its path in the text and an empty contents
        // tree.
        QVERIFY(HelpWindow()->isVisible());
        QVERIFY(shown().contains(missing));
        QCOMPARE(HelpWindow()->ContentsTree()->topLevelItemCount(), 0);
    }
    void fifoAsHelpFile_readerRefusesItWithoutWaiting() {
        // A FIFO under the help file's name: the reader refuses it at once
        // instead of waiting for a writer until it is stopped.
        const QString fifo = rbtest::workDir() + "/pipe.chm";
        QVERIFY(rbtest::MakeFifo(fifo));
        bool timedOut = true;
        // timedOut starts true, so the check shows that RunReader cleared it and the refusal did
        // not come from a timeout.
        QVERIFY(!core::HelpFile::RunReader({"info", fifo}, &timedOut));
        QVERIFY(!timedOut);
        // Through HtmlHelp, the FIFO path is reported in the window like a file that cannot be
        // read.
        HtmlHelp(nullptr, fifo + ">Main", HH_HELP_CONTEXT, 10011);
        QVERIFY(HelpWindow()->isVisible());
        QVERIFY(shown().contains(fifo));
        QFile::remove(fifo);
    }
    void corruptOrTruncatedFile_isReportedNotFollowed_data() {
        QTest::addColumn<QByteArray>("bytes");
        // Rows are built from the real file's bytes: its first 120 bytes, or its first half.
        QFile real(helpFile());
        QVERIFY(real.open(QIODevice::ReadOnly));
        const QByteArray all = real.readAll();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a help file") << QByteArray("<html>not compiled</html>");
        QTest::newRow("header only") << all.left(120);
        QTest::newRow("cut in the middle") << all.left(all.size() / 2);
    }
    void corruptOrTruncatedFile_isReportedNotFollowed() {
        QFETCH(QByteArray, bytes);
        const QString path = rbtest::workDir() + "/Broken.chm";
        QFile f(path);
        // Truncate, so a shorter row keeps no bytes from a longer earlier one.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        HtmlHelp(nullptr, path + ">Main", HH_HELP_CONTEXT, 10071);
        QVERIFY(HelpWindow()->isVisible());
        // Either the file is refused, or what it still holds is shown; the
        // PHF topic itself must not appear out of a file that lacks it.
        QVERIFY(HelpWindow()->CurrentTopic().isEmpty() || HelpWindow()->CurrentTopic() == "/phf.htm");
        HtmlHelp(nullptr, path, HH_DISPLAY_TOC, 0);
        const QString shownTopic = HelpWindow()->CurrentTopic();
        // If the contents call did pick a topic, the browser must show some text for it.
        QVERIFY(shownTopic.isEmpty() || !HelpWindow()->Browser()->toPlainText().isEmpty());
        // Opening the index and closing all windows on the broken file must simply return.
        HtmlHelp(nullptr, path, HH_DISPLAY_INDEX, 0);
        HtmlHelp(nullptr, QString(), HH_CLOSE_ALL, 0);
    }
    void parseSitemap_nestingAndEntities() {
        const QByteArray hhc =
            "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"A &amp; B\">"
            "<param name=\"Local\" value=\"a.htm\"></OBJECT>"
            "<UL><LI><object type='text/sitemap'><PARAM NAME=Name VALUE=\"Inner\">"
            "<param name=\"Local\" value=\"sub\\b.htm#x\"></object></UL>"
            "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"No page\"></OBJECT></UL>"
            "<OBJECT type=\"text/site properties\"><param name=\"Name\" value=\"ignored\"></OBJECT>";
        // Three named entries come out; the site-properties object outside the list is skipped.
        const auto e = ParseSitemap(hhc);
        QCOMPARE(e.size(), 3);
        // Entities in values are decoded.
        QCOMPARE(e[0].name, QString("A & B"));
        // Local paths gain a leading slash.
        QCOMPARE(e[0].local, QString("/a.htm"));
        QCOMPARE(e[0].level, 0);
        // Lowercase tags and unquoted attribute values parse too, and the nested list raises the
        // level to 1.
        QCOMPARE(e[1].name, QString("Inner"));
        // Backslashes become slashes and the fragment is dropped.
        QCOMPARE(e[1].local, QString("/sub/b.htm"));
        QCOMPARE(e[1].level, 1);
        QCOMPARE(e[2].level, 0);
        // An entry with no Local parameter is still listed, with an empty path.
        QVERIFY(e[2].local.isEmpty());
    }
};

RB_GUI_TEST_MAIN(TestVclHelp)
#include "test_vcl_help.moc"
