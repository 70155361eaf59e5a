/*
 * Shows compiled help in one reused window. HtmlHelp splits the requested name into file and
 * topic, makes the window on first use, and loads the file into THelpWindow. THelpWindow fills a
 * contents tree and a keyword list from core::HelpFile, tagging each item with its topic's object
 * name. Topics are shown by setting a "chm:" URL as the browser's source; HelpBrowser then reads
 * that page and everything it refers to out of the same help file. LoadFile must come before any
 * Show call, each of which returns false while no file is open.
 */
#include "vcl/htmlhelp.h"
#include "vcl/window_title.h"

#include "core/edition.h"
#include "core/help_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vcl {

namespace {

// URLs with this scheme name an object inside the help file. CurrentTopic and loadResource use it
// to tell help objects from anything else.
const QString kScheme = QStringLiteral("chm");

// A leading slash is added when missing, so "a.htm" and "/a.htm" both give the path "/a.htm".
QUrl TopicUrl(const QString& object) {
    QUrl u;
    u.setScheme(kScheme);
    u.setPath(object.startsWith('/') ? object : '/' + object);
    return u;
}

// Serves the topics, style sheets and pictures out of the help file.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(core::HelpFile* chm) : chm_(chm) {}

    // Only chm URLs are read from the help file; any other URL gets QTextBrowser's own handling.
    // An empty read gives a null QVariant, so that resource shows nothing. Style sheets are
    // decoded as UTF-8 text, while pages and pictures are passed on as raw bytes.
    QVariant loadResource(int type, const QUrl& url) override {
        if (url.scheme() != kScheme) return QTextBrowser::loadResource(type, url);
        const QByteArray bytes = chm_->Read(url.path());
        if (bytes.isEmpty()) return QVariant();
        if (type == QTextDocument::StyleSheetResource) return QString::fromUtf8(bytes);
        return bytes;
    }

private:
    // Not owned: this is the window's reader, held by its chm_.
    core::HelpFile* chm_;
};

// Guarded pointer: it turns null once the window is deleted, by HH_CLOSE_ALL or at quit, and the
// next request then builds a new window.
QPointer<THelpWindow> g_window;

// Item data role holding an entry's object name, used on both tree items and list items.
constexpr int kLocalRole = Qt::UserRole + 1;

}  // namespace

THelpWindow::THelpWindow() : chm_(std::make_unique<core::HelpFile>()) {
    // Stands on its own like a window of the desktop, and does not keep the
    // program running once its own windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(780, 560);

    tabs_ = new QTabWidget;
    contents_ = new QTreeWidget;
    contents_->setHeaderHidden(true);
    // Contents must stay tab 0 and the index tab 1; ShowContents and ShowIndex switch tabs by
    // these numbers.
    tabs_->addTab(contents_, core::tx(QStringLiteral("help.tab.contents")));

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(new QLabel(core::tx(QStringLiteral("help.index.prompt"))));
    find_ = new QLineEdit;
    indexLayout->addWidget(find_);
    index_ = new QListWidget;
    indexLayout->addWidget(index_);
    tabs_->addTab(indexPage, core::tx(QStringLiteral("help.tab.index")));

    browser_ = new HelpBrowser(chm_.get());
    // A clicked link is followed inside this browser, so chm links go back through loadResource.
    browser_->setOpenExternalLinks(false);

    auto* split = new QSplitter;
    split->addWidget(tabs_);
    split->addWidget(browser_);
    // The browser takes any extra width. The starting sizes of 240 and 540 add up to the window's
    // width of 780.
    split->setStretchFactor(1, 1);
    split->setSizes({240, 540});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);

    // A single click or an activation opens the entry's topic. Entries with no object name, such
    // as headings, are only selected.
    connect(contents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const QString local = item->data(0, kLocalRole).toString();
        if (!local.isEmpty()) ShowTopic(local);
    });
    connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString local = item->data(0, kLocalRole).toString();
        if (!local.isEmpty()) ShowTopic(local);
    });
    // textEdited fires only on typing, so only the user's keystrokes move the current keyword.
    connect(find_, &QLineEdit::textEdited, this, [this](const QString& t) { FilterIndex(t); });
    connect(find_, &QLineEdit::returnPressed, this, [this] {
        if (QListWidgetItem* item = index_->currentItem()) ShowTopic(item->data(kLocalRole).toString());
    });
    connect(index_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(kLocalRole).toString()); });
}

