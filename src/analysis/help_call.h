#pragma once
// The one door through which the analysis window asks the help viewer for a
// topic. It calls an entry that the program points at its help layer once;
// until then (and in a program without a help viewer) a request does
// nothing, so F1 never fails the handler it comes from.

#include <QString>
#include <functional>

namespace analysis {

// Commands of the help viewer.
enum : unsigned { HH_DISPLAY_TOC = 1, HH_DISPLAY_INDEX = 2, HH_HELP_CONTEXT = 15 };

// file: the help file's path followed by ">Main", the help window type.
using HtmlHelpEntry = std::function<void(const QString& file, unsigned command, unsigned data)>;

// Installs the entry (an empty one removes it).
void SetHtmlHelpEntry(HtmlHelpEntry entry);
bool HasHtmlHelpEntry();

// The help file beside the program: its folder with a trailing separator,
// then "\Tavrin2001Help.chm"; the doubled separator is harmless.
QString HelpFileName();

// HH_HELP_CONTEXT for the topic `contextId` in the window type Main of the
// program's help file.
void ShowHelpContext(int contextId);

}  // namespace analysis
