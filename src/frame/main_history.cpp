// The recent-file history at the end of the File menu: up to ten project
// paths, newest file first, kept across runs in "ROFfile.ini" in the working
// folder. The program never creates that file: a run without it keeps its
// list in memory only.
#include "core/edition.h"
#include "core/input_file.h"
#include "frame/frame_messages.h"
#include "frame/history_file.h"
#include "frame/main_form.h"
#include "frame/startup_files.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace frame {

namespace {

const char* const kHistoryFileName = "ROFfile.ini";

int HistoryCount(const std::array<QString, 10>& paths) {
    int n = 0;
    for (const QString& slot : paths)
        if (!slot.isEmpty()) ++n;
    return n;
}

bool NamesExistingFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// The extension as the class library's ExtractFileExt gives it: from the
// last "." of the file name (not of a folder) on; empty without one.
QString ExtractFileExt(const QString& path) {
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > path.lastIndexOf(QLatin1Char('/')) ? path.mid(dot) : QString();
}

}  // namespace

void TMainForm::LoadHistory() {
    HistorySlots.fill(QString());
    HistoryFilePath.clear();
    const QString path = FindInWorkingFolder(QString::fromLatin1(kHistoryFileName));
    if (path.isEmpty()) return;
    core::InputFile file;
    // A file that is there but cannot be read is left alone altogether: it
    // is not written back either, so its entries are not lost. Nor is
    // anything that is no file (a FIFO put there would hold the start).
    if (!file.Open(path)) return;
    HistoryFilePath = path;
    // A slot holds at most 254 characters; a longer path, cut short, would
    // name another file, so it is left out. An empty one is no entry at all.
    // Only what the ten slots keep is read, and never more than the read
    // limit, however long the file is.
    const QStringList entries = ReadHistoryEntries(file.File(), 10, kHistoryPathLimit);
    file.File().close();
    for (int slot = 0; slot < entries.size(); ++slot) HistorySlots[size_t(slot)] = entries[slot];
}

void TMainForm::SortHistory(int n) { SortHistorySlots(HistorySlots, n); }

void TMainForm::LabelHistory(int n) {
    if (n < 1) return;
    n = std::min(n, 10);
    for (int k = 1; k <= n; ++k) File_history[size_t(k - 1)]->SetCaption(QString::number(k - 1) + HistorySlots[size_t(k - 1)]);
    // At start-up every loaded entry is listed, whether its file is there or not.
    File_line3->SetVisible(true);
    for (int k = 1; k <= n; ++k) File_history[size_t(k - 1)]->SetVisible(true);
}

void TMainForm::RelabelHistory(int) {
    for (vcl::TMenuItem* item : File_history) {
        item->SetCaption(QString());
        item->SetVisible(false);
    }
    File_line3->SetVisible(false);
    // Only entries whose file is there are listed, closed up; the others keep
    // their slot.
    int m = 0;
    for (const QString& slot : HistorySlots) {
        if (!NamesExistingFile(slot)) continue;
        File_history[size_t(m)]->SetCaption(QString::number(m) + slot);
        File_history[size_t(m)]->SetVisible(true);
        ++m;
    }
    if (m > 0) File_line3->SetVisible(true);
}

void TMainForm::AddToHistory(const QString& fileName) {
    if (fileName.isEmpty()) return;
    for (const QString& slot : HistorySlots)
        if (slot == fileName) return;
    // A slot holds at most 254 characters: a longer path, cut short, would
    // name another file, so it is not listed.
    if (fileName.size() > kHistoryPathLimit) return;
    int n = HistoryCount(HistorySlots);
    if (n < 10) HistorySlots[size_t(n++)] = fileName;
    else HistorySlots[9] = fileName;
    SortHistory(n);
    RelabelHistory(n);
}

void TMainForm::WriteHistory(bool onlyExisting) {
    if (HistoryFilePath.isEmpty() || !QFileInfo(HistoryFilePath).isFile()) return;
    std::array<bool, 10> write{};
    for (int k = 0; k < 10; ++k) {
        const QString& slot = HistorySlots[size_t(k)];
        write[size_t(k)] = onlyExisting ? NamesExistingFile(slot) : !slot.isEmpty();
        // Linux allows "?" in a name, which the file uses to end an entry:
        // such a path would come back split or end the list early.
        if (!HistoryFileCanHold(slot)) write[size_t(k)] = false;
    }
    QFile file(HistoryFilePath);
    // A file that cannot be written (read-only, say) keeps what it holds.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(FormatHistoryFile(HistorySlots, write));
    file.close();
}

void TMainForm::File_historyClick(int k) {
    if (k < 1 || k > 10) return;
    vcl::TMenuItem* item = File_history[size_t(k - 1)];
    // The caption is the item's digit followed by the path of its slot.
    const QString path = item->Caption().mid(1);
    if (path.isEmpty()) return;
    if (ExtractFileExt(path) != QLatin1String(".ROF")) {
        ShowErrorMessage(core::tx("history.wrongType"));
        return;
    }
    ReadProjectFile(item, path);
}

}  // namespace frame
