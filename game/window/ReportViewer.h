#pragma once

#include <algorithm>

#include "rules/GameState.h"

namespace quorvane {

// Which report line is viewed and which of the two stepping buttons show.
struct ReportPlace {
  int position = 0;  // 0-based line of the report
  bool left = false;
  bool right = false;
};

// After a turn: the first line, and the next-line button when there is more than one.
inline ReportPlace FirstReportPlace(int count) {
  return {0, false, count > 1};
}

// One line back (step -1) or on (step +1), never before the first line or past line 99.
inline ReportPlace SteppedReportPlace(int position, int step, int count) {
  const int moved = std::clamp(position + step, 0, kMaxReportCount);
  return {moved, moved > 0, moved + 1 < count && moved < kMaxReportCount};
}

}  // namespace quorvane
