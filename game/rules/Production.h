#pragma once

#include <cstdint>
#include <optional>

#include "Game.h"

namespace quorvane {

// Shows the refusal's text on the message line.
void ShowRefusal(Game& game, Refusal refusal);

// The three terms of a production order of the given amount on the cell's planet. The opening
// estimate is shown when the panel opens, the preview while the amount changes; the order receives
// the order term, which divides the planet count by 30 x D where the preview divides by 25 x D.
int OpeningEstimate(const GameState& state, int cell, int amount);
int ProductionPreview(const GameState& state, int cell, int amount);
std::uint8_t OrderTerm(const GameState& state, int cell, int amount);

// Selecting one of the player's planets (a board cell): refuses with a message, or opens the
// production panel for amount 1 and gives the largest amount the panel offers (the window then
// shows its amount controls and marks the panel in use).
std::optional<int> OpenProductionOrder(Game& game, int cell);
// Redraws the open production panel for a new amount, with the preview term.
void ShowProductionPreview(Game& game, int cell, int amount);
// Confirming the panel: places the order, or refuses with message 4. Returns whether it was placed.
bool PlaceProductionOrder(Game& game, int cell, int amount);
// Once a turn: counts the player's orders down and completes those that are due.
void CompleteProduction(Game& game);

}  // namespace quorvane
