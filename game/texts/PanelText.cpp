/*
 * Builds the panel texts the other text sources use: plain, split around a planet's name, or tied
 * to the original they are centred on.
 */
#include "PanelText.h"

namespace quorvane {

PanelText PlainText(QPointF at, TextRole role, const QString& text) {
  return {at, role, text, {}, {}, {}};
}

PanelText NamedText(QPointF at, TextRole role, const QString& text, const QString& name) {
  const qsizetype place = text.indexOf(QLatin1String("%1"));
  if (place < 0) return PlainText(at, role, text);
  // The 2 skips the placeholder itself: "Планета: %1" gives the prefix "Планета: " and an empty
  // suffix.
  return {at, role, text.left(place), name, text.mid(place + 2), {}};
}

PanelText TunedText(QPointF at, TextRole role, const QString& text, const QString& original) {
  return {at, role, text, {}, {}, original};
}

double CentredLeft(double width, double perCharacter, const QString& text) {
  constexpr double kUnitsPerPixel = 15.0;
  return (width - perCharacter * static_cast<double>(text.size())) / kUnitsPerPixel;
}

}  // namespace quorvane
