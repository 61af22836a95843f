#pragma once

#include <QPixmap>
#include <QVariant>

#include <optional>

namespace quorvane {

// How a picture travels through a property bag: no value is the null reference (no picture), a
// pixmap without image is a picture object without image.
inline std::optional<QPixmap> PictureFrom(const QVariant& value) {
  if (!value.isValid()) return std::nullopt;
  return value.value<QPixmap>();
}

// An empty slot is stored as no value, which is every picture's default.
inline QVariant PictureValue(const QPixmap& picture) {
  return picture.isNull() ? QVariant() : QVariant(picture);
}

}  // namespace quorvane
