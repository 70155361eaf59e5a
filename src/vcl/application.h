#pragma once
// The application object: title, main form, hints, message boxes and the
// default handler that shows an exception escaping an event handler.

#include "vcl/component.h"

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

namespace vcl {

class TForm;
class TControl;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    QString Title;
    TForm* MainForm = nullptr;
    bool ShowHint = true;
    // Text of the long hint of the control under the mouse; OnHint follows it.
    QString Hint() const { return hint_; }
    void SetHint(const QString& hint);
    std::function<void(TObject*)> OnHint;

    // Runs the message loop until the main form closes or Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    void ProcessMessages();

    int MessageBox(const QString& text, const QString& caption, unsigned flags);
    // The default handler: an error box with the message (a full stop added
    // when it does not end in one) and the application's title as caption.
    void ShowException(const QString& message);
    void HandleException(const std::exception& e);

private:
    QString hint_;
    bool terminated_ = false;
    QObject* hintWatcher_ = nullptr;
};

// The one application object (created by the entry point or the test).
extern TApplication* Application;

// Runs f and shows anything it throws through the application's handler, so
// an event handler's failure stops that handler and nothing else.
template <class F>
void SafeCall(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        if (Application) Application->HandleException(e);
    }
}

// Short part of a hint (before "|") and long part (after it, or the whole).
QString GetShortHint(const QString& hint);
QString GetLongHint(const QString& hint);

}  // namespace vcl
