#pragma once
// TBitBtn: a button with a picture. A kind other than bkCustom brings the
// class library's standard caption, picture and modal result; bkOK makes it
// the default button and bkCancel the cancel button. Enter presses the
// default button and Esc the cancel button of the window, unless another
// button has the focus: a focused button takes Enter itself.
// The picture may hold NumGlyphs images side by side (up, disabled, ...);
// its bottom-left pixel's colour is transparent.

#include "vcl/button.h"

#include <QPixmap>

class QShortcut;

namespace vcl {

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

class TBitBtn : public TButton {
    Q_OBJECT
public:
    explicit TBitBtn(TComponent* owner);

    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind k);
    QPixmap Glyph() const { return glyph_; }
    void SetGlyph(const QPixmap& p);
    // Loads the picture from a file; false when it cannot be read.
    bool LoadGlyph(const QString& fileName);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int n);

    bool IsDefault() const { return default_; }
    void SetIsDefault(bool d);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool c);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ApplyGlyph();
    TBitBtnKind kind_ = bkCustom;
    QPixmap glyph_;
    int numGlyphs_ = 1;
    bool default_ = false;
    bool cancel_ = false;
    QShortcut* enter_ = nullptr;
    QShortcut* enter2_ = nullptr;
    QShortcut* escape_ = nullptr;
};

}  // namespace vcl
