// What the tests of the frame and its windows share around each test: a
// fresh application, dialog script and modal watchdog in roundabout's texts
// on a 1024x768 display, the frame as the application's main form, and everything taken
// down again afterwards; and the small steps of a user the frame tests share
// (a new window, focus, typing into a box). A test class derives from it next to QObject
// (QObject first) and calls startFrameTest() from init() and endFrameTest()
// from cleanup(), with its own extra steps around them.
// Header-only: it needs the frame library, which only the tests that use it
// link.
#pragma once

#include "analysis/chiform.h"
#include "core/edition.h"
#include "frame/main_form.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/display.h"
#include "vcl/edit.h"
#include "vcl/menu.h"
#include "vcl/speedbutton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QtTest>
#include <memory>

namespace rbtest {

class FrameFixture {
protected:
    std::unique_ptr<vcl::TApplication> app;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<ModalWatchdog> watchdog;
    QPointer<::frame::TMainForm> frame;

    // Roundabout's texts, a new application, dialog script and watchdog,
    // and a display in 1024x768 whose mode changes all succeed.
    void startFrameTest() {
        core::setEdition(core::EditionId::Roundabout);
        app = std::make_unique<vcl::TApplication>();
        dialogs = std::make_unique<ScriptedDialogs>();
        watchdog = std::make_unique<ModalWatchdog>();
        vcl::DisplayHooks hooks;
        hooks.currentMode = [] { return QSize(1024, 768); };
        hooks.changeMode = [](int, int) { return true; };
        vcl::SetDisplayHooks(hooks);
    }
    // The frame, made the application's main form; not shown yet.
    ::frame::TMainForm* newFrame() {
        frame = new ::frame::TMainForm(app.get());
        app->MainForm = frame;
        return frame;
    }
    // A new analysis window, through File > New; the frame's active child.
    analysis::TChiForm* NewWindow() {
        frame->FileNewItem->Action()->trigger();
        return dynamic_cast<analysis::TChiForm*>(frame->ActiveMDIChild());
    }
    static bool Focus(QWidget* w) {
        w->setFocus(Qt::MouseFocusReason);
        return QTest::qWaitFor([w] { return w->hasFocus(); }, rbtest::kEventWaitMs);
    }
    // The user replaces the box's text: select all, type.
    static bool Type(vcl::TEdit* box, const QString& text) {
        if (!Focus(box)) return false;
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        return box->Text() == text;
    }
    // Cut and Copy in the Edit menu and on the tool bar, set as a window
    // would set them.
    void SetCutCopy(bool on) {
        for (vcl::TMenuItem* i : {frame->EditCutItem, frame->EditCopyItem}) i->SetEnabled(on);
        for (vcl::TSpeedButton* b : {frame->sbtn_cut, frame->sbtn_copy}) b->SetEnabled(on);
    }
    // Fails the test if a scripted dialog was not asked for or a real one
    // slipped past the script; then the frame goes, with what its windows
    // left for deferred deletion, before the application and the dialog
    // script, and the display and edition are back to the defaults.
    void endFrameTest() {
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        QVERIFY2(watchdog->caught.isEmpty(), qPrintable(watchdog->caught.join(", ")));
        delete frame;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
        dialogs.reset();
        watchdog.reset();
        vcl::SetDisplayHooks({});
        core::setEdition(core::EditionId::Roundabout);
    }
};

}  // namespace rbtest
