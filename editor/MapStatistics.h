#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "MapEditor.h"

namespace quorvane::editor {

// ActiveSides from the planet counts by owner code: 0 without planets of the player and the
// opponents, else 1 + the highest opponent number that owns a planet.
std::uint8_t ActiveSidesOf(const std::array<std::int16_t, kSideCount>& planets);

// How many of opponents 1..5 hold a planet, from the planet counts by owner code.
int OpponentsHoldingPlanets(const std::array<std::int16_t, kSideCount>& planets);

// Recounts the board, sets ActiveSides and PlanetCount and redraws the statistics panel.
void ShowMapStatistics(MapEditor& editor);

// The difficulty caption for a selector value, or nothing for a value without one.
std::optional<QString> DifficultyCaption(int value);
// The selector's change and scroll: caption and Difficulty for 1..3, nothing for other values.
void DifficultyChanged(MapEditor& editor, int value);

// The map's default description: the opponents holding planets, the level of the selector's
// value, the planets (PlanetCount), then CR LF.
QString MapSummary(const GameState& map, int difficultyValue);

}  // namespace quorvane::editor
