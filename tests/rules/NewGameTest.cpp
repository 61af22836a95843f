/*
 * Tests of how a game begins: preferences are read from a settings store, turned into garrisons
 * and a number of sides, and then used to scatter planets over the board. Each test builds a fresh
 * TestGame, prepares the state or the store, runs one rule and compares the state and the calls
 * that the recording board and view have logged. The order of the logged calls matters, because
 * the tests learn from it in which order planets were placed. Where exact values count the random
 * draws are scripted, so a change in their number or order breaks those tests.
 */
#include "rules/NewGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "support/RecordingSettings.h"
#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::TestGame;

// Reads the placement order back from the board's log, since the planet records are ordered by
// cell and not by time. The cell number starts at position 17, the length of the prefix with its
// space, so the two must change together.
std::vector<int> PlacedCellsInOrder(const testing::RecordingBoard& board) {
  std::vector<int> cells;
  for (const auto& call : board.calls) {
    if (call.rfind("DrawPlanetSprite ", 0) == 0) cells.push_back(std::stoi(call.substr(17)));
  }
  return cells;
}

TEST(StartTable, GarrisonsAndActiveSidesByDifficulty) {
  struct Case {
    int difficulty, opponents;
    std::array<std::uint8_t, kSideCount> garrisons;
  };
  const Case cases[] = {
      {1, 0, {30, 10, 0, 0, 0, 0, 0}},      {1, 5, {30, 10, 20, 20, 20, 20, 20}},
      {2, 3, {25, 15, 20, 20, 20, 0, 0}},   {3, 2, {20, 15, 30, 30, 0, 0, 0}},
      {3, 5, {20, 15, 30, 30, 30, 30, 30}},
  };
  for (const auto& c : cases) {
    auto state = std::make_unique<GameState>();
    // 77 is in no row of the table, so it shows whether every entry is written: sides out of play
    // must end at 0 and not keep the old value.
    state->StartShips.fill(77);
    ApplyStartTable(*state, c.difficulty, c.opponents);
    EXPECT_EQ(state->StartShips, c.garrisons) << c.difficulty << "/" << c.opponents;
    // The player counts as a side, so 0 opponents give 1 active side and 5 opponents give 6.
    EXPECT_EQ(state->ActiveSides, c.opponents + 1);
  }
}

TEST(StartNewGame, FiftyPlanetsAtNormalWithThreeOpponents) {
  TestGame t;
  MemorySettings settings;
  settings.WriteSetting("GameLev", "2");
  settings.WriteSetting("GameOpn", "3");
  settings.WriteSetting("GamePlan", "50");
  // A turn number left from an earlier game, which has to be back at 0 afterwards.
  t.state->TurnNumber = 9;
  StartNewGame(t.game, settings);

  const GameState& s = *t.state;
  EXPECT_EQ(s.Difficulty, 2);
  EXPECT_EQ(s.ActiveSides, 4);
  EXPECT_THAT(s.StartShips, ElementsAre(25, 15, 20, 20, 20, 0, 0));
  EXPECT_EQ(s.TurnNumber, 0);

  const std::vector<int> placed = PlacedCellsInOrder(t.board);
  ASSERT_EQ(placed.size(), 50u);
  // Three opponents make four starting planets, in the order 3, 2, 4 and then the player's 0.
  // Planets 4 to 49 in this order go to owner 1, the Independents.
  const std::vector<int> firstOwners = {3, 2, 4, 0};
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Planet& p = s.Planets[placed[i]];
    EXPECT_TRUE(p.Present);
    const int owner = i < firstOwners.size() ? firstOwners[i] : 1;
    EXPECT_EQ(p.Owner, owner) << "planet " << i;
    EXPECT_EQ(p.Ships, s.StartShips[owner]);
  }
  // Counts the records as well as the draw calls: two planets drawn on one cell would give 50
  // calls but only 49 records.
  EXPECT_EQ(std::count_if(s.Planets.begin(), s.Planets.end(), [](const Planet& p) { return p.Present; }), 50);
}

