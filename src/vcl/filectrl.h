#pragma once
// The file panel controls, chained as the class library chains them: a
// drive box feeds a folder list (DirList), the folder list feeds a file list
// (FileList), and a filter box sets the file list's mask (FileList).
//
// Linux has no drives: the drive box offers the file-system root "/" and
// the user's home folder, and the drive of a folder is the home folder when
// the folder lies inside it, "/" otherwise. The folder list shows the path
// from that drive down to the current folder, then the current folder's
// sub-folders (hidden ones left out).

#include "vcl/combobox.h"
#include "vcl/control.h"

#include <QListWidget>
#include <QPointer>
#include <QStringList>

namespace vcl {

class TFileListBox;

// The drive a folder lies on (see above).
QString DriveOf(const QString& folder);
// True when a file name matches a mask list such as "*.ROF" or
// "*.htm;*.html", ignoring case; "*.*" matches every name.
bool MatchesMask(const QString& fileName, const QString& mask);

class TDirectoryListBox : public QListWidget, public TControl {
    Q_OBJECT
public:
    explicit TDirectoryListBox(TComponent* owner);

    // Starts in the process's current folder.
    QString Directory() const { return directory_; }
    void SetDirectory(const QString& dir);
    QString Drive() const { return DriveOf(directory_); }
    void SetDrive(const QString& drive) { SetDirectory(drive); }
    // The folder an item stands for.
    QString ItemPath(int i) const;
    void SetFileList(TFileListBox* list);
    TFileListBox* FileList() const { return fileList_; }
    void Update();

    TNotifyEvent OnChange;

protected:
    QPalette::ColorRole ColorRole() const override { return QPalette::Base; }
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Open(QListWidgetItem* item);
    QString directory_;
    QPointer<TFileListBox> fileList_;
};

class TFileListBox : public QListWidget, public TControl {
    Q_OBJECT
public:
    explicit TFileListBox(TComponent* owner);

    QString Directory() const { return directory_; }
    void SetDirectory(const QString& dir);
    QString Mask() const { return mask_; }
    void SetMask(const QString& mask);
    QStringList Items() const;
    int ItemIndex() const { return currentItem() && currentItem()->isSelected() ? currentRow() : -1; }
    void SetItemIndex(int i);
    // Full path of the selected file, empty when none is selected.
    QString FileName() const;
    void Update();

    TNotifyEvent OnChange;
    TNotifyEvent OnDblClick;

protected:
    QPalette::ColorRole ColorRole() const override { return QPalette::Base; }
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString directory_;
    QString mask_ = QStringLiteral("*.*");
};

class TFilterComboBox : public TComboBox {
    Q_OBJECT
public:
    explicit TFilterComboBox(TComponent* owner);

    // "Description|mask|Description|mask..."; the first filter is chosen.
    QString Filter() const { return filter_; }
    void SetFilter(const QString& filter);
    // Mask of the chosen filter ("*.*" when none).
    QString Mask() const;
    void SetFileList(TFileListBox* list);

private:
    QString filter_;
    QStringList masks_;
    QPointer<TFileListBox> fileList_;
};

class TDriveComboBox : public TComboBox {
    Q_OBJECT
public:
    explicit TDriveComboBox(TComponent* owner);

    // Starts on the drive of the process's current folder.
    QString Drive() const;
    void SetDrive(const QString& drive);
    void SetDirList(TDirectoryListBox* list);

private:
    QPointer<TDirectoryListBox> dirList_;
};

}  // namespace vcl
