#include <gtest/gtest.h>

#include "shell/SettingsCaptions.h"
#include "support/EnglishTranslation.h"

namespace quorvane {
namespace {

// The settings window's captions with the built English translation, centred by the same rule.
TEST(SettingsCaptionsInEnglish, ValuesAndPlaces) {
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  const std::pair<QString, std::string> captions[] = {
      {DifficultyCaption(1), "Difficulty: Easy"}, {DifficultyCaption(2), "Difficulty: Normal"},
      {DifficultyCaption(3), "Difficulty: Hard"}, {OpponentsCaption(5), "Opponents: 5"},
      {PlanetsCaption(99), "Planets: 99"},
  };
  for (const auto& [caption, expected] : captions) EXPECT_EQ(caption.toStdString(), expected);
  // (1507.5 - 52 x 11 characters) / 15.
  EXPECT_DOUBLE_EQ(CaptionPosition(PlanetsCaption(99)).x(), (1507.5 - 52 * 11) / 15);
}

}  // namespace
}  // namespace quorvane