// The store is saved once even when nothing was missing, and a value that is already there is not
// written again.
TEST(StartNewGame, SavesTheStoreOnceAfterWritingBackWhatIsMissing) {
  const struct {
    std::vector<std::pair<const char*, const char*>> stored;
    std::vector<std::string> events;
  } cases[] = {
      {{}, {"GameLev=1", "GameOpn=0", "GamePlan=10", "save"}},
      {{{"GameLev", "2"}, {"GamePlan", "30"}}, {"GameOpn=0", "save"}},
      {{{"GameLev", "2"}, {"GameOpn", "1"}, {"GamePlan", "30"}}, {"save"}},
  };
  for (const auto& c : cases) {
    TestGame t;
    testing::RecordingSettings settings;
    for (const auto& [name, text] : c.stored) settings.WriteSetting(name, text);
    // Drops the events of the writes above, so that only what StartNewGame does itself is
    // compared.
    settings.events.clear();
    StartNewGame(t.game, settings);
    EXPECT_EQ(settings.events, c.events);
  }
}

// The defaults must reach both places: the store as text and the state as numbers, where no
// opponents means one active side.
TEST(StartNewGame, MissingPreferencesAreWrittenBackAsDefaults) {
  TestGame t;
  MemorySettings settings;
  StartNewGame(t.game, settings);
  EXPECT_EQ(settings.ReadSetting("GameLev"), "1");
  EXPECT_EQ(settings.ReadSetting("GameOpn"), "0");
  EXPECT_EQ(settings.ReadSetting("GamePlan"), "10");
  EXPECT_EQ(t.state->Difficulty, 1);
  EXPECT_EQ(t.state->ActiveSides, 1);
  EXPECT_EQ(t.state->PlanetCount, 10);
}

TEST(StartNewGame, OutOfRangePreferencesKeepWhatTheyCannotSet) {
  struct Case {
    const char *level, *opponents;
    std::uint8_t difficulty, activeSides;
    std::uint8_t playerShips;
  };
  // The state starts at difficulty 3 with two opponents (garrison 20 for the player).
  const Case cases[] = {
      {"1", "7", 1, 3, 20},      // opponents out of range: garrisons and sides stay, difficulty set
      {"4", "1", 3, 3, 20},      // difficulty out of range: everything stays
      {"abc", "1", 3, 3, 20},    // non-numeric reads as 0
      {"2.9", "1.5", 2, 2, 25},  // fractions are rounded down
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    TestGame t;
    ApplyStartTable(*t.state, 3, 2);
    t.state->Difficulty = 3;
    MemorySettings settings;
    settings.WriteSetting("GameLev", c.level);
    settings.WriteSetting("GameOpn", c.opponents);
    settings.WriteSetting("GamePlan", "12");
    StartNewGame(t.game, settings);
    EXPECT_EQ(t.state->Difficulty, c.difficulty);
    EXPECT_EQ(t.state->ActiveSides, c.activeSides);
    // The player's garrison tells which row of the start table is in force: 30, 25 or 20 ships for
    // difficulty 1, 2 or 3. In the first case it stays 20 although the difficulty becomes 1, so
    // after bad input the two need not match.
    EXPECT_EQ(t.state->StartShips[0], c.playerShips);
  }
}

// Counts above the 550 cells are cut to 550, and negative or non-numeric ones end as 0. The upper
// limit also lets the placement finish: it draws again whenever a cell is taken, so a 551st planet
// would never find a free one.
TEST(StartNewGame, PlanetCountIsKeptWithinTheBoard) {
  const std::pair<const char*, int> cases[] = {
      {"100000", 550}, {"551", 550}, {"0", 0}, {"-5", 0}, {"abc", 0}};
  for (const auto& [text, count] : cases) {
    SCOPED_TRACE(text);
    TestGame t;
    MemorySettings settings;
    settings.WriteSetting("GamePlan", text);
    StartNewGame(t.game, settings);
    EXPECT_EQ(t.state->PlanetCount, count);
    EXPECT_EQ(PlacedCellsInOrder(t.board).size(), static_cast<std::size_t>(count));
  }
}

