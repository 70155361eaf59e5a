#pragma once
// Where an analysis window finds its data files: the frame's paths, found in
// the working folder at start-up. Without a frame (a window built on its
// own, as in tests) the window looks in the working folder the same way.

#include <QString>

namespace analysis::paths {

QString FwTable();
QString FgTable();
QString FrTable();
QString LegPicture(int legCount, bool median);
// The picture's file name, "4legyes.bmp" or "4legno.bmp".
QString LegPictureName(int legCount, bool median);

}  // namespace analysis::paths
