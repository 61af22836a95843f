/*
 * Checks the English wording, placing and style of the texts shown on panels, in lines and for
 * board cells. Most tests put planets, orders or fleets into the fixture's GameState, or fill in a
 * plain report or count, and ask a text function for its result. Lines then turns each panel text
 * into one string, such as "1,27 Detail Ships: 8" for left, top, style and words, so one
 * comparison covers all four. The fixture holds the translation and the state, and GoogleTest
 * builds a new fixture for each test, so nothing put on the board in one test reaches the next.
 */
#include <gmock/gmock.h>

#include <QStringList>
#include <memory>

#include "support/EnglishTranslation.h"
#include "support/PanelTextLines.h"
#include "support/RecordingViews.h"
#include "texts/BoardLetters.h"
#include "texts/CellDescription.h"
#include "texts/EventTexts.h"
#include "texts/InfoPanelTexts.h"
#include "texts/StatisticsTexts.h"

namespace quorvane {
namespace {

using testing::Lines;
using testing::PutPlanet;

// The texts with the built English translation installed.
class EnglishTexts : public ::testing::Test {
 protected:
  // A fatal failure in SetUp skips the test body, so a translation that did not load is reported
  // once here and not as a long list of Russian texts that differ.
  void SetUp() override { ASSERT_TRUE(english_.Loaded()); }
  GameState& State() { return *state_; }

