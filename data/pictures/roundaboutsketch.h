#pragma once
// The small roundabout sketches the analysis window shows beside its grid:
// one per leg count (3 to 7), with or without fast/slow lane separation.

#include <QImage>
#include <QString>

namespace pictures {

// Size of the analysis window's picture box; the sketches fill it exactly.
constexpr int kSketchWidth = 225;
constexpr int kSketchHeight = 177;

// Draws the sketch for `legs` legs. With `median` every leg and the ring
// carry a slow lane separated from the fast lanes by a green strip.
QImage drawRoundaboutSketch(int legs, bool median);

// "3legyes.bmp", "5legno.bmp", ...: the names the program looks for.
QString sketchFileName(int legs, bool median);

}  // namespace pictures
