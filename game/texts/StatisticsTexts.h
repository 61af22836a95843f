#pragma once

#include <QString>
#include <array>

#include "PanelText.h"
#include "rules/GameEvents.h"

namespace quorvane {

// Which sides' rows the statistics panel shows, by owner code.
using StatisticsRows = std::array<bool, kSideCount>;

// The game's panel: the player, the independents and the opponents in play for ActiveSides 1..6,
// no row for a value a game cannot have.
StatisticsRows GameStatisticsRows(int activeSides);
// The editor's panel: the independents always, the player and opponents up to ActiveSides - 1
// once ActiveSides is 1 or more.
StatisticsRows EditorStatisticsRows(int activeSides);

// "Статистика", "Планеты:" and "Силы:", then the rows shown of the planets and of the forces.
PanelTexts StatisticsTexts(const SideCounts& counts, const StatisticsRows& shown);

// The name the statistics give a side: "Ваши", "Независимые", "Оппонент 1" to "Оппонент 5".
QString SideName(Side side);

}  // namespace quorvane
