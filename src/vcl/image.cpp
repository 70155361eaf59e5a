/*
 * Loads picture files and shows them. ReadPictureFile opens the file through core::InputFile and
 * decodes it with QImageReader. TPicture::LoadFromFile checks the extension, reads the file,
 * throws on failure, and otherwise calls Assign. Assign stores the pixmap and asks the owning
 * TImage to Redraw, which scales the pixmap to the label when Stretch is on.
 */
#include "vcl/image.h"

#include "vcl/application.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <cerrno>
#include <cstring>

namespace vcl {

namespace {
// The kinds the class library registers by extension (lower case).
const char* const kKnownExtensions[] = {"bmp", "dib", "jpg", "jpeg", "ico", "png", "gif"};
}

QImage ReadPictureFile(const QString& fileName, const QByteArray& format, core::InputRefusal* refusal) {
    core::InputFile in;
    const bool opened = in.Open(fileName);
    // The refusal is written before the result is checked, so the caller gets the reason even when
    // the open succeeds.
    if (refusal) *refusal = in.Refusal();
    if (!opened) return QImage();
    QImageReader reader(&in.File(), format);
    // The format is only a first guess: a PNG named ".bmp" is still decoded as PNG.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

void TPicture::LoadFromFile(const QString& fileName) {
    // The extension runs from the last "." of the name part; none gives "".
    const QString name = QFileInfo(fileName).fileName();
    const int dot = name.lastIndexOf('.');
    // "a.tar.png" gives "png", "photo." gives "" and "readme" gives "".
    const QString ext = dot < 0 ? QString() : name.mid(dot + 1);
    bool known = false;
    for (const char* k : kKnownExtensions)
        if (ext.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) known = true;
    if (!known)
        throw EInvalidGraphic(QStringLiteral("Unknown picture file extension (.%1)").arg(ext));
    // A FIFO or device under a picture's name would hold the window's
    // creation for ever.
    core::InputRefusal refusal;
    const QImage img = ReadPictureFile(fileName, ext.toLower().toLatin1(), &refusal);
    if (refusal) {
        QString why = refusal.Why();
        // An empty reason falls back to the system's "no such file" text.
        if (why.isEmpty()) why = QString::fromLocal8Bit(std::strerror(ENOENT));
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, why));
    }
    // Any throw comes before Assign, so the old pixmap stays on show.
    if (img.isNull()) throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
    Assign(QPixmap::fromImage(img));
}

void TPicture::Assign(const QPixmap& p) {
    pixmap_ = p;
    if (owner_) owner_->Redraw();
}

TImage::TImage(TComponent* owner) : QLabel(), TControl(owner, this) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TImage::SetCenter(bool c) {
    center_ = c;
    setAlignment(c ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
}

void TImage::SetStretch(bool s) {
    stretch_ = s;
    Redraw();
}

void TImage::Redraw() {
    const QPixmap& p = picture_.Pixmap();
    if (p.isNull()) {
        clear();
        return;
    }
    // Stretch ignores the aspect ratio and is rescaled on every resize. Otherwise the pixmap is
    // shown at its own size.
    setPixmap(stretch_ ? p.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : p);
}

void TImage::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    if (stretch_) Redraw();
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
    // OnClick may delete the image; the guard then skips FireMouseUp.
    QPointer<TImage> alive(this);
    QLabel::mouseReleaseEvent(e);
    SafeCall([&] { if (OnClick) OnClick(this); });
    if (alive) FireMouseUp(e);
}

}  // namespace vcl
