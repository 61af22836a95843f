#pragma once

#include <QImage>
#include <QString>

#include "ArtStyle.h"

namespace quorvane::art {

enum class ButtonState { Flat, Up, Down };

// A flat button's picture in one state: a bevelled metal key with its caption, or with the symbol
// of `look` when the caption is empty. Flat is calm, Up has a lit rim and face, Down is darker with
// its content pressed one pixel down and to the right.
QImage DrawButton(QSize size, Look look, const QString& caption, ButtonState state, const Palette& palette);

// The caption's pixel size on a button of this size (the largest that fits with its margins).
int ButtonCaptionSize(QSize size, const QString& caption);

}  // namespace quorvane::art
