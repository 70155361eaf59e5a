#pragma once
// The picture of the About box: a roundabout sign on a soft background.

#include <QImage>
#include <QString>

namespace pictures {

// Twice the About box's picture frame (60 x 57), so it stays sharp when the
// box scales it down.
constexpr int kAboutWidth = 120;
constexpr int kAboutHeight = 114;

QImage drawAboutPicture();
QString aboutFileName();  // "about.jpg"

}  // namespace pictures
