/*
 * Reduces a game's record to the points needed to draw one side's line, thinning it by pixel
 * column when several turns share one and merging runs of equal figures.
 */
#include "HistoryLine.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

void AppendHistoryPoint(QList<QPointF>& points, QPointF point) {
  const qsizetype count = points.size();
  // Two equal points must already be there, so the run's first end stays: figure 5 in turns 1, 2
  // and 3 leaves the points for turns 1 and 3.
  if (count >= 2 && points[count - 1].y() == point.y() && points[count - 2].y() == point.y()) {
    points[count - 1] = point;
  } else {
    points.append(point);
  }
}

QList<QPointF> HistoryLinePoints(const std::vector<HistoryTurn>& turns, HistoryFigures figures, int side,
                                 double firstTurn, double turnsPerColumn) {
  const auto figure = [&](std::size_t at) { return (turns[at].*figures)[static_cast<std::size_t>(side)]; };
  const auto point = [&](std::size_t at) { return QPointF(turns[at].turn, figure(at)); };
  QList<QPointF> points;
  if (turnsPerColumn <= 1) {
    for (std::size_t i = 0; i < turns.size(); ++i) AppendHistoryPoint(points, point(i));
    return points;
  }
  for (std::size_t first = 0; first < turns.size();) {
    // The column's turns are those before the next column's first.
    const double column = std::floor((turns[first].turn - firstTurn) / turnsPerColumn);
    // With firstTurn 1 and 4 turns to a column, turn 6 lies in column 1, whose turns end before 9.
    const double next = firstTurn + (column + 1) * turnsPerColumn;
    std::size_t last = first, lowest = first, highest = first;
    while (last + 1 < turns.size() && turns[last + 1].turn < next) {
      ++last;
      if (figure(last) < figure(lowest)) lowest = last;
      if (figure(last) > figure(highest)) highest = last;
    }
    // The line's own ends stay; inside it a column's extremes are enough.
    const bool ends = first == 0 || last + 1 == turns.size();
    std::array<std::size_t, 4> kept = {ends ? first : lowest, lowest, highest, ends ? last : highest};
    // Sorting the indices restores turn order and brings duplicates together: lowest 7 and highest
    // 5 give 5, 5, 7, 7, so points 5 and 7 are added.
    std::sort(kept.begin(), kept.end());
    for (std::size_t i = 0; i < kept.size(); ++i) {
      if (i == 0 || kept[i] != kept[i - 1]) AppendHistoryPoint(points, point(kept[i]));
    }
    first = last + 1;
  }
  return points;
}

}  // namespace quorvane
