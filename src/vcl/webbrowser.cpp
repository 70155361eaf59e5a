#include "vcl/webbrowser.h"

#include "core/edition.h"
#include "vcl/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QWebEnginePage>
#include <QTimer>
#include <QWebEngineSettings>
#include <unistd.h>

namespace vcl {

void PrepareWebEngine() {
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--no-sandbox")) {
            if (!flags.isEmpty()) flags += ' ';
            flags += "--no-sandbox";
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
        }
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

QUrl NavigationUrl(const QString& target) {
    const QString t = target.trimmed();
    if (t.isEmpty()) return QUrl();
    if (t.startsWith('/') || t.startsWith(QLatin1String("~/")) || t == QLatin1String("~")) {
        QString path = t.startsWith('~') ? QDir::homePath() + t.mid(1) : t;
        QUrl u = QUrl::fromLocalFile(QDir::cleanPath(path));
        if (QFileInfo(path).isDir() && !u.path().endsWith('/')) u.setPath(u.path() + '/');
        return u;
    }
    // A drive root such as "C:\\" has no counterpart here: the home folder
    // stands in for it.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]?$"));
    if (drive.match(t).hasMatch()) return NavigationUrl(QDir::homePath());
    // "host:port/..." is a web address, not a scheme.
    static const QRegularExpression hostPort(QStringLiteral("^[^/:?#\\s]+:\\d+([/?#].*)?$"));
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (scheme.match(t).hasMatch() && !hostPort.match(t).hasMatch()) {
        QUrl u(t);
        if (u.isLocalFile() && QFileInfo(u.toLocalFile()).isDir() && !u.path().endsWith('/'))
            u.setPath(u.path() + '/');
        return u;
    }
    // No scheme: a web address, as a browser's address bar reads it.
    return QUrl(QStringLiteral("http://") + t);
}

QString FolderListingHtml(const QString& folder) {
    const QDir dir(folder);
    auto esc = [](const QString& s) { return s.toHtmlEscaped(); };
    QString h = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head><body>")
                    .arg(esc(dir.absolutePath()));
    h += QStringLiteral("<h1>%1</h1><ul>").arg(esc(dir.absolutePath()));
    if (!dir.isRoot()) h += QStringLiteral("<li><a href=\"../\">..</a></li>");
    const auto entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot,
                                           QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& fi : entries) {
        QString name = fi.fileName();
        QString href = QString::fromUtf8(QUrl::toPercentEncoding(name));
        if (fi.isDir()) {
            name += '/';
            href += '/';
        }
        h += QStringLiteral("<li><a href=\"%1\">%2</a></li>").arg(esc(href), esc(name));
    }
    h += QStringLiteral("</ul></body></html>");
    return h;
}

namespace {

// Shows a listing page for every folder address, however it was reached
// (Navigate, a link on a listing, the history), and keeps the folder's own
// address as the page's location.
class BrowserPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    QUrl listed;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (isMainFrame && url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir()) {
            QUrl u = url;
            if (!u.path().endsWith('/')) u.setPath(u.path() + '/');
            listed = u;
            setHtml(FolderListingHtml(u.toLocalFile()), u);
            return false;
        }
        if (isMainFrame && type != NavigationTypeOther) listed = QUrl();
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
};

}  // namespace

TWebBrowser::TWebBrowser(TComponent* owner) : QWebEngineView(), TControl(owner, this) {
    setPage(new BrowserPage(this));
    settings()->setDefaultTextEncoding(QStringLiteral("utf-8"));
    // A renderer that crashed or was killed (out of memory, say) leaves the
    // page blank, with no way back but a new navigation: the page is loaded
    // again in a new renderer; one that brings its renderer down again
    // within 5 s stays blank until the next navigation.
    connect(page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                busy_ = false;
                if (status == QWebEnginePage::NormalTerminationStatus) return;
                if (lastRecovery_.isValid() && lastRecovery_.elapsed() < 5000) return;
                lastRecovery_.start();
                QTimer::singleShot(0, this, [this] { reload(); });
            });
    connect(this, &QWebEngineView::loadStarted, this, [this] { busy_ = true; });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool) { busy_ = false; });
}

bool TWebBrowser::focusNextPrevChild(bool next) {
    // The page hands the focus on to the window (a tab past its last link,
    // or a newly loaded page that had the focus and holds nothing to take
    // it) also when this view lost the focus meanwhile, as it does when
    // another MDI child was opened while the page was loading. Passed on
    // then, the focus would land in this view's window and the MDI area
    // would make that window active again, over the one the user is in.
    // Only the focus this view holds is passed on.
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || (focus != this && !isAncestorOf(focus))) return false;
    return QWebEngineView::focusNextPrevChild(next);
}

void TWebBrowser::Navigate(const QString& target) {
    const QUrl u = NavigationUrl(target);
    if (u.isValid()) load(u);
}

