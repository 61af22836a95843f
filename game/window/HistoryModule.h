#pragma once

#include <QString>

#include "HistoryChart.h"

namespace quorvane {

// A new chart window owned by `owner`, from the history library in librariesFolder, which is loaded
// on the first call and kept for the program's run; none when the library is missing or broken.
HistoryChart* MakeHistoryChart(const QString& librariesFolder, QWidget* owner);

}  // namespace quorvane
