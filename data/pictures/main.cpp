// Draws the roundabout sketches and the About picture into a folder:
//   rb_drawpictures <output folder>
// Run at build time (offscreen), so the pictures always match this source.

#include "aboutpicture.h"
#include "roundaboutsketch.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

namespace {

bool save(const QImage& image, const QString& path, const char* format, int quality = -1) {
    QImageWriter writer(path, format);
    if (quality >= 0) writer.setQuality(quality);
    if (writer.write(image)) return true;
    std::fprintf(stderr, "rb_drawpictures: cannot write %s: %s\n", qPrintable(QDir::toNativeSeparators(path)),
                 qPrintable(writer.errorString()));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);  // fonts for the labels
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: rb_drawpictures <output folder>\n");
        return 2;
    }
    QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "rb_drawpictures: cannot create %s\n", qPrintable(args.at(1)));
        return 1;
    }
    bool ok = true;
    for (bool median : {true, false})
        for (int legs = 3; legs <= 7; ++legs)
            ok = save(pictures::drawRoundaboutSketch(legs, median),
                      out.filePath(pictures::sketchFileName(legs, median)), "bmp") && ok;
    ok = save(pictures::drawAboutPicture(), out.filePath(pictures::aboutFileName()), "jpeg", 92) && ok;
    return ok ? 0 : 1;
}
