/*
 * Checks that LeadingNumber reads the longest decimal at the start of a text, giving 0 when there
 * is none.
 */
#include "rules/LeadingNumber.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvane {
namespace {

TEST(LeadingNumber, TakesTheLongestLeadingDecimal) {
  const std::pair<const char*, double> cases[] = {
      {"12", 12},  {"  7", 7}, {"-3", -3},    {"+4", 4},  {"2.5", 2.5},    {"2.5x", 2.5},
      {".5", 0.5}, {"5.", 5},  {"12abc", 12}, {"abc", 0}, {"", 0},         {"-", 0},
      {".", 0},    {"1,5", 1}, {"3 4", 3},    {"007", 7}, {"-0.75", -0.75}};
  for (const auto& [text, value] : cases) EXPECT_EQ(LeadingNumber(text), value) << '"' << text << '"';
}

TEST(LeadingNumber, TooManyDigitsIsInfinite) {
  // 400 nines are about 1e400, beyond the largest double of about 1.8e308, so the result
  // overflows.
  const std::string huge(400, '9');
  EXPECT_TRUE(std::isinf(LeadingNumber(huge)));
  EXPECT_LT(LeadingNumber("-" + huge), 0);
}

}  // namespace
}  // namespace quorvane
