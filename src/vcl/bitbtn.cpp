/*
 * Adds to the push button a picture cut into state images, the standard kinds taken from a table,
 * and Enter and Esc shortcuts for the whole window. Setting a picture turns the kind into
 * bkCustom. The shortcuts are rebuilt on each call to SetIsDefault and SetCancel, and a focused
 * button takes Enter itself by claiming it before the window's shortcut can fire.
 */
#include "vcl/bitbtn.h"

#include "vcl/image.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBitmap>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QShortcut>
#include <QStyle>

namespace vcl {

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

void TBitBtn::SetKind(TBitBtnKind k) {
    kind_ = k;
    // Indexed by TBitBtnKind, so the table's rows must stay in the enum's order.
    struct Std { const char* caption; int result; QStyle::StandardPixmap pic; };
    // The class library's own captions (not edition texts).
    static const Std table[] = {
        {"", mrNone, QStyle::SP_CustomBase},
        {"OK", mrOk, QStyle::SP_DialogOkButton},
        {"Cancel", mrCancel, QStyle::SP_DialogCancelButton},
        {"&Help", mrNone, QStyle::SP_DialogHelpButton},
        {"&Yes", mrYes, QStyle::SP_DialogYesButton},
        {"&No", mrNo, QStyle::SP_DialogNoButton},
        {"&Close", mrNone, QStyle::SP_DialogCloseButton},
        {"Abort", mrAbort, QStyle::SP_DialogAbortButton},
        {"&Retry", mrRetry, QStyle::SP_DialogRetryButton},
        {"&Ignore", mrIgnore, QStyle::SP_DialogIgnoreButton},
        {"&All", 8, QStyle::SP_DialogYesToAllButton},
    };
    // bkCustom is recorded but keeps the current caption, picture and modal result.
    if (k == bkCustom) return;
    const Std& s = table[k];
    SetCaption(QString::fromLatin1(s.caption));
    ModalResult = s.result;
    // Drops any custom picture so the standard icon set next is not overwritten.
    glyph_ = QPixmap();
    numGlyphs_ = 1;
    setIcon(style()->standardIcon(s.pic));
    // These kinds only switch the default and cancel flags on; other kinds leave them as they
    // were.
    if (k == bkOK || k == bkYes) SetIsDefault(true);
    if (k == bkCancel || k == bkNo) SetCancel(true);
}

void TBitBtn::SetGlyph(const QPixmap& p) {
    glyph_ = p;
    // Only a non-null picture changes the kind; clearing the picture keeps the kind.
    if (!p.isNull() && kind_ != bkCustom) kind_ = bkCustom;
    ApplyGlyph();
}

bool TBitBtn::LoadGlyph(const QString& fileName) {
    // Read as every picture from outside is: no FIFO or device holds it.
    const QImage img = ReadPictureFile(fileName, QFileInfo(fileName).suffix().toLower().toLatin1());
    if (img.isNull()) return false;
    SetGlyph(QPixmap::fromImage(img));
    return true;
}

void TBitBtn::SetNumGlyphs(int n) {
    // Clamped, so 0 becomes 1 and 7 becomes 4.
    numGlyphs_ = qBound(1, n, 4);
    ApplyGlyph();
}

void TBitBtn::ApplyGlyph() {
    if (glyph_.isNull()) {
        setIcon(QIcon());
        return;
    }
    QPixmap pic = glyph_;
    const QImage img = pic.toImage();
    // Every pixel with the bottom-left pixel's colour becomes transparent.
    pic.setMask(QBitmap::fromImage(img.createMaskFromColor(img.pixel(0, img.height() - 1), Qt::MaskInColor)));
    // For example a 64-pixel-wide picture with 4 images gives 16-pixel slices; integer division
    // drops any columns left over.
    const int w = pic.width() / numGlyphs_;
    QIcon icon;
    icon.addPixmap(pic.copy(0, 0, w, pic.height()), QIcon::Normal);
    if (numGlyphs_ >= 2) icon.addPixmap(pic.copy(w, 0, w, pic.height()), QIcon::Disabled);
    if (numGlyphs_ >= 3) icon.addPixmap(pic.copy(2 * w, 0, w, pic.height()), QIcon::Active);
    setIcon(icon);
    setIconSize(QSize(w, pic.height()));
}

void TBitBtn::SetIsDefault(bool d) {
    default_ = d;
    // Old shortcuts are deleted first, so repeated calls never stack up more than one of each.
    delete enter_;
    delete enter2_;
    enter_ = enter2_ = nullptr;
    if (!d) return;
    // Both the main Return key and the keypad Enter are bound, at window scope.
    enter_ = new QShortcut(QKeySequence(Qt::Key_Return), this, nullptr, nullptr, Qt::WindowShortcut);
    enter2_ = new QShortcut(QKeySequence(Qt::Key_Enter), this, nullptr, nullptr, Qt::WindowShortcut);
    for (QShortcut* s : {enter_, enter2_})
        connect(s, &QShortcut::activated, this, [this] {
            if (isVisible() && isEnabled()) Click();
        });
}

void TBitBtn::SetCancel(bool c) {
    cancel_ = c;
    delete escape_;
    escape_ = nullptr;
    if (!c) return;
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(escape_, &QShortcut::activated, this, [this] {
        if (isVisible() && isEnabled()) Click();
    });
}

bool TBitBtn::event(QEvent* e) {
    // A focused button keeps Enter for itself, before the window's default
    // button sees it as a shortcut.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Only unmodified Return or Enter is claimed; with Ctrl or another modifier the key goes
        // on to the window's shortcuts.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            e->accept();
            return true;
        }
    }
    return TButton::event(e);
}

void TBitBtn::keyPressEvent(QKeyEvent* e) {
    // Arrives here because the override above claimed the key for the focused button.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        Click();
        return;
    }
    TButton::keyPressEvent(e);
}

}  // namespace vcl
