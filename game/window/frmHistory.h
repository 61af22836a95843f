#pragma once

#include <QRect>
#include <QWidget>
#include <array>
#include <cstddef>
#include <cstdint>

#include "rules/GameHistory.h"

class QBoxLayout;
class QChart;
class QLineSeries;
class QValueAxis;

namespace quorvane {

enum class HistoryFigure { Planets = 0, Forces = 1 };

// Where the chart window goes on the screen and how its two charts stand in it.
struct HistoryPlace {
  QRect rect;
  Qt::Orientation charts;  // Vertical: one above the other
};

// Beside the game window, so that it covers neither the board nor the commands: right of it with
// the charts stacked where the screen is wide enough, else below it with the charts side by side;
// on a screen with room for neither, in the screen's bottom-right corner.
HistoryPlace PlaceHistoryWindow(const QRect& gameWindow, const QRect& screen);

// «История партии»: the planets and the forces of every side that took part (held a planet at
// some recorded turn) by turn, a line per side in the side's board colour, with a legend. A
// separate window that never takes the keys from the game window.
class frmHistory final : public QWidget {
  Q_OBJECT

 public:
  explicit frmHistory(QWidget* owner);

  // Shows the record beside the owner window, without activating it.
  void Open(const GameHistory& history);
  // Takes what the record gained since the last call: the new turns are appended; a record
  // started anew (another game, a load) is drawn afresh.
  void Follow(const GameHistory& history);
  // Puts the two charts one above the other (Vertical) or side by side.
  void Arrange(Qt::Orientation charts);

  // The line of a side in one of the charts; none for a side that took no part.
  const QLineSeries* Line(HistoryFigure figure, Side side) const;

 private:
  struct Chart {
    QChart* chart = nullptr;
    QValueAxis* turns = nullptr;
    QValueAxis* values = nullptr;
    std::array<QLineSeries*, kSideCount> lines{};
    int highest = 0;
  };

  Chart MakeChart(const QString& title);
  void Rebuild(const GameHistory& history);
  // Fits the axes to the figures shown: anew, or only where they left the axes' ranges.
  void FitAxes(bool anew);

  QBoxLayout* layout_ = nullptr;
  std::array<Chart, 2> charts_;
  std::array<bool, kSideCount> tookPart_{};
  std::uint32_t generation_ = 0;
  std::size_t shown_ = 0;
  std::int32_t firstTurn_ = 0;
  std::int32_t lastTurn_ = 0;
};

}  // namespace quorvane
