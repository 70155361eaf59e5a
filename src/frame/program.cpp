#include "frame/program.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

namespace frame {

int RunProgram(core::EditionId edition, int argc, char** argv) {
    core::setEdition(edition);
    QApplication app(argc, argv);
    QApplication::setApplicationName(core::edition().name());
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Harnfeld-Ovanta"));
    frame.setCentralWidget(new QMdiArea(&frame));
    frame.showMaximized();
    return app.exec();
}

}  // namespace frame
