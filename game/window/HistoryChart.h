#pragma once

class QWidget;

namespace quorvane {

class GameHistory;

// The chart window of the game's history as the game window sees it. The window itself lives in a
// library of its own in the program folder, loaded the first time it is opened, so that starting
// the game does not load the chart drawing (see HistoryModule.h).
class HistoryChart {
 public:
  // Shows the record beside the owner window, without activating it.
  virtual void Open(const GameHistory& history) = 0;
  // Takes what the record gained since the last call.
  virtual void Follow(const GameHistory& history) = 0;
  virtual bool Shown() const = 0;
  virtual void Hide() = 0;

 protected:
  // The window belongs to its owner window, which deletes it.
  virtual ~HistoryChart() = default;
};

// The library's one entry point: a new chart window owned by `owner`.
using HistoryChartMaker = HistoryChart* (*)(QWidget* owner);
inline constexpr const char* kHistoryChartMaker = "quorvane_make_history_chart";

}  // namespace quorvane
