#pragma once

#include <QImage>
#include <QString>

namespace quorvane {

// Reads a PNG picture of the program folder; a null image when the file is missing or unreadable.
// The picture generator stores its rows unfiltered in uncompressed blocks: such a file is copied
// straight into the image, any other PNG goes through Qt's reader and gives the same image.
QImage ReadPictureFile(const QString& file);

}  // namespace quorvane