TEST(PlacePlanets, StartingPlanetsGoToTheSidesInPlayInTheirOrder) {
  const std::pair<int, std::vector<int>> cases[] = {
      {1, {0}}, {2, {2, 0}}, {3, {3, 2, 0}}, {6, {3, 2, 4, 5, 6, 0}}};
  for (const auto& [activeSides, firstOwners] : cases) {
    SCOPED_TRACE(activeSides);
    TestGame t;
    // The start table takes the number of opponents, which is one less than the number of active
    // sides.
    ApplyStartTable(*t.state, 1, activeSides - 1);
    t.state->PlanetCount = 12;
    PlacePlanets(t.game);
    std::vector<int> owners;
    for (int cell : PlacedCellsInOrder(t.board)) owners.push_back(t.state->Planets[cell].Owner);
    // The player comes last among the starting planets, and what is left goes to the Independents.
    // With three active sides the twelve owners are 3, 2, 0 and then nine times 1.
    std::vector<int> expected = firstOwners;
    expected.resize(12, OwnerCode(Side::Independents));
    EXPECT_EQ(owners, expected);
  }
}

// With five opponents the order is 3, 2, 4, 5, 6, 0, so two planets are used up by owners 3 and 2.
// Even the player, who is last, goes without.
TEST(PlacePlanets, FewerPlanetsThanSidesLeaveTheLastSidesWithout) {
  TestGame t;
  ApplyStartTable(*t.state, 1, 5);
  t.state->PlanetCount = 2;
  PlacePlanets(t.game);
  std::vector<int> owners;
  for (int cell : PlacedCellsInOrder(t.board)) owners.push_back(t.state->Planets[cell].Owner);
  EXPECT_THAT(owners, ElementsAre(3, 2));
}

// Cell and picture are both drawn before the cell is tested, so a rejected try costs two draws:
// 0.0 gives cell 1 again and 0.1 is a picture that is thrown away. The next try starts at 0.01.
// Testing the cell before drawing the picture would shift all later draws.
TEST(PlacePlanets, DrawsEachPlanetThenCopiesOnce) {
  // Draws per planet: cell, picture, development, resources. The second planet's first cell is
  // taken, so it draws again.
  TestGame t({0.0, 0.5, 0.0, 0.999, /**/ 0.0, 0.1, /**/ 0.01, 0.95, 0.5, 0.5});
  ApplyStartTable(*t.state, 1, 0);
  t.state->PlanetCount = 2;
  PlacePlanets(t.game);
  const Planet& first = t.state->Planets[1];
  EXPECT_TRUE(first.Present);
  EXPECT_EQ(first.Picture, 10);
  EXPECT_EQ(first.Development, 3);
  EXPECT_EQ(first.Resources, 10);
  EXPECT_EQ(first.Owner, 0);
  const Planet& second = t.state->Planets[6];  // floor(0.01 * 550 + 1)
  EXPECT_TRUE(second.Present);
  EXPECT_EQ(second.Picture, 19);
  EXPECT_EQ(second.Development, 7);
  EXPECT_EQ(second.Owner, 1);
  EXPECT_THAT(t.board.calls, ElementsAre("DrawPlanetSprite 1", "DrawOwnerOverlay 0 1", "DrawPlanetSprite 6",
                                         "DrawOwnerOverlay 1 6", "CopyBoard"));
}

TEST(SetupBoard, EveryCellGetsItsSpriteCorner) {
  TestGame t;
  SetupBoard(t.game);
  for (int cell = 1; cell <= kCellCount; ++cell) {
    EXPECT_EQ(t.state->Planets[cell].X, CornerX(ColumnOfCell(cell)));
    EXPECT_EQ(t.state->Planets[cell].Y, CornerY(RowOfCell(cell)));
  }
  // Cells are numbered from 1 to 550, so record 0 is no cell and keeps its corner at 0, 0.
  EXPECT_EQ(t.state->Planets[0].X, 0);
  EXPECT_EQ(t.state->Planets[0].Y, 0);
  EXPECT_THAT(t.board.calls, ElementsAre("BindBoardPictures"));
}

