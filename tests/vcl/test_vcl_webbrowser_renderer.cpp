// The browser controls' renderer processes, with the web engine set up as the
// programs set it up: a renderer that is killed leaves the program running,
// and the page it showed is loaded again in a new one; the other controls'
// pages are not touched.
#include "support/page_text.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/form.h"
#include "vcl/webbrowser.h"

#include <QFile>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <csignal>
#include <memory>

using namespace vcl;

// Each test gets a fresh form holding two browser controls side by side, and each control has
// already finished loading its own local page.
class TestVclWebBrowserRenderer : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;
    TForm* form = nullptr;
    // These pointers dangle once the form is deleted, so cleanup clears the list straight after.
    QList<TWebBrowser*> views;

    // Writes the given text into both the title and the body, for example "report0.htm" showing
    // "Report 0". It returns the path even when the file cannot be opened.
    static QString WritePage(const QString& name, const QString& text) {
        const QString path = rbtest::workDir() + "/" + name;
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(QString("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body><p>%1</p></body></html>")
                        .arg(text)
                        .toUtf8());
        return path;
    }

private slots:
    void initTestCase() { app = std::make_unique<TApplication>(); }
    void init() {
        form = new TForm(app.get());
        form->resize(600, 300);
        for (int i = 0; i < 2; ++i) {
            auto* web = new TWebBrowser(form);
            web->SetParent(form);
            // Each control is 300 pixels wide, so the controls start at x = 0 and x = 300.
            web->SetBounds(300 * i, 0, 300, 300);
            views << web;
        }
        form->Show();
        // Pages load one at a time, and each must report loadFinished before the next starts. The
        // test then begins with both pages shown.
        for (int i = 0; i < views.size(); ++i) {
            QSignalSpy done(views[i], &QWebEngineView::loadFinished);
            views[i]->Navigate(WritePage(QString("report%1.htm").arg(i), QString("Report %1").arg(i)));
            QVERIFY(done.wait(rbtest::kEventWaitMs));
        }
    }
    void cleanup() {
        delete form;
        form = nullptr;
        views.clear();
    }

    void rendererKilled_itsPageComesBackInANewOne() {
        // The process ids are read before the kill, so they can be compared with the ids
        // afterwards.
        const qint64 pid = views[0]->page()->renderProcessPid();
        const qint64 otherPid = views[1]->page()->renderProcessPid();
        QVERIFY(pid > 0);
        QVERIFY(otherPid > 0);
        QSignalSpy ended(views[0]->page(), &QWebEnginePage::renderProcessTerminated);
        QSignalSpy loaded(views[0], &QWebEngineView::loadFinished);
        QSignalSpy otherLoaded(views[1], &QWebEngineView::loadFinished);
        QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
        QVERIFY(ended.wait(rbtest::kEventWaitMs));
        QCOMPARE(ended.first().first().value<QWebEnginePage::RenderProcessTerminationStatus>(),
                 QWebEnginePage::KilledTerminationStatus);
        // qWaitFor tests the spy first, so it passes even when the reload finished while the test
        // was waiting for the termination signal.
        QVERIFY(QTest::qWaitFor([&] { return !loaded.isEmpty(); }, rbtest::kEventWaitMs));
        QVERIFY(loaded.last().first().toBool());
        QCOMPARE(rbtest::PageText(views[0]), QString("Report 0"));
        QVERIFY(views[0]->page()->renderProcessPid() > 0);
        QVERIFY(views[0]->page()->renderProcessPid() != pid);
        QVERIFY(!views[0]->Busy());
        // Two pages may share one renderer, and then the kill ends the other page's renderer too.
        // The other page is only checked as untouched when the ids differ.
        if (otherPid != pid) {
            QVERIFY(otherLoaded.isEmpty());
            QCOMPARE(views[1]->page()->renderProcessPid(), otherPid);
        }
        QCOMPARE(rbtest::PageText(views[1]), QString("Report 1"));
    }
};

// The web engine is set up before the application object, as the programs
// do it.
int main(int argc, char** argv) {
    rbtest::prepareEnvironment();
    // This runs before the QApplication is constructed.
    vcl::PrepareWebEngine();
    QApplication qa(argc, argv);
    TestVclWebBrowserRenderer test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_vcl_webbrowser_renderer.moc"
