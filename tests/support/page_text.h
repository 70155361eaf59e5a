#pragma once
// The text a browser control's page shows, as a reader sees it. The page
// answers asynchronously; "<no text>" when it does not within the longest
// wait for an event.
#include "support/testenv.h"
#include "vcl/webbrowser.h"

#include <QString>
#include <QTest>
#include <QWebEnginePage>

namespace rbtest {

inline QString PageText(vcl::TWebBrowser* web) {
    QString text;
    bool got = false;
    web->page()->toPlainText([&](const QString& t) {
        text = t;
        got = true;
    });
    if (!QTest::qWaitFor([&] { return got; }, rbtest::kEventWaitMs)) return QStringLiteral("<no text>");
    return text;
}

}  // namespace rbtest
