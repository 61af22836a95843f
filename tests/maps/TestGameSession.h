#pragma once

#include <string>
#include <vector>

#include "window/GameSession.h"

namespace quorvane::testing {

// What the test session was asked to do, in order.
inline std::vector<std::string>& SessionEvents() {
  static std::vector<std::string> events;
  return events;
}

// Whether the test session claims a turn, a load or a save is running.
inline bool& SessionBusy() {
  static bool busy = false;
  return busy;
}

}  // namespace quorvane::testing
