#pragma once

#include <QList>
#include <QPointF>
#include <array>
#include <cstdint>
#include <vector>

#include "rules/GameHistory.h"

namespace quorvane {

// Which figures of a turn a line shows: &HistoryTurn::planets or &HistoryTurn::forces.
using HistoryFigures = std::array<std::int16_t, kSideCount> HistoryTurn::*;

// The points (turn, figure) that draw one side's line over the record, no more than the plot can
// show. Where a pixel column of the plot (turnsPerColumn turns from firstTurn on) holds several
// turns, their lowest and highest figures stand for them, in their order (in the first and last
// columns the line's own ends too), so the line reaches every height it would draw there. A run of equal
// figures is drawn by its two ends. With a column to a turn or more, the line through the points passes
// through every turn's figure.
QList<QPointF> HistoryLinePoints(const std::vector<HistoryTurn>& turns, HistoryFigures figures, int side,
                                 double firstTurn, double turnsPerColumn);

// Adds a turn's figure to points made as above at a column to a turn or more: a point inside a
// run of the same figure moves on to the turn instead.
void AppendHistoryPoint(QList<QPointF>& points, QPointF point);

}  // namespace quorvane
