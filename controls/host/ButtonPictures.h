#pragma once

#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace quorvane {

// The three pictures of a flat button in the windows' dark theme: a graphite key with a steel-blue
// rim at rest, lit steel blue under the pointer, sunk while pressed, each with its caption.
struct ButtonPictures {
  QPixmap flat;
  QPixmap up;
  QPixmap down;
};

ButtonPictures DrawButtonPictures(QSize size, const QString& caption, const QFont& font);

}  // namespace quorvane
