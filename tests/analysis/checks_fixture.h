#pragma once
// An analysis window shown in an MDI frame, headless, for tests that drive
// its inputs with keys and focus changes. The frame seam records what the
// window tells its frame; the help entry records the topics asked for.

#include "analysis/chiform.h"
#include "analysis/help_call.h"
#include "analysis/window_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/edit.h"
#include "vcl/form.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace rbtest {

struct HelpCall {
    QString file;
    unsigned command;
    unsigned data;
};

class ChecksFixture {
public:
    std::unique_ptr<vcl::TApplication> app;
    vcl::TForm* mdiFrame = nullptr;
    std::unique_ptr<FakeFrame> frame;
    analysis::TChiForm* window = nullptr;
    QList<HelpCall> help;

    void start() {
        app = std::make_unique<vcl::TApplication>();
        app->Title = QStringLiteral("Harnfeld ROUNDABOUT");
        copyShippedData();
        frame = std::make_unique<FakeFrame>(workDir());
        analysis::SetFrame(frame.get());
        recordHelp();
        mdiFrame = new vcl::TForm(app.get(), vcl::fsMDIForm);
        app->MainForm = mdiFrame;
        mdiFrame->resize(1024, 768);
        mdiFrame->Show();
    }
    // Help requests go to `help` instead of the help viewer.
    void recordHelp() {
        analysis::SetHtmlHelpEntry([this](const QString& f, unsigned c, unsigned d) { help.append({f, c, d}); });
    }
    void stop() {
        closeWindow();
        app->MainForm = nullptr;
        delete mdiFrame;
        mdiFrame = nullptr;
        analysis::SetHtmlHelpEntry({});
        analysis::SetFrame(nullptr);
        frame.reset();
        app.reset();
    }
    // A new window as the frame's New command makes it, shown and active,
    // with the frame's records cleared.
    bool openWindow() {
        window = new analysis::TChiForm(app.get());
        window->Show();
        if (!QTest::qWaitForWindowActive(mdiFrame, rbtest::kEventWaitMs)) return false;
        clearRecords();
        return true;
    }
    void closeWindow() {
        delete window;
        window = nullptr;
    }
    void clearRecords() {
        frame->status.clear();
        frame->saveEnabled = 0;
        help.clear();
    }
    // The report file goes; whatever rewrites the report brings it back.
    bool removeReport() { return QFile::remove(window->ReportFileName) && !reportWritten(); }
    bool reportWritten() const { return QFileInfo::exists(window->ReportFileName); }
    // Status panel 1, null while nothing was written there.
    QString prompt() const {
        const auto it = frame->status.find(1);
        return it == frame->status.end() ? QString() : it->second;
    }

    bool focus(QWidget* w) {
        w->setFocus(Qt::MouseFocusReason);
        return QTest::qWaitFor([w] { return w->hasFocus(); }, rbtest::kEventWaitMs);
    }
    // Replaces the box's text with keys: select all, delete, type.
    bool typeInto(vcl::TEdit* box, const QString& text) {
        if (!focus(box)) return false;
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        return box->Text() == text;
    }
    // The focus goes to another control of the window, as a click there does.
    bool moveFocusTo(QWidget* other) { return focus(other); }
};

}  // namespace rbtest
