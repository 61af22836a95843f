#pragma once

#include <QImage>
#include <QString>

namespace quorvane {

// Reads a PNG picture of the program folder; a null image when the file is missing or unreadable.
// The generator's kind of PNG (8-bit RGB or RGBA, deflated rows) is inflated by libdeflate, a few
// times faster than Qt's reader; any other PNG goes through Qt's reader. Both give the same image.
QImage ReadPictureFile(const QString& file);

}  // namespace quorvane
