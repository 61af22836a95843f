#pragma once

#include <QImage>
#include <QString>

namespace quorvane::art {

// Writes the picture as a PNG file, making its folder. Stored without compression or filters: the
// programs read their pictures at every start, and unpacking them was most of the start-up.
bool WritePictureFile(const QImage& picture, const QString& file);

}  // namespace quorvane::art
