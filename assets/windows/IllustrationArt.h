#pragma once

#include <QImage>
#include <QString>

#include "ArtStyle.h"

namespace quorvane::art {

// The title picture: large metallic letters with a glow, on a transparent ground.
QImage DrawTitle(QSize size, const QString& text, const Palette& palette);

// The menu's illustration: a ringed giant, a blue world and its moon, and a fleet under way.
QImage DrawIllustration(QSize size, const Palette& palette);

}  // namespace quorvane::art
