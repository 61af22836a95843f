/*
 * Checks how a choice of difficulty, opponents and planets, in that order, becomes a new game: the
 * values go to the settings store as text, the turn returns to 0, and the reset callback runs only
 * if no game was marked as started. The resets counter stands in for building the board.
 */
#include "shell/NewGameChoice.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/RecordingSettings.h"

namespace quorvane {
namespace {

TEST(StartGameFromChoice, StoresTheChoiceAndSetsTheGameFromTheStartTable) {
  MemorySettings store;
  auto state = std::make_unique<GameState>();
  int resets = 0;
  StartGameFromChoice(store, *state, {3, 2, 120}, [&] { ++resets; });

  EXPECT_EQ(store.ReadSetting("GameLev"), "3");
  EXPECT_EQ(store.ReadSetting("GameOpn"), "2");
  EXPECT_EQ(store.ReadSetting("GamePlan"), "120");
  EXPECT_EQ(state->Difficulty, 3);
  EXPECT_EQ(state->PlanetCount, 120);
  EXPECT_EQ(state->ActiveSides, 3);
  // One entry per side: with two opponents the player, the independents and opponents 1 and 2 have
  // ships, and the three sides not in play stay at 0.
  const std::array<std::uint8_t, kSideCount> garrisons{20, 15, 30, 30, 0, 0, 0};
  EXPECT_EQ(state->StartShips, garrisons);
  EXPECT_EQ(resets, 1);
  EXPECT_TRUE(state->GameStarted);
}

// However large the store, a start writes it once.
TEST(StartGameFromChoice, WritesAllThreeValuesThenSavesTheStoreOnce) {
  testing::RecordingSettings store;
  auto state = std::make_unique<GameState>();
  StartGameFromChoice(store, *state, {2, 4, 77}, [] {});
  EXPECT_EQ(store.events, (std::vector<std::string>{"GameLev=2", "GameOpn=4", "GamePlan=77", "save"}));
}

TEST(StartGameFromChoice, AfterAnEarlierGameBeginsAtTurnZero) {
  MemorySettings store;
  auto state = std::make_unique<GameState>();
  state->TurnNumber = 57;
  int resets = 0;
  StartGameFromChoice(store, *state, {1, 0, 10}, [&] { ++resets; });
  EXPECT_EQ(state->TurnNumber, 0);
  EXPECT_EQ(resets, 1);
}

TEST(StartGameFromChoice, AGameAlreadyStartedIsNotBuiltAgain) {
  MemorySettings store;
  auto state = std::make_unique<GameState>();
  // The mark suppresses the reset alone; the turn and the number of sides, here 1 opponent + 1 =
  // 2, are still set.
  state->GameStarted = true;
  state->TurnNumber = 4;
  int resets = 0;
  StartGameFromChoice(store, *state, {2, 1, 30}, [&] { ++resets; });
  EXPECT_EQ(resets, 0);
  EXPECT_EQ(state->TurnNumber, 0);
  EXPECT_EQ(state->ActiveSides, 2);
}

}  // namespace
}  // namespace quorvane