// Defined here, where core::HelpFile is complete, so the unique_ptr can delete it.
THelpWindow::~THelpWindow() = default;

QString THelpWindow::FileName() const { return chm_->Path(); }

// ShowError sets an empty source, whose scheme is not chm, so an error page gives an empty topic.
QString THelpWindow::CurrentTopic() const {
    const QUrl u = browser_->source();
    return u.scheme() == kScheme ? u.path() : QString();
}

bool THelpWindow::LoadFile(const QString& path) {
    // Compared as an absolute path, so a relative and a full name for the same file count as one.
    const QString full = QFileInfo(path).absoluteFilePath();
    // The same file again, unless it was replaced since it was read.
    if (chm_->IsOpen() && chm_->Path() == full && !chm_->FileChanged()) return true;
    // Cleared before opening, so a failed open leaves an empty tree and list.
    contents_->clear();
    index_->clear();
    browser_->clear();
    if (!QFileInfo(full).isFile() || !chm_->Open(full)) {
        chm_->Close();
        setWindowTitle(AsPlainWindowTitle(QFileInfo(path).fileName()));
        // Named as the file system finds it: the program's folder joined
        // with the file name may hold two separators in a row.
        ShowError(core::tx(QStringLiteral("help.error.file")).arg(QDir::toNativeSeparators(full)));
        return false;
    }
    // The file's own title is used when it has one, otherwise the base name: "help/app.chm" gives
    // "app".
    setWindowTitle(AsPlainWindowTitle(chm_->Title().isEmpty() ? QFileInfo(path).completeBaseName() : chm_->Title()));
    QVector<QTreeWidgetItem*> parents;
    for (const core::HelpEntry& e : chm_->Contents()) {
        // The level is clamped to the current depth, so a skipped level nests under the deepest
        // item. For levels 0 then 3, the second entry gets min(3,1)=1 and becomes a child of the
        // first.
        const int level = qMin(e.level, int(parents.size()));
        parents.resize(level);
        auto* item = parents.isEmpty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.last());
        item->setText(0, e.name);
        item->setData(0, kLocalRole, e.local);
        parents.append(item);
    }
    contents_->expandAll();
    for (const core::HelpEntry& e : chm_->Index()) {
        // Sub-keywords are indented four spaces per level; FilterIndex trims these spaces before
        // comparing.
        auto* item = new QListWidgetItem(QString(e.level * 4, ' ') + e.name, index_);
        item->setData(kLocalRole, e.local);
    }
    index_->sortItems();
    return true;
}

bool THelpWindow::ShowTopic(const QString& object) {
    if (!chm_->IsOpen()) return false;
    // Read, not only looked up: a damaged file may list a topic it cannot give.
    if (object.isEmpty() || chm_->Read(object).isEmpty()) {
        ShowError(core::tx(QStringLiteral("help.error.topic")).arg(object));
        return false;
    }
    // HtmlResource makes the browser treat the object as a page whatever its extension.
    browser_->setSource(TopicUrl(object), QTextDocument::HtmlResource);
    return true;
}

bool THelpWindow::ShowContext(std::uint32_t id) {
    if (!chm_->IsOpen()) return false;
    // The help file maps the number to a topic. An unknown number shows the error page with that
    // number.
    const QString topic = chm_->TopicForContext(id);
    if (topic.isEmpty()) {
        ShowError(core::tx(QStringLiteral("help.error.topic")).arg(id));
        return false;
    }
    return ShowTopic(topic);
}

