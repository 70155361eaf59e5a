/*
 * Scripts the dialogs of a test. ScriptedDialogs installs itself as the dialog service, and Run
 * checks each request against a queue of expectations, first in first out, gathering mismatches
 * and unexpected dialogs for report. When an expectation acts by showing the real dialog, Run
 * wraps showReal so that a RealShowing object marks that window for exactly as long as it is
 * shown. ModalWatchdog polls the active modal widget every 200 ms and asks askedFor whether a live
 * showing owns it. It closes any other modal widget and records its title.
 */
#include "support/scripted_dialogs.h"

#include "vcl/form.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace rbtest {

// One real showing a script asked for, while it runs, and its window: a
// modal form is the request's own form; any other dialog is made inside
// showReal, and it is the first modal window that shows while this is the
// innermost showing. Windows that come up on top of it are nobody's.
class ScriptedDialogs::RealShowing : public QObject {
public:
    // Showings are kept in a stack; only the innermost one, at the back, claims windows from the
    // event filter.
    RealShowing(std::vector<const RealShowing*>& showings, const vcl::DialogRequest& r,
                std::function<bool(const QWidget*)> answersOnTop)
        : showings_(showings), answersOnTop_(std::move(answersOnTop)) {
        if (r.kind == vcl::DialogKind::Modal && r.form) window_ = r.form;
        // The application-wide filter is needed only to find a window not known in advance, or to
        // collect windows on top.
        if (!window_ || answersOnTop_) qApp->installEventFilter(this);
        showings_.push_back(this);
    }
    ~RealShowing() override {
        // Removing a filter that was never installed is ignored by Qt, so the destructor handles
        // both cases.
        qApp->removeEventFilter(this);
        showings_.erase(std::remove(showings_.begin(), showings_.end(), this), showings_.end());
    }
    bool owns(const QWidget* w) const {
        // QPointer turns null when a window is deleted, so a destroyed window is no longer owned.
        return w && ((window_ && window_ == w) || std::find(onTop_.begin(), onTop_.end(), w) != onTop_.end());
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType() && showings_.back() == this) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && (w->isModal() || w->testAttribute(Qt::WA_ShowModal))) {
                if (!window_) {
                    window_ = w;
                    // Once the window is found the filter stays only if windows on top must still
                    // be collected.
                    if (!answersOnTop_) qApp->removeEventFilter(this);
                } else if (w != window_ && answersOnTop_ && answersOnTop_(w)) {
                    onTop_.push_back(w);
                }
            }
        }
        // Returning false lets every event through unchanged; the filter only watches.
        return false;
    }

private:
    std::vector<const RealShowing*>& showings_;
    std::function<bool(const QWidget*)> answersOnTop_;
    QPointer<QWidget> window_;
    std::vector<QPointer<QWidget>> onTop_;
};

namespace {
QString kindName(vcl::DialogKind k) {
    switch (k) {
        case vcl::DialogKind::Message: return "message";
        case vcl::DialogKind::OpenFile: return "open-file";
        case vcl::DialogKind::SaveFile: return "save-file";
        case vcl::DialogKind::Print: return "print";
        case vcl::DialogKind::PrintPreview: return "print-preview";
        case vcl::DialogKind::SavePage: return "save-page";
        case vcl::DialogKind::Modal: return "modal";
    }
    // Reached only for a value outside the listed kinds.
    return "?";
}
}  // namespace

ScriptedDialogs::ScriptedDialogs() { vcl::SetDialogService(this); }

ScriptedDialogs::~ScriptedDialogs() {
    // Clears the service only if it is still this one, so a service installed later is left in
    // place.
    if (&vcl::Dialogs() == this) vcl::SetDialogService(nullptr);
}

