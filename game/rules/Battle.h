#pragma once

#include <cstdint>

#include "RandomSource.h"

namespace quorvane {

struct BattleResult {
  bool Won = false;
  std::uint8_t L = 0;
  std::uint8_t C = 0;
};

// TEMPORARY stand-in until the player's battle rules land.
BattleResult FightBattle(RandomSource& random, int attackers, int defenders);

}  // namespace quorvane
