/*
 * Implements the file panel controls and their two shared helpers, DriveOf and MatchesMask. The
 * folder list rebuilds its rows from a drive-to-folder chain plus the folder's sub-folders, and
 * each row keeps its full path under kPathRole. Changes flow one way along the links: the drive
 * box's index change calls the folder list's SetDrive, the folder list's SetDirectory pushes the
 * folder to its file list, and the filter box's index change pushes its mask to the file list. The
 * links are QPointers, so a destroyed partner reads as null and is skipped.
 */
#include "vcl/filectrl.h"

#include "vcl/accessible.h"
#include "vcl/application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>

namespace vcl {

namespace {

// Item role that holds the full folder path, since the shown text is indented and cut down to the
// folder name.
constexpr int kPathRole = Qt::UserRole + 1;

QString Clean(const QString& dir) { return QDir::cleanPath(QFileInfo(dir).absoluteFilePath()); }

QString Home() { return QDir::cleanPath(QDir::homePath()); }

}  // namespace

QString DriveOf(const QString& folder) {
    const QString f = Clean(folder);
    const QString home = Home();
    // A home of "/" is not a drive of its own; the slash after home keeps "/home/user2" from
    // counting as inside "/home/user".
    if (home != QLatin1String("/") && (f == home || f.startsWith(home + '/'))) return home;
    return QStringLiteral("/");
}

bool MatchesMask(const QString& fileName, const QString& mask) {
    // Empty parts such as in "*.txt;;*.md" are skipped, and an empty mask matches nothing.
    for (QString m : mask.split(';', Qt::SkipEmptyParts)) {
        m = m.trimmed();
        if (m == QLatin1String("*.*") || m == QLatin1String("*")) return true;
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(m),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(fileName).hasMatch()) return true;
    }
    return false;
}

// ---- TDirectoryListBox

TDirectoryListBox::TDirectoryListBox(TComponent* owner) : QListWidget(), TControl(owner, this) {
    InstallAccessibleInterfaces();
    setSelectionMode(SingleSelection);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Open(item); });
    SetDirectory(QDir::currentPath());
}

void TDirectoryListBox::SetDirectory(const QString& dir) {
    const QString d = Clean(dir);
    if (!QFileInfo(d).isDir()) return;
    const bool changed = d != directory_;
    directory_ = d;
    Update();
    // The file list is refreshed even when the folder stays the same, but OnChange fires only on a
    // real change; a path that is not a folder changed nothing above.
    if (fileList_) fileList_->SetDirectory(directory_);
    if (changed) SafeCall([&] { if (OnChange) OnChange(this); });
}

void TDirectoryListBox::Update() {
    clear();
    const QString drive = DriveOf(directory_);
    QStringList chain{drive};
    // Example: with home /home/u, folder /home/u/a/b gives the chain /home/u, /home/u/a,
    // /home/u/a/b, indented by 0, 2 and 4 spaces.
    const QString rest = directory_.mid(drive.size());
    QString path = drive;
    for (const QString& part : rest.split('/', Qt::SkipEmptyParts)) {
        // The drive "/" already ends in a slash, so "/" plus "usr" gives "/usr" rather than
        // "//usr".
        path = path.endsWith('/') ? path + part : path + '/' + part;
        chain << path;
    }
    QStyle* st = style();
    int level = 0;
    for (const QString& p : chain) {
        const QString name = level == 0 ? p : QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(st->standardIcon(QStyle::SP_DirOpenIcon),
                                         QString(level * 2, ' ') + name, this);
        item->setData(kPathRole, p);
        ++level;
    }
    // Row of the current folder, the last chain item, taken before the sub-folders are appended
    // below it.
    const int current = count() - 1;
    const auto subs = QDir(directory_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                      QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& fi : subs) {
        auto* item = new QListWidgetItem(st->standardIcon(QStyle::SP_DirClosedIcon),
                                         QString(level * 2, ' ') + fi.fileName(), this);
        item->setData(kPathRole, QDir::cleanPath(fi.absoluteFilePath()));
    }
    setCurrentRow(current);
}

QString TDirectoryListBox::ItemPath(int i) const {
    return i >= 0 && i < count() ? item(i)->data(kPathRole).toString() : QString();
}

void TDirectoryListBox::SetFileList(TFileListBox* list) {
    fileList_ = list;
    if (list) list->SetDirectory(directory_);
}

void TDirectoryListBox::Open(QListWidgetItem* item) {
    // Any activated row, chain or sub-folder, moves the list to that row's folder.
    if (item) SetDirectory(item->data(kPathRole).toString());
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentItem()) {
        Open(currentItem());
        return;
    }
    QListWidget::keyPressEvent(e);
}

// ---- TFileListBox

