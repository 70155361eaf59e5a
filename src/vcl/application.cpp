/*
 * Holds the one application object, which publishes itself through the global Application pointer,
 * follows the hint under the mouse and reports exceptions. An application-wide event filter turns
 * each Enter event into a SetHint call. Run and Terminate wrap Qt's event loop.
 */
#include "vcl/application.h"

#include "core/convert.h"
#include "vcl/control.h"
#include "vcl/dialogs.h"
#include "vcl/form.h"

#include <QEvent>
#include <QWidget>

namespace vcl {

TApplication* Application = nullptr;

namespace {
// Follows the mouse: the long hint of the control it enters becomes the
// application's hint (the frame sends it to its status bar).
class HintWatcher : public QObject {
public:
    explicit HintWatcher(TApplication* app) : app_(app) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Enter && o->isWidgetType()) {
            // Walks up from the entered widget to the nearest control with a non-empty hint; a
            // control with an empty hint passes the search on to its parents.
            for (QWidget* w = static_cast<QWidget*>(o); w; w = w->parentWidget()) {
                if (auto* c = dynamic_cast<TControl*>(w)) {
                    if (!c->Hint().isEmpty()) {
                        app_->SetHint(GetLongHint(c->Hint()));
                        break;
                    }
                }
                // Stops at the top-level window, so a hint from another window is never picked up.
                if (w->isWindow()) break;
            }
        }
        // Never consumes the event; the widgets still receive it.
        return false;
    }

private:
    TApplication* app_;
};
}  // namespace

TApplication::TApplication() : TComponent(nullptr) {
    Application = this;
    // Without a QApplication yet, no filter is installed and hints are not followed.
    if (qApp) {
        hintWatcher_ = new HintWatcher(this);
        qApp->installEventFilter(hintWatcher_);
    }
}

TApplication::~TApplication() {
    if (qApp && hintWatcher_) qApp->removeEventFilter(hintWatcher_);
    delete hintWatcher_;
    DestroyComponents();
    // Clears the global only when it still points here, so a newer application object is left in
    // place.
    if (Application == this) Application = nullptr;
}

void TApplication::SetHint(const QString& hint) {
    if (hint == hint_) return;
    hint_ = hint;
    SafeCall([&] { if (OnHint) OnHint(this); });
}

void TApplication::Run() {
    // A Terminate before Run makes Run return without entering the loop.
    if (terminated_) return;
    QApplication::exec();
}

void TApplication::Terminate() {
    terminated_ = true;
    QApplication::quit();
}

void TApplication::ProcessMessages() { QApplication::processEvents(); }

int TApplication::MessageBox(const QString& text, const QString& caption, unsigned flags) {
    return ShowMessageBox(text, caption.isEmpty() ? Title : caption, flags);
}

void TApplication::ShowException(const QString& message) {
    QString msg = message;
    // For example "Disk full" becomes "Disk full."; an empty message stays empty.
    if (!msg.isEmpty() && !msg.endsWith('.')) msg += '.';
    MessageBox(msg, Title, MB_OK | MB_ICONSTOP);
}

void TApplication::HandleException(const std::exception& e) {
    if (auto* ce = dynamic_cast<const core::EConvertError*>(&e))
        ShowException(ce->Message());
    else
        ShowException(QString::fromUtf8(e.what()));
}

QString GetShortHint(const QString& hint) {
    const int bar = hint.indexOf('|');
    return bar < 0 ? hint : hint.left(bar);
}

// Splits at the first bar only: "a|b|c" gives "a" as its short part and "b|c" as its long part.
QString GetLongHint(const QString& hint) {
    const int bar = hint.indexOf('|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

}  // namespace vcl
