#pragma once

#include <QImage>

#include "ArtStyle.h"

namespace quorvane::art {

// The settings window's background: a metal plate with recesses for the three caption boxes and
// scroll bars and for the two buttons, and a small sign beside each setting.
QImage DrawSettingsBackground(QSize size, const Palette& palette);

// The map window's background: recesses for the list, the two text boxes and the buttons; the two
// labels lie on plain dark metal.
QImage DrawMapBackground(QSize size, const Palette& palette);

// The question picture: a lit round badge with a question mark, on a transparent ground.
QImage DrawQuestion(QSize size, const Palette& palette);

}  // namespace quorvane::art