TFileListBox::TFileListBox(TComponent* owner) : QListWidget(), TControl(owner, this) {
    InstallAccessibleInterfaces();
    setSelectionMode(SingleSelection);
    // Update blocks signals, so OnChange comes only from moves of the current row by the user or
    // by SetItemIndex.
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        SafeCall([&] { if (OnChange) OnChange(this); });
    });
    directory_ = Clean(QDir::currentPath());
    Update();
}

void TFileListBox::SetDirectory(const QString& dir) {
    directory_ = Clean(dir);
    Update();
}

void TFileListBox::SetMask(const QString& mask) {
    mask_ = mask.isEmpty() ? QStringLiteral("*.*") : mask;
    Update();
}

void TFileListBox::Update() {
    // Blocked so that clearing and resetting the row raise no OnChange.
    const QSignalBlocker block(this);
    clear();
    const auto files = QDir(directory_).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& fi : files)
        if (MatchesMask(fi.fileName(), mask_)) addItem(fi.fileName());
    setCurrentRow(-1);
}

QStringList TFileListBox::Items() const {
    QStringList l;
    for (int i = 0; i < count(); ++i) l << item(i)->text();
    return l;
}

void TFileListBox::SetItemIndex(int i) {
    // An index out of range clears both the selection and the current row, so ItemIndex reads -1.
    if (i < 0 || i >= count()) {
        clearSelection();
        setCurrentRow(-1);
    } else {
        setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
    }
}

QString TFileListBox::FileName() const {
    const int i = ItemIndex();
    if (i < 0) return QString();
    return QDir(directory_).filePath(item(i)->text());
}

void TFileListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    // alive turns null if the box is destroyed during the base handling, so no event is raised on
    // a freed object.
    QPointer<TFileListBox> alive(this);
    QListWidget::mouseDoubleClickEvent(e);
    if (alive && e->button() == Qt::LeftButton) SafeCall([&] { if (OnDblClick) OnDblClick(this); });
}

void TFileListBox::mouseReleaseEvent(QMouseEvent* e) {
    QPointer<TFileListBox> alive(this);
    QListWidget::mouseReleaseEvent(e);
    if (alive && e->button() == Qt::LeftButton) SafeCall([&] { if (OnClick) OnClick(this); });
}

// ---- TFilterComboBox

TFilterComboBox::TFilterComboBox(TComponent* owner) : TComboBox(owner, csDropDownList) {
    // Before the base class's OnChange (which comes with "activated"), so a
    // handler already sees the file list under the new mask.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) {
        if (fileList_) fileList_->SetMask(Mask());
    });
    SetFilter(QStringLiteral("All files (*.*)|*.*"));
}

void TFilterComboBox::SetFilter(const QString& filter) {
    filter_ = filter;
    const QStringList parts = filter.split('|');
    QStringList names;
    masks_.clear();
    // Entries are read in pairs; a trailing description without a mask is dropped, so "A|*.a|B"
    // gives one filter.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        names << parts[i];
        masks_ << parts[i + 1];
    }
    {
        const QSignalBlocker block(this);
        SetItems(names);
        // Blocked so the mask handler does not run partway through the rebuild; the mask is
        // applied once below.
        setCurrentIndex(names.isEmpty() ? -1 : 0);
    }
    if (fileList_) fileList_->SetMask(Mask());
}

QString TFilterComboBox::Mask() const {
    const int i = currentIndex();
    // No chosen filter, or fewer masks than items, reads as every file.
    return i >= 0 && i < masks_.size() ? masks_[i] : QStringLiteral("*.*");
}

void TFilterComboBox::SetFileList(TFileListBox* list) {
    fileList_ = list;
    if (list) list->SetMask(Mask());
}

// ---- TDriveComboBox

TDriveComboBox::TDriveComboBox(TComponent* owner) : TComboBox(owner, csDropDownList) {
    QStringList drives{QStringLiteral("/")};
    if (Home() != QLatin1String("/")) drives << Home();
    {
        const QSignalBlocker block(this);
        SetItems(drives);
        setCurrentIndex(findText(DriveOf(QDir::currentPath())));
    }
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) {
        // Skipped when the folder list already lies on that drive, so choosing its own drive does
        // not move it back to the drive's top.
        if (dirList_ && !Drive().isEmpty() && dirList_->Drive() != Drive()) dirList_->SetDrive(Drive());
    });
}

QString TDriveComboBox::Drive() const { return currentText(); }

void TDriveComboBox::SetDrive(const QString& drive) {
    // A drive that is not offered is ignored; cleanPath lets "/home/u/" match "/home/u".
    const int i = findText(QDir::cleanPath(drive));
    if (i >= 0) setCurrentIndex(i);
}

void TDriveComboBox::SetDirList(TDirectoryListBox* list) { dirList_ = list; }

}  // namespace vcl