void TWebBrowser::GoBack() { back(); }
void TWebBrowser::GoForward() { forward(); }
void TWebBrowser::GoHome() { Navigate(QDir::homePath()); }
void TWebBrowser::Refresh() {
    // A listing is made by us, not loaded: make it anew from the folder.
    const QUrl u = url();
    if (u.isLocalFile() && QFileInfo(u.toLocalFile()).isDir()) {
        // Rewritten in place: a new load would add a step to the history.
        const QByteArray html =
            QJsonDocument(QJsonArray{FolderListingHtml(u.toLocalFile())}).toJson(QJsonDocument::Compact);
        page()->runJavaScript(QStringLiteral("document.open();document.write(%1[0]);document.close();")
                                  .arg(QString::fromUtf8(html)));
        return;
    }
    reload();
}
void TWebBrowser::Stop() { stop(); }

QString TWebBrowser::LocationURL() const {
    return url().toString(QUrl::FullyEncoded);
}

void TWebBrowser::ExecWB(int cmd, int) {
    switch (cmd) {
        case OLECMDID_PRINTPREVIEW: PrintPreview(); break;
        case OLECMDID_PRINT: PrintWithDialog(); break;
        case OLECMDID_SAVEAS: SaveAs(); break;
        default: break;
    }
}

namespace {

// Prints the view's page and waits until the printer has it, so a caller
// (the preview's paint request) sees the pages when this returns. Also
// returns when the view goes away meanwhile.
void PrintAndWait(QWebEngineView* view, QPrinter* printer) {
    QEventLoop loop;
    QObject::connect(view, &QWebEngineView::printFinished, &loop, [&](bool) { loop.quit(); });
    QObject::connect(view, &QObject::destroyed, &loop, &QEventLoop::quit);
    view->print(printer);
    loop.exec();
}

// The first paint request comes while the dialog is being shown, before its
// own event loop runs; a close asked for during that paint would be lost and
// leave an invisible dialog waiting forever. Such a close is therefore kept
// and carried out once the paint is done.
class PreviewDialog : public QPrintPreviewDialog {
public:
    PreviewDialog(QPrinter* printer, QWidget* parent, QWebEngineView* view)
        : QPrintPreviewDialog(printer, parent), view_(view) {
        connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { Paint(p); });
    }
    void done(int r) override {
        if (painting_) {
            pending_ = r;
            return;
        }
        QPrintPreviewDialog::done(r);
    }

private:
    void Paint(QPrinter* p) {
        if (!view_) return;
        painting_ = true;
        PrintAndWait(view_, p);
        painting_ = false;
        if (pending_ >= 0) {
            const int r = pending_;
            pending_ = -1;
            QMetaObject::invokeMethod(this, [this, r] { done(r); }, Qt::QueuedConnection);
        }
    }
    QPointer<QWebEngineView> view_;
    bool painting_ = false;
    int pending_ = -1;
};

// Pages are rendered as pictures at the printer's resolution; 300 dpi keeps
// print and preview sharp without the many seconds 1200 dpi takes.
constexpr int kPrintDpi = 300;

}  // namespace

void TWebBrowser::PrintPreview() {
    DialogRequest r;
    r.kind = DialogKind::PrintPreview;
    r.caption = title();
    r.showReal = [this](const DialogRequest&) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(kPrintDpi);
        PreviewDialog dlg(&printer, window(), this);
        DialogAnswer a;
        a.result = dlg.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
        return a;
    };
    Dialogs().Run(r);
}

void TWebBrowser::PrintWithDialog() {
    DialogRequest r;
    r.kind = DialogKind::Print;
    r.caption = title();
    r.showReal = [this](const DialogRequest&) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(kPrintDpi);
        QPrintDialog dlg(&printer, window());
        DialogAnswer a;
        if (dlg.exec() == QDialog::Accepted) {
            a.result = IDOK;
            PrintAndWait(this, &printer);
        }
        return a;
    };
    Dialogs().Run(r);
}

void TWebBrowser::SaveAs() {
    DialogRequest r;
    r.kind = DialogKind::SavePage;
    r.caption = core::tx(QStringLiteral("browser.saveas.caption"));
    r.filter = core::tx(QStringLiteral("browser.saveas.filter"));
    r.defaultExt = QStringLiteral("htm");
    QString name = title().trimmed();
    if (name.isEmpty() || name.contains('/')) name = url().fileName();
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".htm");
    r.text = name;
    r.showReal = [this](const DialogRequest& req) {
        DialogAnswer a;
        QString filter = req.filter;
        const QStringList parts = filter.split('|');
        QStringList qtFilters;
        for (int i = 0; i + 1 < parts.size(); i += 2) qtFilters << parts[i];
        a.fileName = QFileDialog::getSaveFileName(window(), req.caption, req.text, qtFilters.join(";;"));
        a.result = a.fileName.isEmpty() ? IDCANCEL : IDOK;
        return a;
    };
    const DialogAnswer a = Dialogs().Run(r);
    if (a.result != IDOK || a.fileName.isEmpty()) return;
    // The page as it stands now, in UTF-8, one HTML file.
    page()->save(a.fileName, QWebEngineDownloadRequest::SingleHtmlSaveFormat);
}

}  // namespace vcl
