/*
 * Condenses the records of a balance run into win rates and turn quantiles and prints them as a
 * table. Summarize makes one pass over the records for each side that starts with planets, feeding
 * WilsonInterval and Quantile, and FormatBalanceTable only lays out the finished summary. An empty
 * optional means "later than every turn played" all the way through, and is printed as a dash.
 */
#include "BalanceTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quorvane::sim {

namespace {

constexpr double kZ = 1.959963984540054;  // the normal quantile of 97.5 %

std::string Turn(const std::optional<int>& turn) {
  return turn ? std::to_string(*turn) : std::string("-");
}

// Cuts a line off after 159 characters. The values go through C varargs, so they must match the
// format exactly and strings must be passed as c_str().
std::string Format(const char* format, auto... values) {
  char line[160];
  std::snprintf(line, sizeof line, format, values...);
  return line;
}

}  // namespace

Share WilsonInterval(int hits, int trials) {
  // No trials give an all-zero share instead of a division by zero.
  if (trials <= 0) return {};
  const double n = trials;
  const double p = hits / n;
  const double z2 = kZ * kZ;
  // For 5 hits in 10 trials, centre is 0.5 and half about 0.263, giving roughly 0.237 to 0.763.
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = kZ / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
  // The clamps absorb rounding at 0 or all hits, where a bound falls right on 0 or 1.
  return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::optional<int> Quantile(std::vector<std::optional<int>> values, double q) {
  if (values.empty()) return std::nullopt;
  // Nothing sorts after every turn.
  std::sort(values.begin(), values.end(),
            [](const std::optional<int>& a, const std::optional<int>& b) { return a && (!b || *a < *b); });
  // For the sorted values 3, 7, nothing, nothing, q = 0.5 gives rank 2 and so 7, while q = 0.9
  // gives rank 4 and so nothing. The clamp lets q = 0 pick the first value.
  const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

std::string SideName(Side side) {
  switch (side) {
    case Side::Player:
      return "player";
    case Side::Independents:
      return "independents";
    default:
      // Relies on the opponents' owner codes following one another from Opponent1.
      return "opponent " + std::to_string(OwnerCode(side) - OwnerCode(Side::Opponent1) + 1);
  }
}

BalanceSummary Summarize(const std::vector<GameRecord>& records, int turns) {
  BalanceSummary summary;
  summary.games = static_cast<int>(records.size());
  summary.turns = turns;
  if (records.empty()) return summary;
  const PlanetCounts& start = records.front().start;
  for (Side side : kAllSides) {
    const int code = OwnerCode(side);
    if (start[code] == 0) continue;
    SideSummary line;
    line.side = side;
    line.startPlanets = start[code];
    std::vector<std::optional<int>> out;
    for (const GameRecord& record : records) {
      // A game without a winner holds an empty optional, which equals no side.
      if (record.winner == side) ++line.wins;
      // Games the side survived go in as nothing, so the quantiles cover all games: a side lost in
      // 3 of 10 games has a 10 % turn but no median.
      out.push_back(record.eliminated[code]);
    }
    line.winRate = WilsonInterval(line.wins, summary.games);
    line.outTenth = Quantile(out, 0.1);
    line.outMedian = Quantile(out, 0.5);
    line.outNinetieth = Quantile(out, 0.9);
    summary.sides.push_back(line);
  }
  std::vector<std::optional<int>> ends;
  for (const GameRecord& record : records) ends.push_back(record.endTurn);
  summary.endMedian = Quantile(ends, 0.5);
  const auto open =
      std::count_if(records.begin(), records.end(), [](const GameRecord& r) { return !r.endTurn; });
  summary.open = WilsonInterval(static_cast<int>(open), summary.games);
  return summary;
}

std::string FormatBalanceTable(const BalanceSummary& summary) {
  // The header is spaced by hand for the widths in the row format below, so change them together.
  std::string text = "side          planets   wins  win rate    95 % interval   out 10 %  median  90 %\n";
  for (const SideSummary& line : summary.sides) {
    text += Format("%-12s  %7d  %5d  %6.1f %%  %5.1f - %5.1f %%  %8s  %6s  %4s\n",
                   SideName(line.side).c_str(), line.startPlanets, line.wins, 100 * line.winRate.rate,
                   100 * line.winRate.low, 100 * line.winRate.high, Turn(line.outTenth).c_str(),
                   Turn(line.outMedian).c_str(), Turn(line.outNinetieth).c_str());
  }
  text += Format("%d games; median end: turn %s; still open after turn %d: %.1f %% (%.1f - %.1f %%)\n",
                 summary.games, Turn(summary.endMedian).c_str(), summary.turns, 100 * summary.open.rate,
                 100 * summary.open.low, 100 * summary.open.high);
  return text;
}

}  // namespace quorvane::sim