void THelpWindow::ShowContents() {
    tabs_->setCurrentIndex(0);
    // A topic is shown only when none is shown yet, so switching tabs keeps the page. The fallback
    // runs from the default topic to the first top-level entry; if both are empty, ShowTopic shows
    // the error page.
    if (chm_->IsOpen() && CurrentTopic().isEmpty()) {
        QString topic = chm_->DefaultTopic();
        if (topic.isEmpty() && contents_->topLevelItemCount() > 0)
            topic = contents_->topLevelItem(0)->data(0, kLocalRole).toString();
        ShowTopic(topic);
    }
}

void THelpWindow::ShowIndex() {
    tabs_->setCurrentIndex(1);
    if (chm_->IsOpen() && CurrentTopic().isEmpty()) ShowTopic(chm_->DefaultTopic());
    find_->setFocus();
}

void THelpWindow::ShowError(const QString& text) {
    // The source is cleared first so CurrentTopic is empty while the error shows. The text is
    // escaped so a name holding "<" shows as written.
    browser_->setSource(QUrl());
    browser_->setHtml(QStringLiteral("<html><body><p>%1</p></body></html>").arg(text.toHtmlEscaped()));
}

void THelpWindow::FilterIndex(const QString& text) {
    // Like the index of a help viewer: the first keyword starting with what
    // was typed becomes current.
    for (int i = 0; i < index_->count(); ++i) {
        // Empty text matches the first entry. When nothing matches, the current row stays as it
        // was.
        if (index_->item(i)->text().trimmed().startsWith(text, Qt::CaseInsensitive)) {
            index_->setCurrentRow(i);
            index_->scrollToItem(index_->item(i));
            return;
        }
    }
}

void THelpWindow::Present() {
    if (isMinimized()) showNormal();
    else show();
    raise();
    activateWindow();
}

THelpWindow* HelpWindow() { return g_window.data(); }

// For "a.chm::/t.htm>Main" the ">" part is cut off first, then the topic "/t.htm" and the path
// "a.chm" are split. A failed load still presents the window with its error page. HH_DISPLAY_TOPIC
// with no topic acts like HH_DISPLAY_TOC.
QWidget* HtmlHelp(QWidget*, const QString& file, unsigned command, std::uintptr_t data) {
    if (command == HH_CLOSE_ALL) {
        // Deleting a null pointer does nothing, so closing with no window open is harmless.
        delete g_window.data();
        return nullptr;
    }
    if (command != HH_DISPLAY_TOPIC && command != HH_DISPLAY_TOC && command != HH_DISPLAY_INDEX &&
        command != HH_HELP_CONTEXT)
        return nullptr;
    // "path.chm::/topic.htm>Window": the window type is the part after the
    // last ">", the topic the part after "::".
    QString path = file;
    const int gt = path.lastIndexOf('>');
    if (gt >= 0) path.truncate(gt);
    QString topic;
    const int sep = path.indexOf(QLatin1String("::"));
    if (sep >= 0) {
        topic = path.mid(sep + 2);
        path.truncate(sep);
    }
    if (!g_window) {
        g_window = new THelpWindow;
        // deleteLater at quit removes a window that has no parent and would otherwise outlive the
        // event loop.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, g_window.data(),
                         &QObject::deleteLater);
    }
    THelpWindow* w = g_window.data();
    if (w->LoadFile(path)) {
        switch (command) {
            case HH_DISPLAY_TOC: w->ShowContents(); break;
            case HH_DISPLAY_INDEX: w->ShowIndex(); break;
            case HH_HELP_CONTEXT: w->ShowContext(std::uint32_t(data)); break;
            default:
                if (topic.isEmpty()) w->ShowContents();
                else w->ShowTopic(topic);
                break;
        }
    }
    w->Present();
    return w;
}

}  // namespace vcl
