#pragma once

#include <QStringList>

#include "GameStart.h"

namespace quorvane {

// What the player reads when the saved game does not start from game.sav, or starts only in part:
// the message line's two lines, whichever window shows them. None for a start or a busy window.
QStringList GameStartMessage(GameStart start);

}  // namespace quorvane
