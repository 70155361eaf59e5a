// The analysis window's file panel: drive, folder, filter and file list
// chained as the class library chains them. A double-click opens the file:
// a project file in a new analysis window, anything else with the desktop's
// program for it.
#include "analysis/analysis_frame.h"
#include "analysis/chiform.h"
#include "analysis/chiform_build.h"
#include "core/edition.h"
#include "vcl/filectrl.h"
#include "vcl/groupbox.h"

#include <QDesktopServices>
#include <QUrl>

using namespace vcl;
using core::tx;
using analysis::build::Make;

namespace analysis {

void TChiForm::CreateFilePanel() {
    DriveComboBox1 = Make<TDriveComboBox>(this, panel_file, 4, 4, 254, 22);
    DriveComboBox1->Name = QStringLiteral("DriveComboBox1");
    DirectoryListBox1 = Make<TDirectoryListBox>(this, panel_file, 4, 30, 125, 176);
    DirectoryListBox1->Name = QStringLiteral("DirectoryListBox1");
    FileListBox1 = Make<TFileListBox>(this, panel_file, 133, 30, 125, 176);
    FileListBox1->Name = QStringLiteral("FileListBox1");
    FilterComboBox1 = Make<TFilterComboBox>(this, panel_file, 4, 210, 254, 22);
    FilterComboBox1->Name = QStringLiteral("FilterComboBox1");

    const struct {
        TControl* control;
        const char* key;
    } hints[] = {{DriveComboBox1, "navigation.hint.drive"},
                 {DirectoryListBox1, "navigation.hint.directory"},
                 {FileListBox1, "navigation.hint.file"},
                 {FilterComboBox1, "navigation.hint.filter"}};
    for (const auto& h : hints) {
        h.control->SetHint(tx(QLatin1String(h.key)));
        h.control->SetShowHint(true);
    }

    FileListBox1->SetMask(QStringLiteral("*.ROF"));
    FilterComboBox1->SetFilter(QStringLiteral("RoundAbout Files (*.ROF)|*.ROF|All files (*.*)|*.*"));
    // The chain: drive -> folders -> files, filter -> files. The folder list
    // starts in the process's current folder.
    DirectoryListBox1->SetFileList(FileListBox1);
    DriveComboBox1->SetDirList(DirectoryListBox1);
    FilterComboBox1->SetFileList(FileListBox1);
    FileListBox1->OnDblClick = [this](TObject* s) { FileListBox1DblClick(s); };
}

void TChiForm::FileListBox1DblClick(TObject*) {
    if (FileListBox1->ItemIndex() < 0) return;
    const QString path = FileListBox1->FileName();
    // Only the exact upper-case extension is a project; "x.rof" is listed
    // (the mask ignores case) but goes to the desktop like any other file.
    const int dot = path.lastIndexOf('.');
    if (dot >= 0 && path.mid(dot) == QLatin1String(".ROF")) {
        if (Frame()) Frame()->OpenProjectFile(path);
        return;
    }
    // A file no program is associated with is not reported.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace analysis
