#pragma once

#include <QImage>
#include <QString>

#include "ArtStyle.h"

namespace quorvane::art {

// A menu item on a transparent ground: at rest a dim plate with its caption, highlighted a glowing
// plate with a bright caption and a marker at its left.
QImage DrawMenuItem(QSize size, const QString& caption, bool lit, const Palette& palette);

}  // namespace quorvane::art
