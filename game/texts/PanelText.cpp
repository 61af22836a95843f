#include "PanelText.h"

namespace quorvane {

PanelText NamedText(QPointF at, TextRole role, const QString& text, const QString& name) {
  const qsizetype place = text.indexOf(QLatin1String("%1"));
  if (place < 0) return {at, role, text, {}, {}};
  return {at, role, text.left(place), name, text.mid(place + 2)};
}

double CentredLeft(double width, double perCharacter, const QString& text) {
  constexpr double kUnitsPerPixel = 15.0;
  return (width - perCharacter * static_cast<double>(text.size())) / kUnitsPerPixel;
}

}  // namespace quorvane
