// The recent-file history of the File menu. Start-up calls LoadHistory,
// SortHistory and LabelHistory; the close protocol and the Exit command call
// WriteHistory. Until the history is built these keep an empty list.
#include "frame/main_form.h"

namespace frame {

void TMainForm::LoadHistory() {}
void TMainForm::SortHistory(int) {}
void TMainForm::LabelHistory(int) {}
void TMainForm::WriteHistory(bool) {}
void TMainForm::File_historyClick(int) {}
void TMainForm::AddToHistory(const QString&) {}

}  // namespace frame
