#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace rbtest {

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
    return "?";
}
}  // namespace

ScriptedDialogs::ScriptedDialogs() { vcl::SetDialogService(this); }

ScriptedDialogs::~ScriptedDialogs() {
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
    if (pending_.empty()) {
        errors_ << QStringLiteral("unexpected dialog ") + what;
        vcl::DialogAnswer a;
        a.result = vcl::IDCANCEL;
        return a;
    }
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
    if (d.act) return d.act(r);
    return d.answer;
}

QString ScriptedDialogs::report() const {
    QStringList all = errors_;
    for (const auto& d : pending_)
        all << QStringLiteral("expected dialog never came: %1 \"%2\": \"%3\"").arg(kindName(d.kind), d.caption, d.text);
    return all.join('\n');
}

void ScriptedDialogs::reset() {
    pending_.clear();
    errors_.clear();
    seen.clear();
    beeps.clear();
}

ModalWatchdog::ModalWatchdog() { startTimer(200); }

void ModalWatchdog::timerEvent(QTimerEvent*) {
    if (QWidget* w = QApplication::activeModalWidget()) {
        caught << w->windowTitle();
        qWarning("real modal dialog slipped past the dialog service: %s", qPrintable(w->windowTitle()));
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        else w->close();
    }
}

}  // namespace rbtest
