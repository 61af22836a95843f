#pragma once

#include <cstdint>

#include "Game.h"

namespace quorvane {

struct BattleOutcome {
  bool won = false;           // the attacker won
  std::uint8_t losses = 0;    // L
  std::uint8_t captured = 0;  // C, drawn only when the attacker won
};

// The one battle rule of the game, for any attacking side: a fleet of `attackers` ships against a
// garrison of `defenders`. Picks the row of the battle table and draws u (where the row has one),
// then L, then C. C is bounded to its byte (a file's garrison can be negative or above 255).
BattleOutcome FightBattle(RandomSource& random, int attackers, int defenders);

// What a fleet of `side` did on arriving at the planet on `cell`.
struct Landing {
  bool battle = false;    // false: the side's own planet was reinforced
  BattleOutcome outcome;  // of the battle
  int formerOwner = 0;    // the planet's owner before the battle
};
// Reinforces the side's own planet (at most 99 ships) or fights its garrison and applies the result:
// a won planet changes hands with min(A - L + C, 99) ships, a held one keeps min(D + L, 99).
Landing LandFleet(GameState& state, RandomSource& random, Side side, int cell, int ships);

// Cancels the running order of the side with owner code `owner` on `cell`, for any side: the order
// stops and the side's count drops by one, not below 0; the player's planet stops producing.
void CancelProductionAt(GameState& state, int owner, int cell);

// Resolves the arrival of the side's fleet in slot `index` at its target and frees the slot: the
// landing, the report of a battle the player fought in (as attacker or defender), the former
// owner's order cancelled after a capture, the planet redrawn for its owner.
void ResolveArrival(Game& game, Side side, int index);

}  // namespace quorvane