ScriptedDialogs& ScriptedDialogs::expect(ExpectedDialog d) {
    pending_.push_back(std::move(d));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectMessage(const QString& caption, const QString& text, int answer) {
    ExpectedDialog d;
    d.kind = vcl::DialogKind::Message;
    d.caption = caption;
    d.text = text;
    d.answer.result = answer;
    return expect(d);
}

ScriptedDialogs& ScriptedDialogs::expectMessage(const QString& caption, const QString& text, unsigned flags,
                                                int answer) {
    ExpectedDialog d;
    d.kind = vcl::DialogKind::Message;
    d.caption = caption;
    d.text = text;
    d.flags = flags;
    d.checkFlags = true;
    d.answer.result = answer;
    return expect(d);
}

// Caption and text stay null, and null fields match any request in Run.
ScriptedDialogs& ScriptedDialogs::expectFile(vcl::DialogKind kind, const QString& fileName, int result) {
    ExpectedDialog d;
    d.kind = kind;
    d.answer.result = result;
    d.answer.fileName = fileName;
    return expect(d);
}

ScriptedDialogs& ScriptedDialogs::expectModal(std::function<vcl::DialogAnswer(const vcl::DialogRequest&)> act) {
    ExpectedDialog d;
    d.kind = vcl::DialogKind::Modal;
    d.act = std::move(act);
    return expect(d);
}

vcl::DialogAnswer ScriptedDialogs::Run(const vcl::DialogRequest& r) {
    seen.append(r);
    const QString what = QStringLiteral("%1 \"%2\": \"%3\"").arg(kindName(r.kind), r.caption, r.text);
    // An unplanned dialog is recorded and answered IDCANCEL rather than shown.
    if (pending_.empty()) {
        errors_ << QStringLiteral("unexpected dialog ") + what;
        vcl::DialogAnswer a;
        a.result = vcl::IDCANCEL;
        return a;
    }
    // The front expectation is used up even on a mismatch, so each later request is compared with
    // the next one in order.
    ExpectedDialog d = pending_.front();
    pending_.pop_front();
    bool match = d.kind == r.kind && (d.caption.isNull() || d.caption == r.caption) &&
                 (d.text.isNull() || d.text == r.text) && (!d.checkFlags || d.flags == r.flags);
    if (!match) {
        errors_ << QStringLiteral("expected %1 \"%2\": \"%3\" (flags %4), got %5 (flags %6)")
                       .arg(kindName(d.kind), d.caption, d.text)
                       .arg(d.flags, 0, 16)
                       .arg(what)
                       .arg(r.flags, 0, 16);
    }
    // Without an act the canned answer is returned, even after a mismatch.
    if (!d.act) return d.answer;
    // The act may show the real dialog: that showing is marked while it runs.
    vcl::DialogRequest asked = r;
    if (r.showReal)
        asked.showReal = [this, real = r.showReal, onTop = d.answersOnTop](const vcl::DialogRequest& q) {
            // The showing lives only during real(q), so askedFor recognizes the window only while
            // it is up.
            const RealShowing showing(showings_, q, onTop);
            return real(q);
        };
    return d.act(asked);
}

QString ScriptedDialogs::report() const {
    QStringList all = errors_;
    // Each expectation still queued is reported as never having come.
    for (const auto& d : pending_)
        all << QStringLiteral("expected dialog never came: %1 \"%2\": \"%3\"").arg(kindName(d.kind), d.caption, d.text);
    return all.join('\n');
}

bool ScriptedDialogs::askedFor(const QWidget* window) const {
    return std::any_of(showings_.begin(), showings_.end(), [window](const RealShowing* s) { return s->owns(window); });
}

// Only the script's records are cleared; showings still running are left in place.
void ScriptedDialogs::reset() {
    pending_.clear();
    errors_.clear();
    seen.clear();
    beeps.clear();
}

ModalWatchdog::ModalWatchdog() { startTimer(200); }

void ModalWatchdog::timerEvent(QTimerEvent*) {
    ++looks;
    QWidget* w = QApplication::activeModalWidget();
    // When the service is not a ScriptedDialogs, every active modal widget counts as having
    // slipped past.
    const auto* script = dynamic_cast<const ScriptedDialogs*>(&vcl::Dialogs());
    if (w && !(script && script->askedFor(w))) {
        caught << w->windowTitle();
        qWarning("real modal dialog slipped past the dialog service: %s", qPrintable(w->windowTitle()));
        // Rejecting or closing the widget ends its modal loop, so the test does not hang on it.
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        else w->close();
    }
}

}  // namespace rbtest
