#pragma once

#include "host/ControlRegistry.h"

namespace quorvane::testing {

// The registry of the built program folder, where the control libraries land: one for a test
// program, as a program has one.
inline ControlRegistry& ProgramRegistry() {
  static ControlRegistry registry(QUORVANE_PROGRAM_DIR);
  return registry;
}

}  // namespace quorvane::testing
