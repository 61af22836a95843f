#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "Game.h"

namespace quorvane {

// Per side, by owner code.
struct SideCounts {
  std::array<std::int16_t, kSideCount> planets{};  // cells with a planet the side owns
  std::array<std::int16_t, kSideCount> forces{};   // their garrisons plus the side's ships under way
};

// The name the statistics give a side: "Ваши", "Независимые", "Оппонент 1" to "Оппонент 5".
std::string_view SideName(Side side);

// Counts every side's planets and forces as the statistics panel shows them; sums that a file
// could push past 16 bits are bounded to that range.
SideCounts CountSides(const GameState& state);

// Redraws the statistics panel for the sides in play, then runs the end-of-game test.
void ShowStatistics(Game& game);

}  // namespace quorvane