// Tells whether the letters switch between the two tables, with the first letter deciding which
// table the even positions use. The letter y counts only as a vowel. An empty name would pass, so
// the length has to be checked before.
bool AlternatesFromTheTables(const std::string& name) {
  const std::string vowels = "aeiouy", consonants = "mnbvcxzlkjhgfdsptrwq";
  std::string lower = name;
  // std::tolower is defined only for values that fit an unsigned char (and EOF), hence the inner
  // cast.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool firstIsVowel = vowels.find(lower[0]) != std::string::npos;
  for (std::size_t i = 0; i < lower.size(); ++i) {
    const bool vowelHere = (i % 2 == 0) == firstIsVowel;
    if ((vowelHere ? vowels : consonants).find(lower[i]) == std::string::npos) return false;
  }
  return true;
}

TEST(GeneratePlanetNames, NamesHaveThreeOrFourAlternatingLetters) {
  TestGame t;
  GeneratePlanetNames(t.game);
  // No single name can show these, so they collect over all records: at least one name must begin
  // with a vowel and at least one must have four letters.
  bool sawVowelFirst = false, sawFour = false;
  for (const Planet& p : t.state->Planets) {
    // A wrong length ends the test here, because the checks below read the first letter.
    ASSERT_TRUE(p.Name.size() == 3 || p.Name.size() == 4) << p.Name;
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(p.Name[0]))) << p.Name;
    EXPECT_TRUE(std::all_of(p.Name.begin() + 1, p.Name.end(), [](char c) { return std::islower(c); }))
        << p.Name;
    EXPECT_TRUE(AlternatesFromTheTables(p.Name)) << p.Name;
    sawVowelFirst |= std::string("AEIOUY").find(p.Name[0]) != std::string::npos;
    sawFour |= p.Name.size() == 4;
  }
  EXPECT_TRUE(sawVowelFirst);
  EXPECT_TRUE(sawFour);
}

// Letters are picked by floor(R * n + 1) from 6 vowels and 20 consonants: 0.9 gives 6.4, so the
// sixth vowel, y, and 0.97 gives 20.4, so the last consonant, q. In each pair the vowel is drawn
// first, but the consonant goes first into the word.
TEST(GeneratePlanetNames, ScriptedDrawsGiveTheExpectedName) {
  // Pairs (vowel, consonant): (e, m) (a, n) (y, q) (o, b) (u, h); the word is "menaqybohu".
  // Then start 5, length 2 is too short and is drawn again: start 4, length 4 gives "aqyb".
  std::vector<double> draws = {0.2, 0.0, 0.0, 0.05, 0.9, 0.97, 0.5, 0.1, 0.7, 0.5, 0.7, 0.3, /* retry */ 0.55,
                               0.8};
  TestGame t(draws);
  GeneratePlanetNames(t.game);
  // Letters 4 to 7 of the word, counted from 1, with the first one in upper case. Records 0 and
  // 550 are the two ends of the array.
  EXPECT_EQ(t.state->Planets[0].Name, "Aqyb");
  EXPECT_EQ(t.state->Planets[550].Name, "Aqyb");
}

TEST(LoadForm, NewGameIsGeneratedAndShowsItsStatistics) {
  TestGame t;
  ApplyStartTable(*t.state, 1, 0);
  t.state->PlanetCount = 3;
  // These three values are left over from an earlier game, and LoadForm has to clear them.
  t.state->GameStarted = true;
  t.state->Result = GameResult::Lost;
  t.state->ReportCount = 5;
  LoadForm(t.game);
  EXPECT_FALSE(t.state->GameStarted || t.state->GameOver());
  EXPECT_EQ(t.state->ReportCount, 0);
  EXPECT_EQ(PlacedCellsInOrder(t.board).size(), 3u);
  EXPECT_EQ(t.board.calls.front(), "ClearBoards");
  EXPECT_EQ(t.board.calls[1], "BindBoardPictures");
  // The player has one planet with 30 ships and the Independents have the other two with 10 each,
  // hence forces 30 and 20. Calls after the first three are not compared.
  EXPECT_THAT(std::vector(t.view.calls.begin(), t.view.calls.begin() + 3),
              ElementsAre("PrepareWindow", "ShowTurnNumber 0",
                          "SideCounts active 1 planets 1 2 0 0 0 0 0 forces 30 20 0 0 0 0 0"));
}

