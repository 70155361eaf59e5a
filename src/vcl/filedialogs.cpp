#include "vcl/filedialogs.h"

#include "vcl/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace vcl {

QStringList ToQtNameFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split('|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString name = parts[i];
        // "*.*" means every file, also one without an extension.
        QString patterns = QString(parts[i + 1]).replace(';', ' ');
        if (patterns == QLatin1String("*.*")) patterns = QStringLiteral("*");
        // A name that already ends in its patterns ("Text (*.txt)") is used as it is.
        if (name.trimmed().endsWith(QLatin1Char(')')) && name.contains(QLatin1Char('(')))
            out << name.trimmed().left(name.trimmed().lastIndexOf('(')).trimmed() + " (" + patterns + ")";
        else
            out << name + " (" + patterns + ")";
    }
    return out;
}

namespace {

DialogAnswer RealFileDialog(const DialogRequest& r, TOpenOptions options) {
    QFileDialog dlg(QApplication::activeWindow(), r.caption, r.initialDir);
    const bool save = r.kind == DialogKind::SaveFile;
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save || !(options & ofFileMustExist) ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save && !(options & ofOverwritePrompt)) dlg.setOption(QFileDialog::DontConfirmOverwrite);
    // The dialog adds the extension itself, as Execute would afterwards, so
    // that the question before replacing a file asks about the file that is
    // then written ("b" typed, b.ROF replaced).
    if (save && !r.defaultExt.isEmpty()) dlg.setDefaultSuffix(r.defaultExt);
    const QStringList filters = ToQtNameFilters(r.filter);
    dlg.setNameFilters(filters);
    if (r.filterIndex >= 1 && r.filterIndex <= filters.size()) dlg.selectNameFilter(filters[r.filterIndex - 1]);
    if (!r.text.isEmpty()) dlg.selectFile(r.text);
    DialogAnswer a;
    a.result = IDCANCEL;
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
        a.result = IDOK;
        a.fileName = dlg.selectedFiles().first();
        a.filterIndex = int(filters.indexOf(dlg.selectedNameFilter())) + 1;
        if (a.filterIndex < 1) a.filterIndex = 1;
    }
    return a;
}

}  // namespace

bool TOpenDialog::Execute() {
    DialogRequest r;
    r.kind = IsSave() ? DialogKind::SaveFile : DialogKind::OpenFile;
    r.caption = Title;
    r.text = FileName;
    r.filter = Filter;
    r.initialDir = InitialDir;
    r.defaultExt = DefaultExt;
    r.filterIndex = FilterIndex;
    const TOpenOptions options = Options;
    r.showReal = [options](const DialogRequest& req) { return RealFileDialog(req, options); };
    const DialogAnswer a = Dialogs().Run(r);
    if (a.result != IDOK || a.fileName.isEmpty()) return false;
    FileName = a.fileName;
    if (!DefaultExt.isEmpty() && QFileInfo(FileName).suffix().isEmpty() && !FileName.endsWith('.'))
        FileName += '.' + DefaultExt;
    FilterIndex = a.filterIndex;
    return true;
}

}  // namespace vcl
