#pragma once

#include <array>
#include <cstdint>

#include "rules/Sides.h"

namespace quorvane {

// The sides' own colours as 0xAARRGGBB, by owner code: their labels on the board, their lines in
// the history chart and in the simulator's balance chart.
inline constexpr std::array<std::uint32_t, kSideCount> kSideColours = {
    0xff8080ff,  // player
    0xffe0d6b6,  // independents
    0xffff0000,  // opponent 1
    0xffffffc0,  // opponent 2
    0xffffc0ff,  // opponent 3
    0xff00c8ff,  // opponent 4
    0xff98c47c,  // opponent 5
};

}  // namespace quorvane
