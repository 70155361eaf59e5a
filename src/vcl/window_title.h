#pragma once
// Qt reads "[*]" in a window title as the place of the "modified" mark and
// drops it from the shown title; "[*][*]" shows one "[*]". Titles that come
// from data (a project's path, a page's address, a help file's name) are
// handed to Qt through this so they show as they are.

#include <QString>

namespace vcl {

inline QString AsPlainWindowTitle(QString text) {
    return text.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

}  // namespace vcl
