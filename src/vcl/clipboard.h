#pragma once
// The clipboard as the program asks it: does it hold text, and the text.

#include <QString>

namespace vcl {

enum : unsigned { CF_TEXT = 1, CF_BITMAP = 2, CF_UNICODETEXT = 13 };

class TClipboard {
public:
    bool HasFormat(unsigned format) const;
    QString AsText() const;
    void SetAsText(const QString& text);
};

TClipboard* Clipboard();

}  // namespace vcl
