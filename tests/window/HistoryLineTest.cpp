/*
 * Checks how a record of figures is thinned to the points of a line, with the turn as x and the
 * figure as y. Up to one turn per column, only the inside of runs of equal figures is dropped;
 * above that, columns are cut down to their extremes. AppendHistoryPoint, fed turn by turn, has to
 * arrive at the same points as HistoryLinePoints does from the whole record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "window/HistoryLine.h"

namespace quorvane {
namespace {

// A record of the player's forces: the figures at turns 0, 1, 2, ...
std::vector<HistoryTurn> Forces(const std::vector<int>& figures) {
  std::vector<HistoryTurn> turns;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    HistoryTurn turn{static_cast<std::int32_t>(i), {}, {}};
    // Only slot 0 is filled, the one the tests ask for. Figures must fit 16 bits; the largest used
    // here is 92.
    turn.forces[0] = static_cast<std::int16_t>(figures[i]);
    turns.push_back(turn);
  }
  return turns;
}

QList<QPointF> Points(const std::vector<QPointF>& points) {
  return QList<QPointF>(points.begin(), points.end());
}

TEST(HistoryLine, WithAColumnToATurnOrMoreRunsOfEqualFiguresKeepTheirEndsOnly) {
  const std::vector<HistoryTurn> turns = Forces({3, 3, 3, 5, 5, 2, 2});
  // Turn 1 lies inside the run of 3s and goes; the run of 5s is just turns 3 and 4, so both stay.
  const QList<QPointF> expected = Points({{0, 3}, {2, 3}, {3, 5}, {4, 5}, {5, 2}, {6, 2}});
  for (double turnsPerColumn : {0.25, 1.0}) {
    EXPECT_EQ(HistoryLinePoints(turns, &HistoryTurn::forces, 0, 0, turnsPerColumn), expected);
  }
  // Turn by turn the same points come.
  QList<QPointF> appended;
  for (const HistoryTurn& turn : turns) AppendHistoryPoint(appended, QPointF(turn.turn, turn.forces[0]));
  EXPECT_EQ(appended, expected);
}

// Many turns to a pixel column: every column keeps its lowest and highest figures, so the thinned
// line rises and falls as far as the whole one, and the line keeps its ends.
TEST(HistoryLine, ManyTurnsToAColumnKeepEachColumnsExtremesAndEnds) {
  std::vector<int> figures;
  // Neighbouring figures always differ (0 + 40, 22, 44, 13, ...), so dropping equal runs can't
  // thin this line. The extra 40 at each 97th turn makes lone peaks that plain sampling could
  // miss.
  for (int i = 0; i < 1000; ++i) figures.push_back((i * 7919) % 53 + (i % 97 == 0 ? 40 : 0));
  const std::vector<HistoryTurn> turns = Forces(figures);
  // Columns hold ten or nine turns by turns: 0 to 9 fall in column 0, 10 to 18 in column 1.
  const double turnsPerColumn = 9.5;
  const QList<QPointF> points = HistoryLinePoints(turns, &HistoryTurn::forces, 0, 0, turnsPerColumn);
  EXPECT_EQ(points.front(), QPointF(0, figures.front()));
  EXPECT_EQ(points.back(), QPointF(999, figures.back()));
  EXPECT_TRUE(std::is_sorted(points.begin(), points.end(),
                             [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));

  struct Extent {
    // Both limits lie outside the figures, 0 to 92, so the first one replaces them.
    int low = 1000, high = -1, count = 0;
  };
  std::map<int, Extent> drawn, recorded;
  for (const QPointF& point : points) {
    Extent& column = drawn[static_cast<int>(std::floor(point.x() / turnsPerColumn))];
    column.low = std::min(column.low, static_cast<int>(point.y()));
    column.high = std::max(column.high, static_cast<int>(point.y()));
    ++column.count;
    // Points must be recorded turns, not averages or values in between.
    EXPECT_EQ(point.y(), figures[static_cast<std::size_t>(point.x())]);
  }
  for (int turn = 0; turn < 1000; ++turn) {
    Extent& column = recorded[static_cast<int>(std::floor(turn / turnsPerColumn))];
    column.low = std::min(column.low, figures[static_cast<std::size_t>(turn)]);
    column.high = std::max(column.high, figures[static_cast<std::size_t>(turn)]);
  }
  // Checked first because drawn[column] below would insert a column that is absent.
  ASSERT_EQ(drawn.size(), recorded.size());
  for (const auto& [column, extent] : recorded) {
    SCOPED_TRACE(column);
    EXPECT_EQ(drawn[column].low, extent.low);
    EXPECT_EQ(drawn[column].high, extent.high);
    const bool end = column == recorded.begin()->first || column == recorded.rbegin()->first;
    // An inner column needs only its low and high; the first and last may also hold the line's
    // end.
    EXPECT_LE(drawn[column].count, end ? 4 : 2);
  }
}

TEST(HistoryLine, ALongRunOfOneFigureIsItsTwoEnds) {
  // At 8 turns to a column the run crosses 625 columns, yet none of them may add a point.
  const std::vector<HistoryTurn> turns = Forces(std::vector<int>(5000, 17));
  EXPECT_EQ(HistoryLinePoints(turns, &HistoryTurn::forces, 0, 0, 8), Points({{0, 17}, {4999, 17}}));
}

}  // namespace
}  // namespace quorvane
