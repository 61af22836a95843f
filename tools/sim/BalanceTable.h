#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Balance.h"

namespace quorvane::sim {

// A share with its 95 % Wilson score interval.
struct Share {
  double rate = 0;
  double low = 0;
  double high = 0;
};
Share WilsonInterval(int hits, int trials);

// The q-quantile (nearest rank) of values in which nothing stands for "later than every turn
// played": nothing when the quantile falls among those.
std::optional<int> Quantile(std::vector<std::optional<int>> values, double q);

struct SideSummary {
  Side side = Side::Player;
  int startPlanets = 0;
  int wins = 0;
  Share winRate;
  // Turn of losing the last planet, over every game (nothing: later than every turn played).
  std::optional<int> outTenth;
  std::optional<int> outMedian;
  std::optional<int> outNinetieth;
};

struct BalanceSummary {
  int games = 0;
  int turns = 0;
  std::vector<SideSummary> sides;  // each side that holds a planet at the start, in side order
  std::optional<int> endMedian;    // nothing when more than half the games stayed open
  Share open;                      // games still open after the last turn
};

BalanceSummary Summarize(const std::vector<GameRecord>& records, int turns);

// The printed table, one line a side, then the end of the games.
std::string FormatBalanceTable(const BalanceSummary& summary);

// "player", "independents", "opponent 1" ...
std::string SideName(Side side);

}  // namespace quorvane::sim
