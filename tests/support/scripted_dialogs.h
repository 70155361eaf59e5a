#pragma once
// Answers the program's modal calls from a script. A test says which
// dialogs it expects, in order, with their answers; a dialog that was not
// expected, or an expected one that never came, is a failure that
// verify() reports. Beeps are recorded, not scripted. A script that runs
// the request's showReal shows the real dialog on purpose: the watchdog
// lets that one window pass while it is up.
//
//   ScriptedDialogs dialogs;                         // installs itself
//   dialogs.expectMessage("WARNING", "Out of range", IDOK);
//   ... drive the window ...
//   QVERIFY2(dialogs.verify(), qPrintable(dialogs.report()));

#include "vcl/dialogs.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class QWidget;

namespace rbtest {

struct ExpectedDialog {
    vcl::DialogKind kind = vcl::DialogKind::Message;
    QString caption;   // null: any caption
    QString text;      // null: any text
    unsigned flags = 0;
    bool checkFlags = false;
    vcl::DialogAnswer answer;
    // Runs instead of a fixed answer (a modal form can be driven here).
    std::function<vcl::DialogAnswer(const vcl::DialogRequest&)> act;
    // With an act that shows the real dialog: the real dialog's own modal
    // windows that the act answers itself (a file dialog's question before
    // replacing a file). Such a window is marked as it shows, so the
    // watchdog lets it pass however late the act's answer comes; any other
    // window on top of the real dialog is still nobody's.
    std::function<bool(const QWidget*)> answersOnTop;
};

class ScriptedDialogs : public vcl::DialogService {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    ScriptedDialogs& expect(ExpectedDialog d);
    ScriptedDialogs& expectMessage(const QString& caption, const QString& text, int answer = vcl::IDOK);
    ScriptedDialogs& expectMessage(const QString& caption, const QString& text, unsigned flags, int answer);
    ScriptedDialogs& expectFile(vcl::DialogKind kind, const QString& fileName, int result = vcl::IDOK);
    ScriptedDialogs& expectModal(std::function<vcl::DialogAnswer(const vcl::DialogRequest&)> act);

    vcl::DialogAnswer Run(const vcl::DialogRequest& request) override;
    void Beep(unsigned type) override { beeps.append(type); }

    // True when every expected dialog came and nothing else did.
    bool verify() const { return errors_.isEmpty() && pending_.empty(); }
    QString report() const;
    // Requests seen so far (caption and text), for assertions.
    QList<vcl::DialogRequest> seen;
    QList<unsigned> beeps;
    void reset();

    // True while `window` is the real dialog of a showing a script asked
    // for, that is while an act is inside the request's showReal.
    bool askedFor(const QWidget* window) const;

private:
    class RealShowing;
    std::deque<ExpectedDialog> pending_;
    QStringList errors_;
    std::vector<const RealShowing*> showings_;  // innermost last
};

// Fails loudly when a real modal dialog appears (one that bypassed the
// dialog service, or one nobody scripted inside a real showing): records it
// and closes it so the test does not hang. The real dialog a script shows on
// purpose passes, however long it stays up.
class ModalWatchdog : public QObject {
public:
    ModalWatchdog();
    QStringList caught;
    int looks = 0;  // how often it has looked, for a test that outlasts a look

protected:
    void timerEvent(QTimerEvent*) override;
};

}  // namespace rbtest
