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
  for (Side side : kAllSides) {
    const int code = OwnerCode(side);
    PutPlanet(s, code, 3, side, 10 * (code + 1));
  }
  PutPlanet(s, 10, 3, Side::Independents, 5);
  for (int i = 0; i < kMovingSideCount; ++i) s.ShipsInFlight[i] = static_cast<std::int16_t>(i + 1);
}

TEST(ShowStatistics, LinesForTheSidesInPlay) {
  const std::vector<std::string> planets = {"Ваши: 1",       "Независимые: 2", "Оппонент 1: 1",
                                            "Оппонент 2: 1", "Оппонент 3: 1",  "Оппонент 4: 1",
                                            "Оппонент 5: 1"};
  // Garrisons plus the ships under way (1 for the player, 2..6 for the opponents).
  const std::vector<std::string> forces = {"Ваши: 11",       "Независимые: 25", "Оппонент 1: 32",
                                           "Оппонент 2: 43", "Оппонент 3: 54",  "Оппонент 4: 65",
                                           "Оппонент 5: 76"};
  for (int opponents = 0; opponents <= kOpponentCount; ++opponents) {
    SCOPED_TRACE(opponents);
    TestGame t;
    PlanetForEverySide(*t.state);
    t.state->ActiveSides = static_cast<std::uint8_t>(opponents + 1);
    ShowStatistics(t.game);
    std::vector<std::string> expected = {"Статистика", "Планеты:", "Силы:"};
    expected.insert(expected.end(), planets.begin(), planets.begin() + opponents + 2);
    expected.insert(expected.end(), forces.begin(), forces.begin() + opponents + 2);
    EXPECT_EQ(t.view.TextsOf(Panel::Statistics), expected);
  }
}

TEST(ShowStatistics, PanelLayout) {
  TestGame t;
  PlanetForEverySide(*t.state);
  t.state->ActiveSides = 2;
  ShowStatistics(t.game);
  EXPECT_THAT(
      t.view.calls,
      ElementsAre("ClearPanel Statistics", "Text Statistics 25 1 Detail Статистика",
                  "Text Statistics 32 13 Title Планеты:", "Text Statistics 35 109 Title Силы:",
                  "Text Statistics 1 25 Detail Ваши: 1", "Text Statistics 1 37 Detail Независимые: 2",
                  "Text Statistics 1 49 Detail Оппонент 1: 1", "Text Statistics 1 121 Detail Ваши: 11",
                  "Text Statistics 1 133 Detail Независимые: 25",
                  "Text Statistics 1 145 Detail Оппонент 1: 32"));
}

TEST(ShowStatistics, OnlyHeadingsForAnActiveSidesValueNoGameHas) {
  for (int activeSides : {0, 7, 200}) {
    TestGame t;
    PlanetForEverySide(*t.state);
    t.state->ActiveSides = static_cast<std::uint8_t>(activeSides);
    ShowStatistics(t.game);
    EXPECT_THAT(t.view.TextsOf(Panel::Statistics), ElementsAre("Статистика", "Планеты:", "Силы:"));
  }
}

TEST(ShowStatistics, NewGameWithTwoOpponentsAndTwentyPlanets) {
  TestGame t;
  ApplyStartTable(*t.state, 1, 2);
  t.state->PlanetCount = 20;
  LoadForm(t.game);
  EXPECT_THAT(
      t.view.TextsOf(Panel::Statistics),
      ElementsAre("Статистика", "Планеты:", "Силы:", "Ваши: 1", "Независимые: 17", "Оппонент 1: 1",
                  "Оппонент 2: 1", "Ваши: 30", "Независимые: 170", "Оппонент 1: 20", "Оппонент 2: 20"));
}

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

struct EndCase {
  const char* name;
  int activeSides;
  std::array<std::int16_t, kSideCount> planets;
  bool over;
  std::vector<std::string> status;
};

class EndOfGame : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndOfGame, WinAndLoss) {
  const EndCase& c = GetParam();
  TestGame t;
  t.state->ActiveSides = static_cast<std::uint8_t>(c.activeSides);
  t.state->GameOver = !c.over;
  CheckEndOfGame(t.game, c.planets);
  EXPECT_EQ(t.state->GameOver, c.over);
  EXPECT_EQ(t.view.TextsOf(Panel::Status), c.status);
  EXPECT_EQ(std::count(t.view.calls.begin(), t.view.calls.end(), "HideTurnControls"),
            static_cast<long>(c.status.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndOfGame,
    ::testing::Values(EndCase{"GoesOn", 3, {2, 0, 0, 1, 0, 0, 0}, false, {}},
                      EndCase{"Lost", 3, {0, 4, 2, 1, 0, 0, 0}, true, {"Вы проиграли"}},
                      EndCase{"WonWithoutOpponents", 1, {9, 0, 0, 0, 0, 0, 0}, true, {"Вы выиграли"}},
                      EndCase{"WonAgainstTwo", 3, {9, 0, 0, 0, 0, 0, 0}, true, {"Вы выиграли"}},
                      EndCase{"OpponentLeft", 3, {9, 0, 0, 1, 0, 0, 0}, false, {}},
                      EndCase{"IndependentsLeft", 1, {9, 1, 0, 0, 0, 0, 0}, false, {}},
                      // Planets of an opponent not in play (only a file can hold them) do not count.
                      EndCase{"OpponentNotInPlay", 2, {9, 0, 0, 0, 0, 4, 0}, true, {"Вы выиграли"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(EndOfGame, ResultsAreShownOnTheStatusLine) {
  TestGame t;
  t.state->ActiveSides = 1;
  CheckEndOfGame(t.game, {0, 3, 0, 0, 0, 0, 0});
  CheckEndOfGame(t.game, {1, 0, 0, 0, 0, 0, 0});
  EXPECT_THAT(t.view.calls,
              ElementsAre("ClearPanel Status", "Text Status 19 0 EndOfGame Вы проиграли", "HideTurnControls",
                          "ClearPanel Status", "Text Status 21 0 EndOfGame Вы выиграли", "HideTurnControls"));
}

}  // namespace
}  // namespace quorvane
