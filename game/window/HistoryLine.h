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
// turns, their first, lowest, highest and last figures stand for them, in their order, so the line
// keeps every rise and fall it would draw. A run of equal figures is drawn by its two ends. With a
// column to a turn or more, the line through the points passes through every turn's figure.
QList<QPointF> HistoryLinePoints(const std::vector<HistoryTurn>& turns, HistoryFigures figures, int side,
                                 double firstTurn, double turnsPerColumn);

// Adds a turn's figure to points made as above at a column to a turn or more: a point inside a
// run of the same figure moves on to the turn instead.
void AppendHistoryPoint(QList<QPointF>& points, QPointF point);

}  // namespace quorvane
