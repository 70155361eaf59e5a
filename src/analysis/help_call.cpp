#include "analysis/help_call.h"

#include <QCoreApplication>

namespace analysis {

namespace {
HtmlHelpEntry& entry() {
    static HtmlHelpEntry e;
    return e;
}
}  // namespace

void SetHtmlHelpEntry(HtmlHelpEntry e) { entry() = std::move(e); }

bool HasHtmlHelpEntry() { return bool(entry()); }

QString HelpFileName() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/") + QStringLiteral("/Tavrin2001Help.chm");
}

void ShowHelpContext(int contextId) {
    // Without a usable help viewer the request is dropped quietly: the user
    // pressed F1 in a cell and nothing else of the window may change.
    if (entry()) entry()(HelpFileName() + QStringLiteral(">Main"), HH_HELP_CONTEXT, unsigned(contextId));
}

}  // namespace analysis
