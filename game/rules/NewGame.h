#pragma once

#include "Game.h"
#include "SettingsStore.h"

namespace quorvane {

// Garrisons and ActiveSides of a new game with the given difficulty (1..3) and opponents (0..5).
void ApplyStartTable(GameState& state, int difficulty, int opponents);

// The game window's new-game command: settings from the stored preferences, turn 0, ResetGame.
void StartNewGame(Game& game, SettingsStore& settings);
// The same from these preferences instead of stored ones: the simulator and tests keep none.
void StartNewGame(Game& game, int difficulty, int opponents, int planets);

// The rule part of the game window's board rebuild: the event marks are dropped, a new game is
// generated, or a game read from a file is redrawn as it was saved (loading never advances it);
// then the statistics and the end-of-game test. Every road into a game comes through here.
void LoadForm(Game& game);

void GeneratePlanetNames(Game& game);
// Binds the board pictures and gives every cell the pixel corner of its sprite.
void SetupBoard(Game& game);
// Gives every board cell the pixel corner of its sprite, as a map maker's board has them.
void SetCellCorners(GameState& state);
void PlacePlanets(Game& game);
// Gives the planet on the cell to the side at the start of a game.
void ClaimPlanet(Game& game, Side side, int cell);

}  // namespace quorvane
