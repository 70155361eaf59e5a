#pragma once
// TWebBrowser: the embedded browser control on Qt WebEngine. Navigate takes
// what a user would type: a folder (shown as a listing page of that folder),
// a file path, a "file:///" address or a web address without scheme. The
// print preview, print and save-as commands of ExecWB go through the dialog
// service (kinds PrintPreview, Print, SavePage).

#include "vcl/control.h"

#include <QElapsedTimer>
#include <QUrl>
#include <QWebEngineView>

namespace vcl {

// Call before the QApplication exists: Chromium refuses to run its sandbox
// as root, so the sandbox is turned off then (and only then); WebEngine also
// needs OpenGL contexts shared between windows.
void PrepareWebEngine();

enum : int { OLECMDID_SAVEAS = 4, OLECMDID_PRINT = 6, OLECMDID_PRINTPREVIEW = 7 };
enum : int {
    OLECMDEXECOPT_DODEFAULT = 0, OLECMDEXECOPT_PROMPTUSER = 1, OLECMDEXECOPT_DONTPROMPTUSER = 2,
    OLECMDEXECOPT_SHOWHELP = 3
};

// The address Navigate goes to for a target (see the class comment). A
// local folder yields its "file:///.../" address, ending in "/".
QUrl NavigationUrl(const QString& target);
// The listing page shown for a folder: parent link, sub-folders, files.
QString FolderListingHtml(const QString& folder);

class TWebBrowser : public QWebEngineView, public TControl {
    Q_OBJECT
public:
    explicit TWebBrowser(TComponent* owner);

    void Navigate(const QString& target);
    void GoBack();
    void GoForward();
    // The home page: the listing of the user's home folder.
    void GoHome();
    void Refresh();
    void Stop();
    QString LocationURL() const;
    QString LocationName() const { return title(); }
    bool Busy() const { return busy_; }
    // OLECMDID_PRINTPREVIEW, OLECMDID_PRINT or OLECMDID_SAVEAS; others do nothing.
    void ExecWB(int cmd, int opt);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void PrintPreview();
    void PrintWithDialog();
    void SaveAs();
    bool busy_ = false;
    QElapsedTimer lastRecovery_;  // the last reload after a lost renderer
};

}  // namespace vcl