 private:
  // Built with the fixture, before SetUp and the test body run, and kept until the test is over.
  testing::EnglishTranslation english_;
  std::unique_ptr<GameState> state_ = std::make_unique<GameState>();
};

// The planet's name has a blank at each end, and both the panels and the lines keep them, as in "[
// Kemu ]".
TEST_F(EnglishTexts, ReportPanelsAndLines) {
  const auto cell = static_cast<std::int16_t>(PutPlanet(State(), 3, 3, Side::Player, 10, " Kemu "));
  struct Case {
    // In the battle reports the first number after the cell is the losses and the second the
    // captured ships. The panel shows them the other way round: {BattleWon, cell, 6, 3} reads
    // "Captured: 3" and then "Losses: 6", while the line names the losses first.
    TurnReport report;
    std::vector<std::string> panel;
    std::string line;
  };
  // The two numbers differ in each battle, so a swap would show. ShipsBuilt comes twice because
  // the English line has a singular and a plural: 1 gives "1 new ship", and 21 gives "21 new
  // ships" although it ends in 1.
  const Case cases[] = {
      {{ReportKind::BattleWon, cell, 6, 3},
       {"35,1 Title Combat", "1,13 Detail Battle won", "1,25 Detail Captured: 3", "1,37 Detail Losses: 6"},
       "Your ships fought at planet [ Kemu ] and won: 6 lost, 3 captured"},
      {{ReportKind::BattleLost, cell, 7, 10},
       {"35,1 Title Combat", "1,13 Detail Battle lost", "1,25 Detail Captured: 10", "1,37 Detail Losses: 7"},
       "Your ships fought at planet [ Kemu ] and were beaten: 7 lost, 10 captured"},
      {{ReportKind::AttackHeld, cell, 0, 1},
       {"28,1 Title Under attack", "1,13 Detail Battle won", "1,25 EndOfGame Planet: [ Kemu ]",
        "1,37 Detail Captured: 1", "1,49 Detail Losses: 0"},
       "Your planet [ Kemu ] was attacked. Your forces held: 0 lost, 1 captured"},
      {{ReportKind::AttackLost, cell, 49, 25},
       {"28,1 Title Under attack", "1,13 Detail Battle lost", "1,25 EndOfGame Planet: [ Kemu ]",
        "1,37 Detail Captured: 25", "1,49 Detail Losses: 49"},
       "Your planet [ Kemu ] was attacked. Your forces were routed: 49 lost, 25 captured"},
      {{.kind = ReportKind::ShipsBuilt, .cell = cell, .ships = 1},
       {"7,1 Title Ships built", "1,15 Detail Planet: [ Kemu ]", "1,27 Detail Ships: 1"},
       "1 new ship completed at planet [ Kemu ]"},
      {{.kind = ReportKind::ShipsBuilt, .cell = cell, .ships = 21},
       {"7,1 Title Ships built", "1,15 Detail Planet: [ Kemu ]", "1,27 Detail Ships: 21"},
       "21 new ships completed at planet [ Kemu ]"},
  };
  for (const Case& c : cases) {
    // The lines all differ, so the trace tells which case failed.
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Lines(ReportPanelTexts(State(), c.report)), c.panel);
    // ReportLine gives a single text, so it is wrapped in a list for Lines. It carries no place of
    // its own on a panel, hence the "0,0 Detail" before the words.
    EXPECT_EQ(Lines({ReportLine(State(), c.report)}), std::vector{"0,0 Detail " + c.line});
  }
}

TEST_F(EnglishTexts, RefusalsPhasesAndResults) {
  // Refusals and results are already lists of texts, and a refusal may take two rows. PhaseText
  // gives one text, hence the extra braces. Its second argument is the opponent's number, so 5
  // reads "Opponent 5's turn", and the other phases here pass 0.
  const std::pair<PanelTexts, std::vector<std::string>> cases[] = {
      {RefusalTexts(Refusal::TooManyOrders),
       {"0,0 Title You cannot build ships on more than", "0,13 Title 99 planets at the same time"}},
      {RefusalTexts(Refusal::AlreadyProducing), {"0,0 Title This planet is already building ships"}},
      {RefusalTexts(Refusal::GarrisonFull), {"0,0 Title A planet cannot hold more than 99 ships"}},
      {RefusalTexts(Refusal::SlotActive), {"0,1 Title This planet already has a production order"}},
      {{PhaseText(TurnPhase::Player, 0)}, {"11,0 Detail Our turn..."}},
      {{PhaseText(TurnPhase::Independents, 0)}, {"7,0 Detail Independents' turn"}},
      {{PhaseText(TurnPhase::Opponent, 5)}, {"9,0 Detail Opponent 5's turn"}},
      {{PhaseText(TurnPhase::Statistics, 0)}, {"9,0 Detail Counting forces"}},
      {ResultTexts(GameResult::Lost), {"19,0 EndOfGame You have lost"}},
      {ResultTexts(GameResult::Won), {"21,0 EndOfGame You have won"}},
  };
  for (const auto& [texts, expected] : cases) EXPECT_EQ(Lines(texts), expected);
}

TEST_F(EnglishTexts, OrderPanel) {
  // The name starts with a blank, which the order panel drops: it shows "[Kemu]", where the
  // reports keep the blanks.
  const int cell = PutPlanet(State(), 4, 3, Side::Independents, 10, " Kemu");
  // The two numbers after the cell are the ships and the turns. For production the turns read as
  // build time, for a move as travel time, and the cell's label changes from "Planet:" to "To:".
  EXPECT_THAT(Lines(OrderPanelTexts(State(), {OrderKind::Production, cell, 1, 7})),
              ::testing::ElementsAre("20,0 Title Production", "1,12 Detail Planet: [Kemu]",
                                     "1,24 Detail Ships: 1", "1,36 Detail Build time: 7"));
  EXPECT_THAT(Lines(OrderPanelTexts(State(), {OrderKind::Move, cell, 17, 4})),
              ::testing::ElementsAre("20,0 Title Movement", "1,12 Detail To: [Kemu]", "1,24 Detail Ships: 17",
                                     "1,36 Detail Travel time: 4"));
}

TEST_F(EnglishTexts, PlanetProductionAndFleetPanels) {
  // Each side's planet panel: the owner line differs, the title is centred by the English text.
  const std::pair<Side, std::string> owners[] = {{Side::Player, "Owner: You"},
                                                 {Side::Independents, "Owner: Independent"},
                                                 {OpponentSide(1), "Owner: Opponent 1"},
                                                 {OpponentSide(5), "Owner: Opponent 5"}};
  // The same cell is filled again for each owner. The title's left agrees with (1000 - 52 x 12) /
  // 15 = 25.0667, where 12 is the length of "Planet: " and "Kemu" without the brackets.
  for (const auto& [side, owner] : owners) {
    const int cell = PutPlanet(State(), 1, 1, side, 42, "Kemu");
    EXPECT_THAT(Lines(PlanetInfo(State(), cell)),
                ::testing::ElementsAre("25.0667,1 Title Planet: [Kemu]", "1,15 Detail " + owner,
                                       "1,27 Detail Ships: 42", "1,39 Detail Development: 5",
                                       "1,51 Detail Resources: 5"));
  }

  const int home = PutPlanet(State(), 2, 2, Side::Player, 10, "Kemu");
  State().Planets[home].Producing = true;
  // Orders are kept per side and indexed by the planet's cell. The reference writes straight into
  // the state that ProductionInfo reads below.
  WorkOrder& order = State().OrdersOf(Side::Player)[home];
  order = {.Amount = 12, .TurnsLeft = 3, .Active = true, .Cell = static_cast<std::int16_t>(home)};
  EXPECT_THAT(Lines(ProductionInfo(State(), home)),
              ::testing::ElementsAre("19,1 Title Production", "1,15 Detail Turns left: 3",
                                     "1,27 Detail Ships: 12", "1,39 Detail Planet: [Kemu]"));

  // Fleets on a cell of the player's and on an opponent's, one turn and several turns from the target.
  const int target = PutPlanet(State(), 6, 2, Side::Independents, 10, "Tor");
  struct Fleet {
    Side owner;
    int turnsLeft;
    std::vector<std::string> panel;
  };
  // The owner here is that of the cell the fleet is over. The status line follows it, not the
  // fleet's side: both fleets are the player's, yet the second panel reads "Opponent 3".
  const Fleet fleets[] = {
      {Side::Player,
       1,
       {"32,1 Title Fleets", "1,15 Detail Status: Yours", "1,27 Detail Ships: 8", "1,39 Detail To: [Tor]",
        "1,51 Detail Turns left: 1"}},
      {OpponentSide(3),
       4,
       {"32,1 Title Fleets", "1,15 Detail Status: Opponent 3", "1,27 Detail Ships: 8",
        "1,39 Detail To: [Tor]", "1,51 Detail Turns left: 4"}},
  };
  for (const Fleet& f : fleets) {
    // The planet under the fleet has no ships, so the 8 on the panel can only be the fleet's.
    const int cell = PutPlanet(State(), 4, 2, f.owner, 0, "Ovo");
    State().Planets[cell].FleetMark = true;
    ShipMove& fleet = State().FleetsOf(Side::Player)[1];
    // Both rounds use slot 1 of the player's fleets, so what the round before left there is
    // cleared first.
    fleet = {};
    fleet.Active = true;
    fleet.Cell = static_cast<std::int16_t>(cell);
    fleet.Ships = 8;
    // The fleet knows its target only by these coordinates, from which the panel has to find the
    // planet's name, "Tor".
    fleet.EndX = State().Planets[target].X;
    fleet.EndY = State().Planets[target].Y;
    // The panel shows one turn more than the fleet stores: 0 reads "Turns left: 1" and 3 reads
    // "Turns left: 4".
    fleet.Turns = static_cast<std::uint8_t>(f.turnsLeft - 1);
    EXPECT_EQ(Lines(FleetInfo(State(), cell)), f.panel);
  }

  // The left edge moves with the length of the text: "Turn: 12" has 8 characters, and (900 - 52 x
  // 8) / 15 = 32.2667.
  EXPECT_EQ(Lines({TurnNumberText(12)}), std::vector<std::string>{"32.2667,0 Title Turn: 12"});
  EXPECT_EQ(Lines({ReportCounterText(1, 3)}), std::vector<std::string>{"17.3333,1 Title 1 of 3"});
}

TEST_F(EnglishTexts, Statistics) {
  SideCounts counts;
  // Both lists are indexed by owner: the player, the independents, then opponents 1 to 5. The
  // forces all differ, so a row that reads the wrong entry is noticed.
  counts.planets = {1, 2, 1, 1, 1, 1, 1};
  counts.forces = {11, 25, 32, 43, 54, 65, 76};
  // Two active sides are the player and opponent 1. The independents are not counted among them
  // but have a row, which makes three rows in each half. Rows are 12 apart, and the forces repeat
  // the planets' rows 96 lower, as 25 and 121.
  EXPECT_EQ(Lines(StatisticsTexts(counts, GameStatisticsRows(2))),
            (std::vector<std::string>{
                "25,1 Detail Statistics", "32,13 Title Planets:", "35,109 Title Forces:",
                "1,25 Detail You: 1", "1,37 Detail Independents: 2", "1,49 Detail Opponent 1: 1",
                "1,121 Detail You: 11", "1,133 Detail Independents: 25", "1,145 Detail Opponent 1: 32"}));
  EXPECT_EQ(SideName(OpponentSide(5)), "Opponent 5");
}

TEST_F(EnglishTexts, CellDescriptions) {
  // Columns and rows are told from one, so (24, 21) reads "column 25, row 22". The blanks around "
  // Kemu " are dropped here, 1 takes "ship" and 0 takes "ships". The last cell gets no planet and
  // has only its place to tell.
  const std::pair<int, std::string> cells[] = {
      {PutPlanet(State(), 0, 0, Side::Player, 1, " Kemu "), "Kemu — your planet, 1 ship; column 1, row 1"},
      {PutPlanet(State(), 1, 0, Side::Independents, 12, "Tor"),
       "Tor — independent planet, 12 ships; column 2, row 1"},
      {PutPlanet(State(), 24, 21, OpponentSide(4), 0, "Ovo"),
       "Ovo — opponent 4's planet, 0 ships; column 25, row 22"},
      {CellAt(3, 5), "Empty cell; column 4, row 6"},
  };
  for (const auto& [cell, words] : cells) EXPECT_EQ(CellDescription(State(), cell).toStdString(), words);
}

TEST_F(EnglishTexts, BoardLetters) {
  QStringList letters;
  // Runs one step past both ends of the owner codes, 0 to 6. The codes -1 and 7 belong to no side
  // and give an empty letter.
  for (int owner = -1; owner <= kSideCount; ++owner) letters << BoardLetter(owner);
  EXPECT_EQ(letters, QStringList({"", "Y", "I", "O1", "O2", "O3", "O4", "O5", ""}));
}

}  // namespace
}  // namespace quorvane
