#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <vector>

#include "rules/GameState.h"

namespace quorvane {

// One text of a panel: its top-left corner in pixels of the panel, colour and text.
struct PanelText {
  QPointF at;
  QColor colour;
  QString text;

  bool operator==(const PanelText&) const = default;
};
using PanelTexts = std::vector<PanelText>;

// What the panels show about the cell under the pointer. Empty when there is nothing to show.

// picGameS: the planet on the cell.
PanelTexts PlanetInfo(const GameState& state, int cell);
// picGameW: the lowest running production order of the player on the cell.
PanelTexts ProductionInfo(const GameState& state, int cell);
// picGameN: the player's fleets on the cell, their ships, and the target and remaining turns of
// the last of them.
PanelTexts FleetInfo(const GameState& state, int cell);

// "Ход: " and the turn, for picGameNP.
PanelText TurnNumberText(std::int32_t turn);
// The report counter "position из count" for picMesID (position counted from 1).
PanelText ReportCounterText(int position, int count);

}  // namespace quorvane
