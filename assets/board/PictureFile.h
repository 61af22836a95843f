#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace quorvane::art {

// The picture as the smallest PNG of its pixels this encoder finds: 8-bit RGB (or RGBA where the
// picture has transparency), every row filter tried, deflated at the strongest level. Every
// picture set, at every pixel ratio, goes through this one encoding.
QByteArray EncodePicture(const QImage& picture);

// Writes the picture as EncodePicture's PNG file, making its folder.
bool WritePictureFile(const QImage& picture, const QString& file);

}  // namespace quorvane::art
