/*
 * Checks which number ReadPreference gets from a stored text and when it writes to the store, with
 * a new in-memory store for each case.
 */
#include "rules/SettingsStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvane {
namespace {

TEST(ReadPreferenceTest, AMissingOrEmptyValueGetsTheFallbackWrittenBack) {
  for (const std::optional<std::string>& stored :
       {std::optional<std::string>(), std::optional<std::string>("")}) {
    MemorySettings store;
    if (stored) store.WriteSetting("GamePlan", *stored);
    EXPECT_EQ(ReadPreference(store, "GamePlan", "10"), 10);
    EXPECT_EQ(store.ReadSetting("GamePlan"), "10");
  }
}

TEST(ReadPreferenceTest, AStoredTextCountsByItsLeadingNumberAndStaysStored) {
  // Leading blanks and trailing letters are passed over. A text without a number counts as 0, not
  // as the fallback 1.
  const std::pair<const char*, double> cases[] = {
      {"3", 3}, {"2.5", 2.5}, {" 12abc", 12}, {"abc", 0}, {"-4", -4}};
  for (const auto& [text, number] : cases) {
    MemorySettings store;
    store.WriteSetting("GameLev", text);
    EXPECT_EQ(ReadPreference(store, "GameLev", "1"), number) << text;
    EXPECT_EQ(store.ReadSetting("GameLev"), text);
  }
}

}  // namespace
}  // namespace quorvane
