#pragma once
// The display mode: the primary screen's size, and a change of it that lasts
// until the display server restarts (never stored as the user's setting).
// Tests replace both through SetDisplayHooks.

#include <QSize>
#include <QString>
#include <functional>

namespace vcl {

QSize CurrentDisplayMode();
// Switches to width x height where the display offers that mode; true when
// it did. Failures are the caller's to ignore.
bool ChangeDisplayMode(int width, int height);

// The connected output of an `xrandr --query` listing that offers mode
// ("1024x768"); empty when none does.
QString XrandrOutputOffering(const QString& query, const QString& mode);

struct DisplayHooks {
    std::function<QSize()> currentMode;
    std::function<bool(int, int)> changeMode;
};
// Installs replacements (empty members keep the real ones); call with {} to restore.
void SetDisplayHooks(const DisplayHooks& hooks);

}  // namespace vcl
