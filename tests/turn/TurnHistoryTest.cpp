/*
 * Checks that a game's history gains an entry of planets and forces per side with each turn, and
 * when that record starts afresh, stops growing or joins an earlier one. The tests start a game on
 * a TestGame, drive it through RunTurn or by setting the turn number and calling the history
 * directly, then look at the recorded turns. Expected reads the state as it stands, so it must be
 * taken before the state changes again. GameIdentity is tested apart, for what changes it and what
 * does not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/GameHistory.h"
#include "rules/NewGame.h"
#include "rules/Statistics.h"
#include "support/RecordingViews.h"
#include "turn/Turn.h"

namespace quorvane {
namespace {

using testing::TestGame;

// What the record must hold for the state as it is now.
HistoryTurn Expected(const GameState& state) {
  // The figures are counted from the state, not taken from the history, so the record is not
  // compared with itself.
  const SideCounts counts = CountSides(state);
  return {state.TurnNumber, counts.planets, counts.forces};
}

void ExpectSame(const HistoryTurn& recorded, const HistoryTurn& expected) {
  EXPECT_EQ(recorded.turn, expected.turn);
  EXPECT_EQ(recorded.planets, expected.planets);
  EXPECT_EQ(recorded.forces, expected.forces);
}

TEST(GameHistory, ANewGameStartsTheRecordAndEveryTurnAddsTheStatisticsFigures) {
  TestGame t;
  StartNewGame(t.game, 3, 3, 60);
  // An assertion that ends the test, because back() on an empty record would be undefined.
  ASSERT_EQ(t.state->History.Turns().size(), 1u);
  ExpectSame(t.state->History.Turns().back(), Expected(*t.state));
  for (int turn = 1; turn <= 12; ++turn) {
    RunTurn(t.game);
    // The new game itself made the first entry, so there are two after the first turn and 13 after
    // the twelfth.
    ASSERT_EQ(t.state->History.Turns().size(), static_cast<std::size_t>(turn + 1));
    ExpectSame(t.state->History.Turns().back(), Expected(*t.state));
  }
  // A game that long has seen fleets under way and planets change hands: the figures move.
  EXPECT_NE(t.state->History.Turns().front().forces, t.state->History.Turns().back().forces);
}

TEST(GameHistory, ABoardPreparedAgainStartsAFreshRecordAtItsTurn) {
  TestGame t;
  StartNewGame(t.game, 1, 1, 20);
  for (int turn = 0; turn < 3; ++turn) RunTurn(t.game);
  const std::uint32_t generation = t.state->History.Generation();
  // Turn 40 does not follow the three turns played, so a single entry at 40 shows that LoadForm
  // began a new record from the state and did not add to the old one. The changed generation tells
  // the two records apart even where their sizes match.
  t.state->TurnNumber = 40;
  t.state->LoadedGame = true;  // as a load leaves it
  LoadForm(t.game);
  ASSERT_EQ(t.state->History.Turns().size(), 1u);
  EXPECT_EQ(t.state->History.Turns().front().turn, 40);
  EXPECT_NE(t.state->History.Generation(), generation);
}

TEST(GameHistory, ATurnCounterAtItsLimitReplacesTheLastTurnsFigures) {
  TestGame t;
  StartNewGame(t.game, 1, 0, 10);
  // The largest signed 32-bit number. Start leaves one entry at this turn, and the two turns run
  // after it have no higher number to take, so they overwrite that entry with the latest figures.
  t.state->TurnNumber = 2147483647;
  t.state->History.Start(*t.state);
  RunTurn(t.game);
  RunTurn(t.game);
  ASSERT_EQ(t.state->History.Turns().size(), 1u);
  ExpectSame(t.state->History.Turns().back(), Expected(*t.state));
}

TEST(GameHistory, TheRecordStopsGrowingAtItsLimit) {
  TestGame t;
  StartNewGame(t.game, 1, 0, 10);
  GameHistory& history = t.state->History;
  // The new game left one entry, so the first kMostTurns - 1 calls fill the record and the last
  // five find it full.
  for (std::size_t turn = 1; turn < GameHistory::kMostTurns + 5; ++turn) {
    ++t.state->TurnNumber;
    history.Record(*t.state);
  }
  EXPECT_EQ(history.Turns().size(), GameHistory::kMostTurns);
  // A full record keeps its old entries and drops the new ones: counting from turn 0, the last one
  // held is kMostTurns - 1.
  EXPECT_EQ(history.Turns().back().turn, static_cast<std::int32_t>(GameHistory::kMostTurns - 1));
}

// What a game is stays the same through its turns and changes with what no turn changes.
TEST(GameIdentity, FollowsTheFixedPartsOfAGameOnly) {
  TestGame t;
  StartNewGame(t.game, 2, 2, 40);
  const std::uint64_t start = GameIdentity(*t.state);
  for (int turn = 0; turn < 20; ++turn) RunTurn(t.game);
  EXPECT_EQ(GameIdentity(*t.state), start) << "owners, ships, orders and fleets take no part";

  struct Case {
    const char* change;
    void (*apply)(GameState&);
  };
  const Case cases[] = {
      {"a planet's name", [](GameState& s) { s.Planets[7].Name += "x"; }},
      {"a planet's picture", [](GameState& s) { s.Planets[7].Picture ^= 1; }},
      {"a planet placed", [](GameState& s) { s.Planets[7].Present = !s.Planets[7].Present; }},
      {"a planet's development", [](GameState& s) { ++s.Planets[7].Development; }},
      {"the opponents in play", [](GameState& s) { ++s.ActiveSides; }},
      {"the difficulty", [](GameState& s) { ++s.Difficulty; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // A fresh copy for each case, so that the changes neither add up nor hide one another.
    auto changed = std::make_unique<GameState>(*t.state);
    c.apply(*changed);
    EXPECT_NE(GameIdentity(*changed), start);
  }
}

// An earlier record of a game (as a file gives it back) before the record a load started.
TEST(GameHistory, ContinuesOnlyFromAnEarlierRecordOfTheSameGame) {
  TestGame t;
  StartNewGame(t.game, 1, 1, 20);
  t.state->TurnNumber = 5;
  // Leaves a single entry at turn 5, as after a load; Continue puts the earlier turns before it.
  t.state->History.Start(*t.state);
  const std::uint64_t game = t.state->History.Game();
  const auto turnsUpTo = [](std::initializer_list<std::int32_t> turns) {
    std::vector<HistoryTurn> made;
    // The player's planet count is set to the turn number, which marks these figures as the
    // earlier record's: turn 0 has 0 planets.
    for (std::int32_t turn : turns) made.push_back({turn, {static_cast<std::int16_t>(turn)}, {}});
    return made;
  };
  struct Case {
    const char* name;
    GameHistory earlier;
    std::vector<std::int32_t> turns;  // of the record afterwards
  };
  const Case cases[] = {
      {"ends at the loaded turn: the present figures stand for it",
       GameHistory::Read(game, turnsUpTo({0, 1, 2, 3, 4, 5})),
       {0, 1, 2, 3, 4, 5}},
      {"ends before it, with gaps", GameHistory::Read(game, turnsUpTo({0, 2})), {0, 2, 5}},
      {"ends after it", GameHistory::Read(game, turnsUpTo({0, 6})), {5}},
      {"another game", GameHistory::Read(game + 1, turnsUpTo({0, 1})), {5}},
      {"empty", GameHistory::Read(game, {}), {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHistory history = t.state->History;
    const bool continued = history.Continue(c.earlier);
    // A refused record leaves only the entry at turn 5, so more than one turn expected means that
    // Continue must return true.
    EXPECT_EQ(continued, c.turns.size() > 1);
    std::vector<std::int32_t> turns;
    for (const HistoryTurn& turn : history.Turns()) turns.push_back(turn.turn);
    EXPECT_EQ(turns, c.turns);
    // The newest entry keeps the present figures even where the earlier record holds turn 5 too,
    // with its made-up count of 5.
    EXPECT_EQ(history.Turns().back().planets, t.state->History.Turns().back().planets);
    if (continued) {
      EXPECT_EQ(history.Turns().front().planets[0], 0) << "the file's figures come first";
    }
    EXPECT_EQ(history.Game(), game);
  }
}

}  // namespace
}  // namespace quorvane
