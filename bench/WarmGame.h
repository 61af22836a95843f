#pragma once

#include <memory>

#include "rules/GameState.h"

namespace quorvane::bench {

inline constexpr std::uint64_t kWarmSeed = 11;

// The largest game the rules allow, some turns in, so that orders and fleets are under way; made
// once and copied into every timed run.
const GameState& WarmStart();

}  // namespace quorvane::bench