// A loaded game takes another path through LoadForm: no planets are placed and no names made, the
// saved board is drawn as it is, and the fleets are shown where they stand without taking a step.
TEST(LoadForm, LoadedGameIsRedrawnAsSavedAndItsFleetsWaitForTheNextTurn) {
  TestGame t;
  GameState& s = *t.state;
  s.LoadedGame = true;
  s.ActiveSides = 2;
  s.TurnNumber = 12;
  s.Planets[40] = Planet{"Kemu", true, 7, 61, 361, 5, 8, 2, 24, false, false, false};
  testing::PutPlanet(s, 0, 0, Side::Player, 5);
  const int far = testing::PutPlanet(s, 5, 0, Side::Independents, 5);
  const int over = testing::PutPlanet(s, 3, 0, Side::Independents, 5);
  // As a file leaves them: routed, under way on row 0, not moved; one on column 1, one over a planet.
  auto underWay = [&](int slot, int stepX) -> ShipMove& {
    ShipMove& fleet = s.FleetsOf(Side::Player)[slot];
    fleet.Active = fleet.Routed = true;
    fleet.Ships = 7;
    for (int k = 0; k <= 5; ++k) fleet.PathX[k] = static_cast<std::int16_t>(CornerX(k));
    fleet.PathY[0] = static_cast<std::int16_t>(CornerY(0));
    // The path runs over columns 0 to 5 of row 0, so 5 is the index of its last entry.
    fleet.LastX = 5;
    // StepX is the entry of PathX to take next, so the fleet stands on the one before it: 2 means
    // column 1, and 4 means column 3, where a planet lies.
    fleet.StepX = static_cast<std::int16_t>(stepX);
    fleet.StepY = 1;
    fleet.EndX = s.Planets[far].X;
    fleet.EndY = s.Planets[far].Y;
    return fleet;
  };
  const ShipMove& fleet = underWay(3, 2);
  const ShipMove& overPlanet = underWay(7, 4);
  s.ShipsInFlight[0] = 14;

  LoadForm(t.game);

  EXPECT_EQ(s.Planets[40].Name, "Kemu");
  EXPECT_EQ(s.Planets[40].Owner, 2);
  // A name here would mean that the planet names had been generated again over the loaded ones.
  EXPECT_EQ(s.Planets[41].Name, "");
  // Nothing moved: the fleets took their step in the saved turn.
  EXPECT_EQ(fleet.StepX, 2);
  EXPECT_EQ(overPlanet.StepX, 4);
  EXPECT_TRUE(fleet.Moved);
  EXPECT_TRUE(overPlanet.Moved);
  // Both fleets mark their cell, but only the one in open space gets an icon; the one over a
  // planet leaves the planet's picture alone.
  EXPECT_TRUE(s.Planets[CellAt(1, 0)].FleetMark);
  EXPECT_TRUE(s.Planets[over].FleetMark);
  // Column 2 is where the first fleet goes next, so a mark here would mean it had been moved or
  // its index read one too far.
  EXPECT_FALSE(s.Planets[CellAt(2, 0)].FleetMark);
  EXPECT_THAT(t.board.calls, ElementsAre("ClearBoards", "BindBoardPictures", "DrawAllPlanets",
                                         "DrawFleetIcon " + std::to_string(CellAt(1, 0)), "CopyBoard"));
  EXPECT_THAT(std::vector(t.view.calls.begin(), t.view.calls.begin() + 2),
              ElementsAre("PrepareWindow", "ShowTurnNumber 12"));
  // The player's 19 is a planet with 5 ships plus the 14 in flight, and the 24 belongs to the
  // planet in record 40.
  EXPECT_THAT(t.view.CallsOf("SideCounts"),
              ElementsAre("SideCounts active 2 planets 1 2 1 0 0 0 0 forces 19 10 24 0 0 0 0"));
  EXPECT_FALSE(s.GameOver());
}

}  // namespace
}  // namespace quorvane
