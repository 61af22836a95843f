#include "HistoryChart.h"
#include "frmHistory.h"

// The history library's entry point, found by name when the game window loads the library.
extern "C" __attribute__((visibility("default"))) quorvane::HistoryChart* quorvane_make_history_chart(
    QWidget* owner) {
  return new quorvane::frmHistory(owner);
}
