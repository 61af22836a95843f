/*
 * Drives the opponents' fleets from launch to arrival and checks what each arrival leaves behind.
 * Launch writes a routed fleet and raises the side's totals, NewTurn clears the Moved flags, and
 * StepOpponentFleets moves every waiting fleet one cell; a fleet whose path is used up reinforces
 * its own side's planet or fights for it. Battles take their scripted draws in a fixed order, u
 * where the row has one, then L, then C if won, so the draw lists depend on the order in which
 * fleets arrive. CancelProductionAt is also tested directly, since a capture must end the former
 * owner's order.
 */
#include "opponents/OpponentFleets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "opponents/OpponentBoard.h"
#include "rules/Battles.h"
#include "rules/Routes.h"
#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using testing::Cell;
using ::testing::ElementsAre;
using testing::PutPlanetOn;
using testing::TestGame;

// Puts a routed fleet of the side in slot i from one cell towards another, as a dispatch leaves it.
ShipMove& Launch(GameState& s, Side side, int i, int from, int to, int ships) {
  // The caller picks the slot, and fleets in lower slots are handled first, which matters when two
  // of them reach one planet in the same turn.
  ShipMove& fleet = s.FleetsOf(side)[i];
  fleet.Active = true;
  fleet.Ships = static_cast<std::uint8_t>(ships);
  SetFleetRoute(fleet, CornerX(ColumnOfCell(from)), CornerY(RowOfCell(from)), CornerX(ColumnOfCell(to)),
                CornerY(RowOfCell(to)));
  // An arrival takes the fleet out of both totals again, so they must be raised here or the checks
  // for 0 afterwards would mean nothing. FleetCount has entries for opponents only, the first
  // being owner code 2, so this helper cannot launch a fleet of the player.
  s.ShipsInFlight[MovingSideIndex(side)] =
      static_cast<std::int16_t>(s.ShipsInFlight[MovingSideIndex(side)] + ships);
  ++s.FleetCount[OwnerCode(side) - 2];
  return fleet;
}

// Stepping sets Moved and skips fleets that have it set. Without this call between two steps, the
// second would leave the fleets where they are.
void NewTurn(GameState& s, Side side) {
  for (ShipMove& fleet : s.FleetsOf(side))
    if (fleet.Active) fleet.Moved = false;
}

TEST(StepOpponentFleets, WalksTheRowThenTheColumnAndArrivesOnTheLastStep) {
  TestGame t;
  GameState& s = *t.state;
  const int target = Cell(3, 2);
  PutPlanetOn(s, Cell(0, 0), Side::Opponent1, 10);
  PutPlanetOn(s, target, Side::Opponent1, 10);
  ShipMove& fleet = Launch(s, Side::Opponent1, 1, Cell(0, 0), target, 7);
  std::vector<int> cells;
  // Three columns and two rows make five steps: four enter a cell and the fifth arrives, so the
  // bound of 5 is just enough. The cell is noted only while the fleet is still active.
  for (int turn = 0; turn < 5 && fleet.Active; ++turn) {
    NewTurn(s, Side::Opponent1);
    StepOpponentFleets(t.game, Side::Opponent1);
    if (fleet.Active) cells.push_back(fleet.Cell);
  }
  EXPECT_THAT(cells, ElementsAre(Cell(1, 0), Cell(2, 0), Cell(3, 0), Cell(3, 1)));
  EXPECT_FALSE(fleet.Active);
  EXPECT_EQ(s.Planets[target].Ships, 17);  // reinforced: no battle, nothing drawn at random
  EXPECT_EQ(s.FleetCount[0], 0);
  EXPECT_EQ(s.ShipsInFlight[1], 0);
  EXPECT_TRUE(t.board.calls.size() >= 2);
  EXPECT_EQ(t.board.calls.back(), "CopyBoard");
}

TEST(StepOpponentFleets, EachFleetStepsOncePerTurn) {
  TestGame t;
  GameState& s = *t.state;
  ShipMove& fleet = Launch(s, Side::Opponent2, 4, Cell(0, 0), Cell(5, 0), 3);
  StepOpponentFleets(t.game, Side::Opponent2);
  // No NewTurn comes in between, so the second call must change nothing: StepX starts at 1 and
  // stands at 2 after a single step.
  StepOpponentFleets(t.game, Side::Opponent2);
  EXPECT_EQ(fleet.Cell, Cell(1, 0));
  EXPECT_EQ(fleet.StepX, 2);
}

