#pragma once

#include <QString>
#include <vector>

#include "Balance.h"

namespace quorvane::sim {

// Draws each starting side's mean planets by turn (from records that kept their planets), with a band from
// the 10 % to the 90 % game, as a PNG at `path` (replaced through a temporary file). Needs a QGuiApplication
// for its labels; false when the file could not be written.
bool WriteBalanceChart(const std::vector<GameRecord>& records, const QString& path);

}  // namespace quorvane::sim
