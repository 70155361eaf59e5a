/*
 * Answers clipboard questions through Qt's application clipboard, which is shared by the whole
 * program.
 */
#include "vcl/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace vcl {

bool TClipboard::HasFormat(unsigned format) const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // With no data on the clipboard, every format is absent.
    if (!data) return false;
    switch (format) {
        case CF_TEXT:
        // Both text formats map to Qt's one text test.
        case CF_UNICODETEXT: return data->hasText();
        case CF_BITMAP: return data->hasImage();
        default: return false;
    }
}

QString TClipboard::AsText() const { return QGuiApplication::clipboard()->text(); }
void TClipboard::SetAsText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}

}  // namespace vcl