TEST(ResolveOpponentArrival, ReinforcementIsCappedAt99) {
  TestGame t;
  GameState& s = *t.state;
  PutPlanetOn(s, Cell(4, 4), Side::Opponent3, 50);
  Launch(s, Side::Opponent3, 0, Cell(4, 3), Cell(4, 4), 60);
  // The fleet starts next to its target, so the first step already arrives: 50 + 60 = 110 is cut
  // to 99.
  StepOpponentFleets(t.game, Side::Opponent3);
  EXPECT_EQ(s.Planets[Cell(4, 4)].Ships, 99);
  EXPECT_THAT(t.board.calls,
              ElementsAre("RedrawPlanetKeepingEvent 4 " + std::to_string(Cell(4, 4)), "CopyBoard"));
}

TEST(ResolveOpponentArrival, AttacksOnThePlayerAreReportedAndTheFirstMarkStays) {
  // First fleet: 1 against 50 is row 6, u = 1 loses, L = 0. Second: 99 against 50 is row 2, L = 49, C = 25.
  TestGame t({0.0, 0.0, 0.5, 0.5});
  GameState& s = *t.state;
  const int home = Cell(6, 6);
  PutPlanetOn(s, home, Side::Player, 50, "Kemu");
  // Slot 2 arrives before slot 3 and uses the first two draws. With L = 0 the garrison is still 50
  // when the second fleet attacks.
  Launch(s, Side::Opponent1, 2, Cell(6, 5), home, 1);
  Launch(s, Side::Opponent1, 3, Cell(6, 7), home, 99);
  StepOpponentFleets(t.game, Side::Opponent1);

  EXPECT_EQ(s.ReportCount, 2);
  const auto at = static_cast<std::int16_t>(home);
  // For an attack that was held, the last field is the size of the beaten fleet, here 1, and not a
  // number of captured ships.
  EXPECT_EQ(s.Reports[0], (TurnReport{ReportKind::AttackHeld, at, 0, 1}));
  EXPECT_EQ(s.Reports[1], (TurnReport{ReportKind::AttackLost, at, 49, 25}));
  // The mark is seen from the player's side, so holding the planet counts as a battle won. It
  // stays even though the second fleet then takes the planet.
  EXPECT_EQ(s.EventMarks[home].Kind, static_cast<int>(EventKind::BattleWon));
  EXPECT_EQ(s.Planets[home].Owner, OwnerCode(Side::Opponent1));
  // The attackers left and the captured ships together: 99 - 49 + 25 = 75.
  EXPECT_EQ(s.Planets[home].Ships, 75);
  EXPECT_THAT(t.view.CallsOf("Report"), ElementsAre(testing::RecordingView::ReportCall(s.Reports[0]),
                                                    testing::RecordingView::ReportCall(s.Reports[1])));
  // The first battle sets the mark and draws its icon. The second finds the mark in use, so it
  // draws no new icon and redraws the planet in the way that keeps the old one.
  EXPECT_THAT(t.board.calls,
              ElementsAre("DrawEventIcon " + std::to_string(home), "RedrawPlanet 0 " + std::to_string(home),
                          "CopyBoard", "RedrawPlanetKeepingEvent 2 " + std::to_string(home), "CopyBoard"));
}

TEST(ResolveOpponentArrival, AFullReportStillUpdatesPanelAndMark) {
  TestGame t({0.0, 0.0});
  GameState& s = *t.state;
  // Ninety-nine lines fill the report. The next one is dropped, and the filler in the last line
  // must survive.
  for (int i = 0; i < 99; ++i) s.AddReport(testing::kFillerReport);
  const int home = Cell(1, 1);
  PutPlanetOn(s, home, Side::Player, 50);
  Launch(s, Side::Opponent2, 0, Cell(1, 0), home, 1);
  StepOpponentFleets(t.game, Side::Opponent2);
  EXPECT_EQ(s.ReportCount, 99);
  EXPECT_EQ(s.Reports[98], testing::kFillerReport);
  EXPECT_TRUE(s.EventMarks[home].Used);
  EXPECT_THAT(t.view.CallsOf("Report"),
              ElementsAre("Report AttackHeld cell " + std::to_string(home) + " losses 0 captured 1"));
}

TEST(ResolveOpponentArrival, AFleetOfNoShipsFightsAnEmptyGarrison) {
  // 0 against 0 is row 4: u = 6 wins; L and C are drawn from nothing and are 0.
  TestGame t({0.5});
  GameState& s = *t.state;
  const int target = Cell(9, 9);
  PutPlanetOn(s, target, Side::Independents, 0);
  Launch(s, Side::Opponent4, 7, Cell(9, 8), target, 0);
  StepOpponentFleets(t.game, Side::Opponent4);
  EXPECT_EQ(s.Planets[target].Owner, OwnerCode(Side::Opponent4));
  EXPECT_EQ(s.Planets[target].Ships, 0);
  EXPECT_EQ(s.ReportCount, 0);  // battles between computer sides are silent
}

