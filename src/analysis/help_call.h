#pragma once
// The one door through which the analysis window asks the help viewer for a
// topic. It calls the help entry point, which is the help layer's HtmlHelp
// unless a test has put a recorder in its place.

#include <QString>
#include <functional>

namespace analysis {

// file: the help file's path followed by ">Main", the help window type.
using HtmlHelpEntry = std::function<void(const QString& file, unsigned command, unsigned data)>;

// Installs the entry; an empty one puts HtmlHelp back.
void SetHtmlHelpEntry(HtmlHelpEntry entry);

// The help file beside the program: its folder with a trailing separator,
// then "\Tavrin2001Help.chm"; the doubled separator is harmless.
QString HelpFileName();

// HH_HELP_CONTEXT for the topic `contextId` in the window type Main of the
// program's help file. A missing file or topic is the viewer's to report.
void ShowHelpContext(int contextId);

// A whole-file command (HH_DISPLAY_TOC, HH_DISPLAY_INDEX) on the program's
// help file, without a window type, with the value 0.
void ShowHelpFile(unsigned command);

}  // namespace analysis
