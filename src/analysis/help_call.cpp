/*
 * Sends each help request to the installed entry, or to HtmlHelp with no owner window when none is
 * installed, after building the file name from the program's folder.
 */
#include "analysis/help_call.h"

#include "vcl/htmlhelp.h"

#include <QCoreApplication>

namespace analysis {

namespace {
// The static starts empty, so HtmlHelp is used until SetHtmlHelpEntry installs a recorder.
HtmlHelpEntry& entry() {
    static HtmlHelpEntry e;
    return e;
}
}  // namespace

void SetHtmlHelpEntry(HtmlHelpEntry e) { entry() = std::move(e); }

QString HelpFileName() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/") + QStringLiteral("/Tavrin2001Help.chm");
}

void ShowHelpContext(int contextId) {
    const QString file = HelpFileName() + QStringLiteral(">Main");
    // An empty std::function tests false, so installing an empty entry restores the HtmlHelp path.
    if (entry())
        entry()(file, vcl::HH_HELP_CONTEXT, unsigned(contextId));
    else
        // Owned by nobody, as a help window owned by the desktop.
        vcl::HtmlHelp(nullptr, file, vcl::HH_HELP_CONTEXT, std::uintptr_t(contextId));
}

void ShowHelpFile(unsigned command) {
    const QString file = HelpFileName();
    if (entry())
        entry()(file, command, 0);
    else
        vcl::HtmlHelp(nullptr, file, command, 0);
}

}  // namespace analysis
