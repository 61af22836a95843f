#pragma once

#include "Game.h"

namespace quorvane {

// Counts every side's planets and forces as the statistics panel shows them; sums that a file
// could push past 16 bits are bounded to that range.
SideCounts CountSides(const GameState& state);

// Shows the statistics panel for the sides in play and gives the counts it shows, for the
// end-of-game test that follows it.
SideCounts ShowStatistics(Game& game);

}  // namespace quorvane
