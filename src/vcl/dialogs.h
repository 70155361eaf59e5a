#pragma once
// The one door every modal call goes through: message boxes, file dialogs,
// print dialogs and forms shown modally. The program builds a request and the
// installed service answers it. The default service shows the real dialog
// (the request's showReal); tests install a scripted service that answers
// from a script and fails on any dialog it was not told about.

#include "vcl/types.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vcl {

class TForm;

enum class DialogKind { Message, OpenFile, SaveFile, Print, PrintPreview, SavePage, Modal };

struct DialogAnswer {
    int result = IDCANCEL;   // IDOK/IDYES/... or a modal result
    QString fileName;        // chosen file (file dialogs)
    int filterIndex = 1;     // chosen filter, counted from 1 (file dialogs)
};

struct DialogRequest {
    DialogKind kind = DialogKind::Message;
    QString caption;
    QString text;            // message text, or the file dialog's proposed file name
    unsigned flags = 0;      // MB_* for messages
    QString filter;          // "Name|*.ext|..." for file dialogs
    QString initialDir;
    QString defaultExt;
    int filterIndex = 1;
    TForm* form = nullptr;   // the form shown modally
    // Shows the real dialog; filled in by whoever makes the request.
    std::function<DialogAnswer(const DialogRequest&)> showReal;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual DialogAnswer Run(const DialogRequest& request) = 0;
    // MessageBeep: the sound that goes before a message box of that type.
    virtual void Beep(unsigned type) = 0;
};

// The installed service (the real one unless a test installed its own).
DialogService& Dialogs();
// Installs a service (nullptr restores the real one). Not owned.
void SetDialogService(DialogService* service);

// MessageBeep of the platform, through the service.
void MessageBeep(unsigned type);

// A message box through the service: returns IDOK, IDYES, IDNO, IDCANCEL...
int ShowMessageBox(const QString& text, const QString& caption, unsigned flags);

}  // namespace vcl
