#include "frame/program.h"

#include "core/edition.h"
#include "frame/aboutform.h"
#include "frame/compare_command.h"
#include "frame/main_form.h"
#include "frame/sttform.h"
#include "vcl/application.h"
#include "vcl/webbrowser.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QScreen>
#include <QTranslator>

namespace frame {

void RunGuarded(vcl::TApplication& app, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        app.HandleException(e);
    } catch (...) {
        app.ShowException(QString());
    }
}

TMainForm* CreateProgramWindows(vcl::TApplication& app) {
    auto* frame = new TMainForm(&app);
    app.MainForm = frame;
    new TAboutBox(&app);
    new TStartForm(&app);
    // The comparison window comes from the factory the roundabout entry
    // point registered (SetCompareFormFactory); velmore has none.
    CreateCompareForm(&app);
    return frame;
}

bool SetUpApplication() {
    QApplication::setApplicationName(core::edition().name());
    static QPointer<QTranslator> qtTexts;
    if (qtTexts) {
        QCoreApplication::removeTranslator(qtTexts);
        delete qtTexts;
    }
    if (core::edition().isVelmore()) return true;
    // Without the translations package the dialogs stay in English.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_zh_TW"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    qtTexts = translator;
    return true;
}

int RunProgram(core::EditionId edition, int argc, char** argv) {
    core::setEdition(edition);
    vcl::PrepareWebEngine();
    QApplication qtApp(argc, argv);
    SetUpApplication();
    vcl::TApplication app;
    RunGuarded(app, [&app] {
        // 1. The application object and its title.
        app.Title = core::tx("frame.appTitle");
        // 2. The long-lived windows.
        TMainForm* frame = CreateProgramWindows(app);
        // 3. A second copy has asked for the end already in the frame's
        // creation and never shows its window.
        if (app.Terminated()) return;
        // Without a window manager "maximized" means nothing; the size of
        // the screen's free area comes close.
        if (QScreen* screen = QGuiApplication::primaryScreen()) frame->setGeometry(screen->availableGeometry());
        frame->SetWindowState(vcl::wsMaximized);
        frame->Show();
        app.Run();
    });
    return 0;
}

}  // namespace frame
