/*
 * Checks the editor's caption functions under the English translation: bar, status and level
 * captions turn English, while the summary of a map keeps its Russian words. No window is made;
 * the functions are called with plain values.
 */
#include <gtest/gtest.h>

#include "editor/MapStatistics.h"
#include "editor/PlanetEditing.h"
#include "rules/GameState.h"
#include "support/EnglishTranslation.h"

namespace quorvane::editor {
namespace {

// The editor's captions with the built English translation; the map's description stays Russian.
class EditorEnglishCaptionsTest : public ::testing::Test {
 protected:
  // A failed assertion here skips the test's body, so no caption is compared without the
  // translation.
  void SetUp() override { ASSERT_TRUE(english.Loaded()); }

  testing::EnglishTranslation english;
};

TEST_F(EditorEnglishCaptionsTest, BarsStatusAndLevel) {
  // Owner 0 is the player and 1 the independents, so opponents count from owner 2 and owner 6
  // reads Opponent 5.
  const std::pair<QString, std::string> captions[] = {
      {BarCaption(PropertyBar::Picture, 12), "Planet type: 12"},
      {BarCaption(PropertyBar::Owner, 0), "Owner: You"},
      {BarCaption(PropertyBar::Owner, 1), "Owner: Independent"},
      {BarCaption(PropertyBar::Owner, 6), "Owner: Opponent 5"},
      {BarCaption(PropertyBar::Ships, 99), "Ships: 99"},
      {BarCaption(PropertyBar::Development, 10), "Development: 10"},
      {BarCaption(PropertyBar::Resources, 1), "Resources: 1"},
      {DifficultyCaption(1).value_or(""), "Level: Easy"},
      {DifficultyCaption(2).value_or(""), "Level: Normal"},
      {DifficultyCaption(3).value_or(""), "Level: Hard"},
  };
  for (const auto& [caption, expected] : captions) EXPECT_EQ(caption.toStdString(), expected);
  // Owner 9 belongs to no side, so there is no caption at all.
  EXPECT_FALSE(StatusCaption(9));
}

TEST_F(EditorEnglishCaptionsTest, TheMapsDescriptionStaysRussian) {
  auto map = std::make_unique<GameState>();
  map->PlanetCount = 0;
  EXPECT_EQ(MapSummary(*map, 2).toStdString(), "Оппонентов: 0, уровень: нормальный, планет: 0.\r\n");
}

}  // namespace
}  // namespace quorvane::editor
