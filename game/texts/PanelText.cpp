/*
 * Centres by character count without measuring a font; a long text gives a negative edge.
 */
#include "PanelText.h"

namespace quorvane {

double CentredLeft(double width, double perCharacter, const QString& text) {
  constexpr double kUnitsPerPixel = 15.0;
  return (width - perCharacter * static_cast<double>(text.size())) / kUnitsPerPixel;
}

}  // namespace quorvane
