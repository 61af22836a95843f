#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "WindowPictureTable.h"

namespace quorvane::art {

// The pictures of one entry, one for each of its files in the order of FilesOf.
std::vector<QImage> DrawWindowPicture(const WindowPicture& picture);

// Draws every window picture into `programFolder` (with a trailing slash); false if a folder or a
// file could not be written. The fonts must be loaded first (LoadWindowFonts).
bool WriteWindowPictures(const QString& programFolder);

}  // namespace quorvane::art