TEST(ResolveOpponentArrival, ACaptureCancelsTheFormerOwnersOrder) {
  TestGame t({0.5});  // 99 against 10 is row 3: u = 51 wins, L = 49, C = 5
  GameState& s = *t.state;
  const int target = Cell(12, 3);
  PutPlanetOn(s, target, Side::Opponent4, 10);
  s.OrdersOf(Side::Opponent4)[target] = WorkOrder{9, 0, 0, 4, true, static_cast<std::int16_t>(target)};
  s.ProductionCount[OwnerCode(Side::Opponent4)] = 3;
  Launch(s, Side::Opponent2, 0, Cell(12, 2), target, 99);
  StepOpponentFleets(t.game, Side::Opponent2);
  EXPECT_EQ(s.Planets[target].Owner, OwnerCode(Side::Opponent2));
  // 99 - 49 + 5 = 55.
  EXPECT_EQ(s.Planets[target].Ships, 55);
  const WorkOrder& order = s.OrdersOf(Side::Opponent4)[target];
  EXPECT_FALSE(order.Active);
  EXPECT_EQ(order.TurnsLeft, 4);  // kept: planning reads it
  EXPECT_EQ(order.Amount, 9);
  // Only the order on the captured planet ends, so the count drops by one, from 3 to 2.
  EXPECT_EQ(s.ProductionCount[OwnerCode(Side::Opponent4)], 2);
}

TEST(CancelProductionAt, ThePlayersOrderAlsoClearsProducing) {
  auto s = std::make_unique<GameState>();
  const int cell = Cell(2, 2);
  PutPlanetOn(*s, cell, Side::Player, 5).Producing = true;
  s->OrdersOf(Side::Player)[cell] = WorkOrder{4, 0, 0, 2, true, static_cast<std::int16_t>(cell)};
  s->ProductionCount[0] = 0;  // out of step, as a file may be: stays at 0
  CancelProductionAt(*s, 0, cell);
  EXPECT_FALSE(s->OrdersOf(Side::Player)[cell].Active);
  EXPECT_FALSE(s->Planets[cell].Producing);
  EXPECT_EQ(s->ProductionCount[0], 0);
  CancelProductionAt(*s, 9, cell);  // no such side: nothing happens
}

TEST(StepOpponentFleets, FleetsFromAFileWithStepsOffTheirPathStayInBounds) {
  TestGame t({0.3});
  GameState& s = *t.state;
  PutPlanetOn(s, Cell(0, 0), Side::Player, 5);
  // Each row is StepX, LastX, StepY, LastY. The values lie before the start of a path, past its
  // end or at odds with each other, so using them unchecked as indexes would read outside the path
  // arrays.
  const std::array<std::array<int, 4>, 4> fields = {
      {{-5, 900, 1, 3}, {1, -3, 700, 2}, {30000, 2, -30000, 1}, {2, 1, 5, -7}}};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    ShipMove& fleet = s.FleetsOf(Side::Opponent5)[i];
    fleet.Active = true;
    fleet.Routed = true;
    fleet.Ships = 40;
    fleet.StepX = static_cast<std::int16_t>(fields[i][0]);
    fleet.LastX = static_cast<std::int16_t>(fields[i][1]);
    fleet.StepY = static_cast<std::int16_t>(fields[i][2]);
    fleet.LastY = static_cast<std::int16_t>(fields[i][3]);
    // Every column position is far off the board, so turning it into a cell must give a valid slot
    // too. The end at 1, 1 is the player's planet on the first cell, where these fleets can still
    // arrive.
    fleet.PathX.fill(-20000);
    fleet.EndX = 1;
    fleet.EndY = 1;
  }
  s.FleetsOf(Side::Opponent5)[3].EndX = 5000;  // arrives on no board cell
  for (int turn = 0; turn < 50; ++turn) {
    NewTurn(s, Side::Opponent5);
    StepOpponentFleets(t.game, Side::Opponent5);
  }
  // Cell is used as an index into the planets, so it must stay a valid slot even after 50 turns of
  // broken routes.
  for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_TRUE(IsSlot(s.FleetsOf(Side::Opponent5)[i].Cell));
}

}  // namespace
}  // namespace quorvane
