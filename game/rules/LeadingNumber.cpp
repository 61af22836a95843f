/*
 * Scans blanks, an optional sign, digits and an optional fraction by hand, then passes just that
 * stretch to std::from_chars, so exponents and trailing text are left out.
 */
#include "LeadingNumber.h"

#include <charconv>
#include <limits>

namespace quorvane {

namespace {
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t digitsStart = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  std::size_t end = i;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // A point counts only with a digit on at least one side: "12." and ".5" are taken whole, while
    // a lone "." leaves end at digitsStart and gives 0.
    if (i > digitsStart + 1 || end > digitsStart) end = i;
  }
  if (end == digitsStart) return 0;
  std::string_view number = text.substr(start, end - start);
  // std::from_chars accepts a leading minus but no plus.
  if (number.front() == '+') number.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too many digits for a double: far outside every field, so no store will take it.
    return number.front() == '-' ? -std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::infinity();
  }
  return value;
}

}  // namespace quorvane
