#pragma once
// TImage and TPicture: a picture box and the picture it shows. Loading picks
// the picture kind by the file's extension, like the class library does; an
// extension it does not know raises EInvalidGraphic ("Unknown picture file
// extension (.%s)"), a file it cannot open or decode raises EFOpenError or
// EInvalidGraphic. A failed load leaves the picture shown as it was.

#include "vcl/control.h"

#include "core/input_file.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <stdexcept>

namespace vcl {

class EInvalidGraphic : public std::runtime_error {
public:
    explicit EInvalidGraphic(const QString& m) : std::runtime_error(m.toStdString()) {}
};

class EFOpenError : public std::runtime_error {
public:
    explicit EFOpenError(const QString& m) : std::runtime_error(m.toStdString()) {}
};

class TImage;

// The picture in fileName, opened as every file from outside is (a FIFO or
// device under the name is refused at once; refusal then says why) and
// decoded by its content, format (the kind its extension names, lower case)
// being the first guess. Null when it cannot be opened or decoded.
QImage ReadPictureFile(const QString& fileName, const QByteArray& format, core::InputRefusal* refusal = nullptr);

class TPicture {
public:
    explicit TPicture(TImage* owner) : owner_(owner) {}
    void LoadFromFile(const QString& fileName);
    bool Empty() const { return pixmap_.isNull(); }
    int Width() const { return pixmap_.width(); }
    int Height() const { return pixmap_.height(); }
    const QPixmap& Pixmap() const { return pixmap_; }
    void Assign(const QPixmap& p);

private:
    TImage* owner_;
    QPixmap pixmap_;
};

class TImage : public QLabel, public TControl {
    Q_OBJECT
public:
    explicit TImage(TComponent* owner);

    TPicture* Picture() { return &picture_; }
    bool Center() const { return center_; }
    void SetCenter(bool c);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool s);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    friend class TPicture;
    void Redraw();
    TPicture picture_{this};
    bool center_ = false;
    bool stretch_ = false;
};

}  // namespace vcl
