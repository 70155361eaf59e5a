/*
 * Routes message boxes and beeps through the installed DialogService, falling back to a built-in
 * service that runs the request's own showReal. ShowMessageBox packs text, caption and MB_* flags
 * into a request whose showReal is RealMessageBox. RealMessageBox maps the flags onto a
 * QMessageBox's icon, buttons and default button, then maps the pressed button back to an ID*
 * result.
 */
#include "vcl/dialogs.h"
#include "vcl/window_title.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace vcl {

namespace {

class RealDialogs : public DialogService {
public:
    DialogAnswer Run(const DialogRequest& request) override {
        // A request without showReal gets the default answer, IDCANCEL.
        if (request.showReal) return request.showReal(request);
        return DialogAnswer{};
    }
    void Beep(unsigned) override { QApplication::beep(); }
};

RealDialogs g_real;
DialogService* g_service = nullptr;

DialogAnswer RealMessageBox(const DialogRequest& r) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(AsPlainWindowTitle(r.caption));
    box.setText(r.text);
    switch (r.flags & MB_ICONMASK) {
        case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
        case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
        case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
        case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct B { QMessageBox::StandardButton qt; int id; };
    static const std::vector<B> ok{{QMessageBox::Ok, IDOK}};
    static const std::vector<B> okCancel{{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    static const std::vector<B> yesNoCancel{
        {QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    static const std::vector<B> yesNo{{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    static const std::vector<B> retryCancel{{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    static const std::vector<B> abortRetryIgnore{
        {QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    // Any type not matched below, MB_OK included, falls back to a single OK button.
    const std::vector<B>* set = &ok;
    switch (r.flags & MB_TYPEMASK) {
        case MB_OKCANCEL: set = &okCancel; break;
        case MB_YESNOCANCEL: set = &yesNoCancel; break;
        case MB_YESNO: set = &yesNo; break;
        case MB_RETRYCANCEL: set = &retryCancel; break;
        case MB_ABORTRETRYIGNORE: set = &abortRetryIgnore; break;
        default: break;
    }
    const std::vector<B>& buttons = *set;
    QMessageBox::StandardButtons all;
    for (auto& b : buttons) all |= b.qt;
    box.setStandardButtons(all);
    // DEFBUTTON3 is tested first; a default past the end of the set, such as the third button of
    // OK/Cancel, is ignored and no default is set here.
    const size_t def = (r.flags & MB_DEFBUTTON3) ? 2 : (r.flags & MB_DEFBUTTON2) ? 1 : 0;
    if (def < buttons.size()) box.setDefaultButton(buttons[def].qt);
    const int pressed = box.exec();
    DialogAnswer a;
    // A pressed value that matches no listed button leaves IDOK for a plain OK box and IDCANCEL
    // for every other set.
    a.result = (r.flags & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
    for (auto& b : buttons)
        if (b.qt == pressed) a.result = b.id;
    return a;
}

}  // namespace

// g_service is not owned; it must stay alive while installed, or be removed with
// SetDialogService(nullptr).
DialogService& Dialogs() { return g_service ? *g_service : g_real; }

void SetDialogService(DialogService* service) { g_service = service; }

void MessageBeep(unsigned type) { Dialogs().Beep(type); }

int ShowMessageBox(const QString& text, const QString& caption, unsigned flags) {
    DialogRequest r;
    r.kind = DialogKind::Message;
    r.caption = caption;
    r.text = text;
    r.flags = flags;
    r.showReal = RealMessageBox;
    return Dialogs().Run(r).result;
}

}  // namespace vcl
