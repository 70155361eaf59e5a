#pragma once
// HtmlHelp: the program's help viewer. One non-modal top-level help window,
// reused by every request, shows the topics of a compiled help file (.chm)
// with its contents and index beside them. The file is read by the help
// reader in a process of its own (see core/help_file.h): a damaged file gives the
// window's error page, whatever it holds. A file name may carry a topic
// ("file.chm::/topic.htm") and a window type ("file.chm>Main"); there is one
// help window, so the type only names it.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

namespace core {
class HelpFile;
}

namespace vcl {


enum : unsigned {
    HH_DISPLAY_TOPIC = 0x0, HH_DISPLAY_TOC = 0x1, HH_DISPLAY_INDEX = 0x2, HH_HELP_CONTEXT = 0xF,
    HH_CLOSE_ALL = 0x12
};

class THelpWindow : public QWidget {
    Q_OBJECT
public:
    THelpWindow();
    ~THelpWindow() override;

    // Opens the file unless it is open already; false when it cannot be read
    // (the window then says so).
    bool LoadFile(const QString& path);
    bool ShowTopic(const QString& object);
    bool ShowContext(std::uint32_t id);
    void ShowContents();
    void ShowIndex();
    // Shows, restores and raises the window.
    void Present();

    QString FileName() const;
    // The object shown ("/phf.htm"), empty while an error page is shown.
    QString CurrentTopic() const;
    QTextBrowser* Browser() const { return browser_; }
    QTreeWidget* ContentsTree() const { return contents_; }
    QListWidget* IndexList() const { return index_; }
    QTabWidget* Tabs() const { return tabs_; }

private:
    void ShowError(const QString& text);
    void FilterIndex(const QString& text);
    std::unique_ptr<core::HelpFile> chm_;
    QTabWidget* tabs_;
    QTreeWidget* contents_;
    QLineEdit* find_;
    QListWidget* index_;
    QTextBrowser* browser_;
};

// The help window, when one is open (nullptr otherwise).
THelpWindow* HelpWindow();

// HTML Help: HH_DISPLAY_TOPIC, HH_DISPLAY_TOC, HH_DISPLAY_INDEX,
// HH_HELP_CONTEXT (data = context id) and HH_CLOSE_ALL. The owner is not
// used: the help window stands on its own, like one owned by the desktop.
// Gives the help window, or nullptr for HH_CLOSE_ALL and unknown commands.
QWidget* HtmlHelp(QWidget* owner, const QString& file, unsigned command, std::uintptr_t data);
// The type of the help entry point a window keeps (HtmlHelp itself).
using THtmlHelpProc = QWidget* (*)(QWidget* owner, const QString& file, unsigned command, std::uintptr_t data);

}  // namespace vcl
