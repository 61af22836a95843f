#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quorvane {

// Values bounded to the width of the field that stores them, so that any state a file can hold
// (negative garrisons, sums past 32767) stays inside its field instead of wrapping.
constexpr std::uint8_t ClampToByte(long long value) {
  return static_cast<std::uint8_t>(std::clamp<long long>(value, 0, std::numeric_limits<std::uint8_t>::max()));
}

constexpr std::int16_t ClampToInt16(long long value) {
  return static_cast<std::int16_t>(std::clamp<long long>(value, std::numeric_limits<std::int16_t>::min(),
                                                         std::numeric_limits<std::int16_t>::max()));
}

// Adds to a 16-bit counter such as ShipsInFlight without leaving its range.
constexpr void AddToInt16(std::int16_t& field, long long delta) {
  field = ClampToInt16(field + delta);
}

// Raises an 8-bit count by one, not past 255.
constexpr void RaiseCount(std::uint8_t& count) {
  if (count < std::numeric_limits<std::uint8_t>::max()) ++count;
}

// Lowers an 8-bit count by one, not below 0.
constexpr void LowerCount(std::uint8_t& count) {
  if (count > 0) --count;
}

}  // namespace quorvane
