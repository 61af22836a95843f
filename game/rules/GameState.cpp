/*
 * Holds stored settings to their limits each time the rules read them, leaving the fields as they
 * were stored, and answers from the results which sides and cells take part.
 */
#include "GameState.h"

#include <algorithm>
#include <utility>

namespace quorvane {

int GameState::OpponentsInPlay() const {
  return std::clamp(ActiveSides - 1, 0, kOpponentCount);
}

int GameState::DifficultyLevel() const {
  return std::clamp<int>(Difficulty, 1, 3);
}

int GameState::PlanetsSetting() const {
  return std::min<int>(PlanetCount, kCellCount);
}

bool GameState::InPlay(Side side) const {
  if (side == Side::Player || side == Side::Independents) return true;
  // Opponent k has owner code k + 1. With ActiveSides 3 two opponents play, so code 3 passes (2 <=
  // 2) and code 4 fails.
  return OwnerCode(side) - 1 <= OpponentsInPlay();
}

void GameState::AddReport(const TurnReport& report) {
  if (ReportCount >= kMaxReportCount) return;
  Reports[ReportCount] = report;
  ++ReportCount;
}

bool HasPlanet(const GameState& state, int cell) {
  return IsBoardCell(cell) && state.Planets[cell].Present;
}

bool IsPlayersPlanet(const GameState& state, int cell) {
  return HasPlanet(state, cell) && state.Planets[cell].Owner == OwnerCode(Side::Player);
}

}  // namespace quorvane
