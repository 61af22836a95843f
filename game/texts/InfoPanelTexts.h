#pragma once

#include <cstdint>

#include "PanelText.h"
#include "rules/GameState.h"

namespace quorvane {

// What the panels show about the cell under the pointer. Empty when there is nothing to show.

// The planet panel of the game and the editor: the title with the name, the owner text, ships,
// development and resources.
PanelTexts PlanetInfo(const Planet& planet);
// The planet panel for a cell: empty for a cell without a planet.
PanelTexts PlanetInfo(const GameState& state, int cell);
// The planet panel's owner text, empty for an owner no side has.
QString OwnerText(int owner);
// The production panel: the lowest running production order of the player on the cell.
PanelTexts ProductionInfo(const GameState& state, int cell);
// The fleet panel: the player's fleets on the cell, their ships, and the target and remaining
// turns of the last of them.
PanelTexts FleetInfo(const GameState& state, int cell);

// "Ход: " and the turn, for the turn number panel.
PanelText TurnNumberText(std::int32_t turn);
// The report counter "position из count" (position counted from 1).
PanelText ReportCounterText(int position, int count);

}  // namespace quorvane
