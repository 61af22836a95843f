#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "rules/LeadingNumber.h"

namespace quorvane {

// The values of a data line from a 1-based character position on: every comma ends a value, and
// so does the end of the line, so there is always at least one (possibly empty) value.
void SplitValues(std::string_view line, std::size_t firstPosition, std::vector<std::string_view>& values);

// The leading decimal number of a value, a fraction rounded to the nearest whole number and a
// half to the even one.
inline double RoundedNumber(std::string_view value) {
  return std::nearbyint(LeadingNumber(value));
}

// Stores the number only when it fits the field's width; otherwise the field keeps its value.
template <typename Field>
void StoreNumber(std::string_view value, Field& field) {
  const double number = RoundedNumber(value);
  if (number >= static_cast<double>(std::numeric_limits<Field>::min()) &&
      number <= static_cast<double>(std::numeric_limits<Field>::max())) {
    field = static_cast<Field>(number);
  }
}

// A record index 0..550 (cell or slot), or nothing when the value names no record.
std::optional<int> IndexValue(std::string_view value);

// "#TRUE#"/"#FALSE#" in any letter case, or a number between the delimiters (0 false, any other
// true); anything else leaves the field unchanged.
void StoreBoolean(std::string_view value, bool& field);

// A text value without its first and its last character (the double quotes).
std::string_view TextValue(std::string_view value);

// ASCII lower case; Windows-1251 letters have no ASCII lower case, so this is enough to match
// the format's keywords.
bool EqualsLowerCase(std::string_view text, std::string_view lowerKeyword);

}  // namespace quorvane
