#pragma once

#include <QImage>

#include "ArtStyle.h"

namespace quorvane::art {

// The game window's skin, 1024 x 740: a metal frame with the board's recess, the panel column on
// the left, the command column on the right, the report strip along the bottom and the title strip.
QImage DrawGameSkin(const Palette& palette);

// The editor's skin, same family: panels and buttons on the left, the property column with light
// plates under its dark labels on the right, and the title strip, without a title.
QImage DrawEditorSkin(const Palette& palette);
// The top rows of the editor's skin (size) with the title in its strip: laid over the skin, the
// title is the only thing a language changes in it, so the skin itself comes once.
QImage DrawEditorTitle(QSize size, const Palette& palette, const QString& title);

}  // namespace quorvane::art
