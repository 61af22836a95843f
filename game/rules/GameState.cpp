#include "GameState.h"

#include <algorithm>
#include <utility>

namespace quorvane {

int GameState::OpponentsInPlay() const {
  return std::clamp(ActiveSides - 1, 0, kOpponentCount);
}

bool GameState::InPlay(Side side) const {
  if (side == Side::Player || side == Side::Independents) return true;
  return OwnerCode(side) - 1 <= OpponentsInPlay();
}

void GameState::AddReport(std::string line) {
  if (ReportCount >= kMaxReportCount) return;
  Reports[ReportCount] = std::move(line);
  ++ReportCount;
}

}  // namespace quorvane
