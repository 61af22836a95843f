/*
 * Tests of the count of planets and ships for each side, and of the decision, made from the planet
 * counts, whether the game is won, lost or goes on. Planets are put straight into a state, or come
 * from LoadForm for a new game, and the results are compared both as numbers and as the lines the
 * recording view has logged. Counts are indexed by owner code, while ships in flight have an index
 * of their own that leaves out the Independents.
 */
#include "rules/Statistics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/EndOfGame.h"
#include "rules/NewGame.h"
#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::PutPlanet;
using testing::TestGame;

// One planet for every side, each with ships = 10 x (owner code + 1), and ships under way.
void PlanetForEverySide(GameState& s) {
  // The owner code serves as the column too, so no two sides share a cell.
  for (Side side : kAllSides) {
    const int code = OwnerCode(side);
    PutPlanet(s, code, 3, side, 10 * (code + 1));
  }
  // A second planet brings the Independents to 20 + 5 = 25 ships. Column 10 is clear of the
  // columns 0 to 6 used above.
  PutPlanet(s, 10, 3, Side::Independents, 5);
  // Index 0 is the player and index 1 is the first opponent, whose owner code is 2. That side
  // therefore has 30 + 2 = 32 ships, while the Independents get none in flight.
  for (int i = 0; i < kMovingSideCount; ++i) s.ShipsInFlight[i] = static_cast<std::int16_t>(i + 1);
}

TEST(CountSides, APlanetInRecordZeroIsNotCounted) {
  TestGame t;
  PlanetForEverySide(*t.state);
  const SideCounts before = CountSides(*t.state);
  // A complete record, present and with an owner and ships, so that only its index can keep it out
  // of the counts.
  t.state->Planets[0] = Planet{"Mud", true, 3, 0, 0, 5, 5, 1, 10, false, false, false};
  EXPECT_EQ(CountSides(*t.state).planets, before.planets);
  EXPECT_EQ(CountSides(*t.state).forces, before.forces);
}

TEST(ShowStatistics, ShowsTheCountsForTheSidesInPlay) {
  TestGame t;
  PlanetForEverySide(*t.state);
  // The number of active sides is only passed on to the view; the counts still cover all seven
  // sides.
  t.state->ActiveSides = 2;
  const SideCounts counts = ShowStatistics(t.game);
  EXPECT_THAT(counts.planets, ElementsAre(1, 2, 1, 1, 1, 1, 1));
  EXPECT_THAT(t.view.calls,
              ElementsAre("SideCounts active 2 planets 1 2 1 1 1 1 1 forces 11 25 32 43 54 65 76"));
}

// Three sides get one planet each, and the 17 that remain go to the Independents with 10 ships
// each, hence 170.
TEST(ShowStatistics, NewGameWithTwoOpponentsAndTwentyPlanets) {
  TestGame t;
  ApplyStartTable(*t.state, 1, 2);
  t.state->PlanetCount = 20;
  LoadForm(t.game);
  EXPECT_THAT(t.view.CallsOf("SideCounts"),
              ElementsAre("SideCounts active 3 planets 1 17 1 1 0 0 0 forces 30 170 20 20 0 0 0"));
}

// The player's 50 is 20 on a planet plus 30 in flight. Both planets with 50 ships drop out, one
// because it is not present and one because no side has the code 9.
TEST(CountSides, ForcesCountShipsInFlightAndOnlyPlanetsOfKnownSides) {
  auto s = std::make_unique<GameState>();
  PutPlanet(*s, 1, 1, Side::Player, 20);
  PutPlanet(*s, 2, 1, Side::Opponent2, 7);
  const int gone = PutPlanet(*s, 3, 1, Side::Player, 50);
  s->Planets[gone].Present = false;
  s->Planets[PutPlanet(*s, 4, 1, Side::Player, 50)].Owner = 9;
  s->ShipsInFlight[0] = 30;
  s->ShipsInFlight[MovingSideIndex(Side::Opponent5)] = 12;  // a side that lost all its planets
  const SideCounts counts = CountSides(*s);
  EXPECT_THAT(counts.planets, ElementsAre(1, 0, 0, 1, 0, 0, 0));
  EXPECT_THAT(counts.forces, ElementsAre(50, 0, 0, 7, 0, 0, 12));
}

