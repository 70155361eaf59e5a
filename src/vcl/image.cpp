#include "vcl/image.h"

#include "vcl/application.h"

#include "core/input_file.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <QImageReader>
#include <QPointer>

namespace vcl {

namespace {
// The kinds the class library registers by extension (lower case).
const char* const kKnownExtensions[] = {"bmp", "dib", "jpg", "jpeg", "ico", "png", "gif"};
}

void TPicture::LoadFromFile(const QString& fileName) {
    // The extension runs from the last "." of the name part; none gives "".
    const QString name = QFileInfo(fileName).fileName();
    const int dot = name.lastIndexOf('.');
    const QString ext = dot < 0 ? QString() : name.mid(dot + 1);
    bool known = false;
    for (const char* k : kKnownExtensions)
        if (ext.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) known = true;
    if (!known)
        throw EInvalidGraphic(QStringLiteral("Unknown picture file extension (.%1)").arg(ext));
    // A FIFO or device under a picture's name would hold the window's
    // creation for ever.
    core::InputFile in;
    if (!in.Open(fileName)) {
        QString why = in.Refusal().Why();
        if (why.isEmpty()) why = QString::fromLocal8Bit(std::strerror(ENOENT));
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, why));
    }
    QImageReader reader(&in.File(), ext.toLower().toLatin1());
    reader.setDecideFormatFromContent(true);
    const QImage img = reader.read();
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
    setPixmap(stretch_ ? p.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : p);
}

void TImage::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    if (stretch_) Redraw();
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
    QPointer<TImage> alive(this);
    QLabel::mouseReleaseEvent(e);
    SafeCall([&] { if (OnClick) OnClick(this); });
    if (alive) FireMouseUp(e);
}

}  // namespace vcl
