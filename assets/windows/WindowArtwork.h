#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "WindowPictureTable.h"

namespace quorvane::art {

// The pictures of one entry, one for each of its files in the order of FilesOf, at `ratio` times
// their size, showing the entry's own caption or the one given (its translation).
std::vector<QImage> DrawWindowPicture(const WindowPicture& picture, int ratio);
std::vector<QImage> DrawWindowPicture(const WindowPicture& picture, int ratio, const QString& caption);

// Draws both sets of every window picture into `programFolder` (with a trailing slash), and both
// sets of the translated pictures in each of `languages` ("en"), with the captions of the folder's
// translations/quorvane_<language>.qm; false if a translation is missing or a folder or a file
// could not be written. The fonts must be loaded first (LoadWindowFonts).
bool WriteWindowPictures(const QString& programFolder, const QStringList& languages = {});

}  // namespace quorvane::art