// Each of the two owners has 275 planets, so the true sums lie about 9 million above and below
// zero. They must stop at the 16-bit limits and not wrap around.
TEST(CountSides, SumsStayInside16Bits) {
  auto s = std::make_unique<GameState>();
  for (int cell = 1; cell <= kCellCount; ++cell) {
    s->Planets[cell].Present = true;
    s->Planets[cell].Ships = cell % 2 == 0 ? 32767 : -32768;
    s->Planets[cell].Owner = cell % 2 == 0 ? 0 : 1;
  }
  const SideCounts counts = CountSides(*s);
  EXPECT_EQ(counts.planets[0], 275);
  EXPECT_EQ(counts.forces[0], 32767);
  EXPECT_EQ(counts.forces[1], -32768);
}

// One row of the end-of-game table. The planet counts are indexed by owner code: 0 is the player,
// 1 the Independents, and the opponents start at 2.
struct EndCase {
  const char* name;
  int activeSides;
  std::array<std::int16_t, kSideCount> planets;
  GameResult result;
};

class EndOfGame : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndOfGame, WinAndLoss) {
  const EndCase& c = GetParam();
  TestGame t;
  t.state->ActiveSides = static_cast<std::uint8_t>(c.activeSides);
  // Starts from a result other than the expected one, so the check has to write it. When the game
  // goes on, an earlier loss must be cleared as well.
  t.state->Result = c.result == GameResult::None ? GameResult::Lost : GameResult::None;
  CheckEndOfGame(t.game, c.planets);
  EXPECT_EQ(t.state->Result, c.result);
  const bool over = c.result != GameResult::None;
  EXPECT_EQ(t.state->GameOver(), over);
  // Built in every case but compared only when the game is over; otherwise the view must have
  // received nothing.
  const std::vector<std::string> shown = {c.result == GameResult::Won ? "Result Won" : "Result Lost"};
  EXPECT_EQ(t.view.calls, over ? shown : std::vector<std::string>{});
}

// A win needs no Independents and no opponent in play to hold a planet. With three active sides
// the opponents are codes 2 and 3, so one planet at index 3 prevents it; with two active sides
// index 5 is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndOfGame,
    ::testing::Values(EndCase{"GoesOn", 3, {2, 0, 0, 1, 0, 0, 0}, GameResult::None},
                      EndCase{"Lost", 3, {0, 4, 2, 1, 0, 0, 0}, GameResult::Lost},
                      EndCase{"WonWithoutOpponents", 1, {9, 0, 0, 0, 0, 0, 0}, GameResult::Won},
                      EndCase{"WonAgainstTwo", 3, {9, 0, 0, 0, 0, 0, 0}, GameResult::Won},
                      EndCase{"OpponentLeft", 3, {9, 0, 0, 1, 0, 0, 0}, GameResult::None},
                      EndCase{"IndependentsLeft", 1, {9, 1, 0, 0, 0, 0, 0}, GameResult::None},
                      // Planets of an opponent not in play (only a file can hold them) do not count.
                      EndCase{"OpponentNotInPlay", 2, {9, 0, 0, 0, 0, 4, 0}, GameResult::Won}),
    [](const auto& param) { return std::string(param.param.name); });

// The result is worked out afresh at each call, so a loss can turn into a win. With no planets at
// all the player has none either, yet the win takes precedence and is the only line shown.
TEST(EndOfGame, ResultsAreShownOnTheStatusLine) {
  TestGame t;
  t.state->ActiveSides = 1;
  CheckEndOfGame(t.game, {0, 3, 0, 0, 0, 0, 0});
  CheckEndOfGame(t.game, {1, 0, 0, 0, 0, 0, 0});
  CheckEndOfGame(t.game, {0, 0, 0, 0, 0, 0, 0});  // nobody left: the win stands
  EXPECT_THAT(t.view.calls, ElementsAre("Result Lost", "Result Won", "Result Won"));
  EXPECT_EQ(t.state->Result, GameResult::Won);
}

}  // namespace
}  // namespace quorvane
