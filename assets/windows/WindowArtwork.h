#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "WindowPictureTable.h"

namespace quorvane::art {

// The pictures of one entry, one for each of its files in the order of FilesOf, at the current
// drawing scale or at `ratio` times their size.
std::vector<QImage> DrawWindowPicture(const WindowPicture& picture);
std::vector<QImage> DrawWindowPicture(const WindowPicture& picture, int ratio);

// Draws both sets of every window picture into `programFolder` (with a trailing slash); false if a folder or
// a file could not be written. The fonts must be loaded first (LoadWindowFonts).
bool WriteWindowPictures(const QString& programFolder);

}  // namespace quorvane::art
