#pragma once
#include "support/testenv.h"
#include "vcl/webbrowser.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <functional>

namespace rbtest {

// What a browser control is asked to load once it is idle, for steps that
// must load nothing. A load asked for shows at once in the page's requested
// address (unless it asks for that same address again), and it has started
// by the time a script run after it has answered. A load of the test's own
// after that shows that nothing started later either: loads start in the
// order they are asked for, so one of theirs would have started before it,
// and its page would stand in the history before it.
class LoadWatch {
public:
    explicit LoadWatch(vcl::TWebBrowser* web)
        : web_(web), started_(web, &QWebEngineView::loadStarted), moved_(web, &QWebEngineView::urlChanged) {}
    // Waits until the control has ended what it was loading (a load that
    // starts while another runs is not announced again), then counts.
    bool Begin() {
        const bool idle = Idle();
        QCoreApplication::processEvents();  // what the ended load still had queued
        started_.clear();
        moved_.clear();
        pages_ = web_->history()->count();
        requested_ = web_->page()->requestedUrl();
        return idle;
    }
    // True when nothing was asked of the control since Begin, and the load
    // that `load` asks for, of `address`, is then the one load started and
    // the one page added.
    bool NothingBefore(const std::function<void()>& load, const QString& address) {
        if (web_->page()->requestedUrl() != requested_) {
            qWarning("a load of %s was asked for", qPrintable(web_->page()->requestedUrl().toString()));
            return false;
        }
        bool answered = false;
        web_->page()->runJavaScript(QStringLiteral("0"), [&answered](const QVariant&) { answered = true; });
        if (!QTest::qWaitFor([&] { return answered; }, rbtest::kEventWaitMs)) {
            qWarning("the page never ran a script");
            return false;
        }
        QCoreApplication::processEvents();
        if (started_.count() > 0 || web_->page()->isLoading()) {
            qWarning("a load of %s started", qPrintable(web_->page()->requestedUrl().toString()));
            return false;
        }
        load();
        if (!QTest::qWaitFor([&] { return web_->LocationURL() == address; }, rbtest::kEventWaitMs) || !Idle())
            qWarning("still at %s", qPrintable(web_->LocationURL()));
        else if (started_.count() == 1 && moved_.count() == 1 && web_->history()->count() == pages_ + 1)
            return true;
        qWarning("%d loads started, %d address changes, %d pages added since the watch began",
                 int(started_.count()), int(moved_.count()), web_->history()->count() - pages_);
        return false;
    }

private:
    bool Idle() {
        return QTest::qWaitFor([&] { return !web_->page()->isLoading() && !web_->Busy(); }, rbtest::kEventWaitMs);
    }
    vcl::TWebBrowser* web_;
    QSignalSpy started_, moved_;
    int pages_ = 0;
    QUrl requested_;
};

}  // namespace rbtest
