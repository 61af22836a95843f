/*
 * Holds the text rules for single values of a save line: splitting at commas, stripping delimiters
 * and reading indexes and truth values. Input that does not fit yields an empty value, no index or
 * an unchanged field, so callers need no error path.
 */
#include "SaveValues.h"

#include "rules/BoardGeometry.h"

namespace quorvane {

namespace {

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A whole decimal number: optional sign, digits, optional fraction, at least one digit.
bool IsWholeNumber(std::string_view text) {
  // "-1", "5." and ".5" pass; "+", "." and "5a" do not.
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false;
  while (i < text.size() && IsDigit(text[i])) ++i, digits = true;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, digits = true;
  }
  return digits && i == text.size();
}

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

void SplitValues(std::string_view line, std::size_t firstPosition, std::vector<std::string_view>& values) {
  values.clear();
  // The limit keeps substr from throwing on a line shorter than its tag, which then gives one
  // empty value. A comma at the end adds an empty value too.
  std::string_view rest = line.substr(std::min(line.size(), firstPosition - 1));
  for (;;) {
    const std::size_t comma = rest.find(',');
    values.push_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) return;
    rest.remove_prefix(comma + 1);
  }
}

std::optional<int> IndexValue(std::string_view value) {
  // Rounding comes before the range check, so "550.4" is record 550 and "550.6" is none.
  const double number = RoundedNumber(value);
  if (number < 0 || number >= kSlotCount) return std::nullopt;
  return static_cast<int>(number);
}

void StoreBoolean(std::string_view value, bool& field) {
  const std::string_view inner = TrimBlanks(TextValue(value));
  if (EqualsLowerCase(inner, "true")) {
    field = true;
  } else if (EqualsLowerCase(inner, "false")) {
    // The whole text must be a number, since LeadingNumber alone would also accept "1x".
    field = false;
  } else if (IsWholeNumber(inner)) {
    field = LeadingNumber(inner) != 0;
  }
}

std::string_view TextValue(std::string_view value) {
  // The two outer characters are dropped unseen, which lets this serve both quotes and # signs.
  if (value.size() <= 2) return {};
  return value.substr(1, value.size() - 2);
}

// Only `text` is folded, so the keyword must already be in lower case.
bool EqualsLowerCase(std::string_view text, std::string_view lowerKeyword) {
  if (text.size() != lowerKeyword.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (LowerAscii(text[i]) != lowerKeyword[i]) return false;
  }
  return true;
}

}  // namespace quorvane
