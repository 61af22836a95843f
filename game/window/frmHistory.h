#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "HistoryChart.h"
#include "rules/GameHistory.h"

class QBoxLayout;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace quorvane {

enum class HistoryFigure { Planets = 0, Forces = 1 };

// Where the chart window goes on the screen and how its two charts stand in it.
struct HistoryPlace {
  QRect rect;              // the window's own area, without the frame the window system adds
  Qt::Orientation charts;  // Vertical: one above the other
  bool beside;             // false: no room beside the game window, so it lies over its left side
};

// Beside the game window (its frame on the screen), so that it covers neither the board nor the
// commands: right of it, below it, left of it or above it, in that order, in the first free strip
// of the screen's available area that holds the window with its frame (margins) at its least size;
// stacked charts in a tall strip, side by side in a low one. Where no strip has room (from
// 1024 x 768 up to a screen the game window fills), at its least size over the information panels
// on the left and the board's left edge, below the top of the board: its title bar and every
// command stay in view, so the player can move it where they like.
HistoryPlace PlaceHistoryWindow(const QRect& gameWindow, const QRect& screen, const QMargins& frame);

// «История партии»: the planets and the forces of every side that took part (held a planet at
// some recorded turn) by turn, a line per side in the side's board colour and a dash pattern and
// width of its own, with a legend; the pointer over a chart shows every side's figure at the turn
// under it. A separate window that never takes the keys from the game window.
class frmHistory final : public QWidget, public HistoryChart {
  Q_OBJECT

 public:
  explicit frmHistory(QWidget* owner);

  // Shows the record beside the owner window, without activating it.
  void Open(const GameHistory& history) override;
  // Takes what the record gained since the last call: the new turns are appended; a record
  // started anew (another game, a load) is drawn afresh.
  void Follow(const GameHistory& history) override;
  bool Shown() const override { return isVisible(); }
  void Hide() override { hide(); }
  // Puts the two charts one above the other (Vertical), each with its legend below it, or side by
  // side with the legends on their right.
  void Arrange(Qt::Orientation charts);

  // The line of a side in one of the charts; none for a side that took no part. A run of equal
  // figures is drawn by its first and last turns alone.
  const QLineSeries* Line(HistoryFigure figure, Side side) const;
  // The side's figure at a turn as the chart shows it; none for a turn or side not shown.
  std::optional<int> Figure(HistoryFigure figure, Side side, int turn) const;
  // The turns the charts show.
  std::size_t TurnsShown() const { return turns_.size(); }
  // The view that shows one of the charts.
  QChartView* View(HistoryFigure figure) const;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Chart {
    QChart* chart = nullptr;
    QChartView* view = nullptr;
    QValueAxis* turns = nullptr;
    QValueAxis* values = nullptr;
    // Made once for every side and shown for those that take part: making and attaching a
    // series lays the chart out again.
    std::array<QLineSeries*, kSideCount> lines{};
    // Thin solid lines under the windowed ones (all but the first side's).
    std::array<QLineSeries*, kSideCount> cores{};
    int highest = 0;
    // Of the points shown: above 1, a line is thinned to what the plot's width can show.
    double turnsPerColumn = 0;
  };

  Chart MakeChart(const QString& title);
  // "Ход N" and every side's figure at turn N, a line each; empty for a turn not recorded.
  QString Readout(HistoryFigure figure, int turn) const;
  // The turns a pixel column of the chart's plot spans.
  double TurnsPerColumn(const Chart& chart) const;
  // Gives every shown line of the chart its points afresh, for the plot's width.
  void ShowPoints(std::size_t figure);
  // Places the window beside the owner with the frame the window system gives it.
  void Place();
  QMargins Frame() const;
  void Rebuild(const GameHistory& history);
  // Fits the axes to the figures shown: anew, or only where they left the axes' ranges.
  void FitAxes(bool anew);

  QBoxLayout* layout_ = nullptr;
  std::array<Chart, 2> charts_;
  std::array<bool, kSideCount> tookPart_{};
  std::uint32_t generation_ = 0;
  // The turns shown, for the readout: the lines hold runs of equal figures by their ends only.
  std::vector<HistoryTurn> turns_;
  std::int32_t firstTurn_ = 0;
  std::int32_t lastTurn_ = 0;
  // Placed before the window system told its frame: placed again once it does.
  bool frameUnknown_ = false;
};

}  // namespace quorvane
