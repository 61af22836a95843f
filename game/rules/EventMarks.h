#pragma once

#include "GameState.h"

namespace quorvane {

// Records what happened on a cell this turn, unless the cell is already marked: the first event of
// a turn keeps its mark. Returns whether the mark was set; the caller draws the icon.
bool MarkEvent(GameState& state, int cell, EventKind kind);

}  // namespace quorvane
