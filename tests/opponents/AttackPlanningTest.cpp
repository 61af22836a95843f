#include "opponents/AttackPlanning.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "opponents/OpponentBoard.h"
#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using testing::Cell;
using testing::DrawFor;
using testing::PutPlanetOn;
using testing::TestGame;

int FleetsUnderWay(const GameState& s, Side side) {
  int n = 0;
  for (const ShipMove& fleet : s.FleetsOf(side)) n += fleet.Active;
  return n;
}

TEST(PlanOpponentAttacks, ACaptureNextToTheSourceSendsAgainLaterInThePass) {
  GameState* s = nullptr;
  TestGame t({
      DrawFor(51), 0.0, 0.5,  // source 50 draws 51; r = 0, n = floor(0.5 * 20 + 1) = 11; GO with 5
      0.5, 0.5,               // 5 against 3 is row 2: L = 2, C = 1
      DrawFor(52), 0.0, 0.0,  // source 51 draws the player's 52; n = 1; GO with floor(1 / 2) = 0
      0.5, 0.5, 0.5,          // 0 against 0 is row 4: u = 6 wins, L = C = 0
      0.9,                    // every later draw hits an empty cell
  });
  s = t.state.get();
  s->PlanetCount = 10;
  s->ActiveSides = 2;
  PutPlanetOn(*s, 50, Side::Opponent1, 20);
  PutPlanetOn(*s, 51, Side::Independents, 3);
  PutPlanetOn(*s, 52, Side::Player, 0, "Dom");
  PlanOpponentAttacks(t.game, Side::Opponent1);

  EXPECT_EQ(s->Planets[50].Ships, 15);
  EXPECT_EQ(s->Planets[51].Owner, OwnerCode(Side::Opponent1));
  EXPECT_EQ(s->Planets[51].Ships, 4);
  EXPECT_EQ(s->Planets[52].Owner, OwnerCode(Side::Opponent1));
  EXPECT_EQ(s->Planets[52].Ships, 0);
  EXPECT_EQ(s->Reports[0], (TurnReport{ReportKind::AttackLost, 52, 0, 0}));
  EXPECT_EQ(s->EventMarks[52].Kind, static_cast<int>(EventKind::BattleLost));
  EXPECT_EQ(s->FleetCount[0], 0);
  EXPECT_EQ(s->ShipsInFlight[1], 0);
  EXPECT_EQ(FleetsUnderWay(*s, Side::Opponent1), 0);
}

// A source with 20 ships in the corner and an independent target with 3 ships; the first amount
// is 11, which passes every variant's weak-garrison test but C's.
struct OffLineCase {
  Side side;
  int targetCell;
  bool orderActive;
  int turnsLeft;
  bool sends;
};

TEST(PlanOpponentAttacks, OffLineTargetsWaitForProductionThatIsDue) {
  const OffLineCase cases[] = {
      {Side::Opponent1, Cell(3, 3), false, 0, false},  // off-line, no order: aborts
      {Side::Opponent1, Cell(3, 3), true, 4, true},    // A accepts an order due within 4 turns
      {Side::Opponent2, Cell(3, 3), true, 4, false},   // B wants it within 3
      {Side::Opponent2, Cell(3, 3), true, 3, true},
      {Side::Opponent1, Cell(5, 0), false, 0, true},  // the same row is never off-line
      {Side::Opponent1, Cell(0, 6), false, 0, true},  // nor the same column
      {Side::Opponent3, Cell(3, 3), false, 0, true},  // C's test fails, and it has no send-all: no check
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(OwnerCode(c.side)) + " " + std::to_string(c.targetCell));
    TestGame t({DrawFor(c.targetCell), 0.0, 0.5, 0.5, 0.5, 0.5});
    GameState& s = *t.state;
    s.PlanetCount = 10;
    s.ActiveSides = 6;
    PutPlanetOn(s, Cell(0, 0), c.side, 20);
    PutPlanetOn(s, c.targetCell, Side::Independents, 3);
    s.OrdersOf(c.side)[Cell(0, 0)] =
        WorkOrder{5, 0, 0, static_cast<std::uint8_t>(c.turnsLeft), c.orderActive, 1};
    PlanOpponentAttacks(t.game, c.side);
    EXPECT_EQ(s.Planets[Cell(0, 0)].Ships, c.sends ? 15 : 20);
    EXPECT_EQ(FleetsUnderWay(s, c.side), c.sends ? 1 : 0);
  }
}

TEST(PlanOpponentAttacks, SendAllAdjustmentSendsTheWholeGarrison) {
  struct Case {
    Side side;
    int turnsLeft;  // held in the source's order record, running or not
    int sourceShipsAfter;
  };
  // n = floor(0 * 20 + 1) = 1 fails the weak test; the target holds 20 ships.
  const Case cases[] = {
      {Side::Opponent1, 2, 0},   // S >= T - 1 and production not far: all 20 go (then r = 0 <= 2: GO)
      {Side::Opponent1, 3, 20},  // production more than 2 turns away: abort
      {Side::Opponent3, 2, 20},  // C has no send-all against independents: 20 > 1, NEXT on every draw
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(OwnerCode(c.side));
    TestGame t({DrawFor(Cell(0, 1)), 0.0, 0.0, 0.0, 0.9, 0.9, 0.9});
    GameState& s = *t.state;
    s.PlanetCount = 3;
    s.ActiveSides = 6;
    PutPlanetOn(s, Cell(0, 0), c.side, 20);
    PutPlanetOn(s, Cell(0, 1), Side::Independents, 20);
    s.OrdersOf(c.side)[Cell(0, 0)].TurnsLeft = static_cast<std::uint8_t>(c.turnsLeft);
    PlanOpponentAttacks(t.game, c.side);
    EXPECT_EQ(s.Planets[Cell(0, 0)].Ships, c.sourceShipsAfter);
  }
}

TEST(PlanOpponentAttacks, HostileTargetsTakeTheirOwnRules) {
  struct Case {
    int targetShips;
    std::vector<double> draws;  // after the target draw: r, then the rule's own draw
    int sent;                   // -1: nothing sent
  };
  // Source 40 ships, variant A, target of opponent 2 in the next row.
  const Case cases[] = {
      {3, {0.9}, 10},   // r = 3: n = floor(40 / 2 + 1) = 21; floor(21 / 10) = 2 is not > 3; 21 / 2 = 10 >= 3
      {15, {0.9}, 17},  // floor(21 / 1.2) = 17 >= 15
      {20, {0.9, 0.4}, 21},  // T <= n: r = 4 sends n
      {20, {0.9, 0.5}, -1},  // r = 5 aborts
      {39, {0.9, 0.3}, 40},  // T > n, S >= T - 1: r = 3 sends everything
      {45, {0.9}, -1},       // T > n and S < T - 1: every draw is NEXT
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.targetShips);
    std::vector<double> draws = {DrawFor(Cell(0, 1))};
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    draws.insert(draws.end(), 20, 0.999);  // battle draws, then empty cells
    TestGame t(draws);
    GameState& s = *t.state;
    s.PlanetCount = 2;
    s.ActiveSides = 3;
    PutPlanetOn(s, Cell(0, 0), Side::Opponent1, 40);
    PutPlanetOn(s, Cell(0, 1), Side::Opponent2, c.targetShips);
    PlanOpponentAttacks(t.game, Side::Opponent1);
    EXPECT_EQ(s.Planets[Cell(0, 0)].Ships, c.sent < 0 ? 40 : 40 - c.sent);
  }
}

TEST(PlanOpponentAttacks, DrawsThatAllMissEndThePass) {
  // Source 1 draws only empty cells; source 2 would have a target but is never asked.
  TestGame t({DrawFor(400), DrawFor(401), DrawFor(402), DrawFor(Cell(0, 3))});
  GameState& s = *t.state;
  s.PlanetCount = 3;
  s.ActiveSides = 2;
  PutPlanetOn(s, Cell(0, 0), Side::Opponent1, 30);
  PutPlanetOn(s, Cell(0, 2), Side::Opponent1, 30);
  PutPlanetOn(s, Cell(0, 3), Side::Independents, 1);
  PlanOpponentAttacks(t.game, Side::Opponent1);
  EXPECT_EQ(static_cast<ScriptedRandom&>(*t.random).Drawn(), 3u);
  EXPECT_EQ(FleetsUnderWay(s, Side::Opponent1), 0);
}

TEST(PlanOpponentAttacks, APlanetWithoutShipsNeverSends) {
  TestGame t({DrawFor(Cell(0, 1)), 0.0, 0.0});
  GameState& s = *t.state;
  s.PlanetCount = 1;
  PutPlanetOn(s, Cell(0, 0), Side::Opponent2, 0);
  PutPlanetOn(s, Cell(0, 1), Side::Independents, 0);
  PlanOpponentAttacks(t.game, Side::Opponent2);
  EXPECT_EQ(FleetsUnderWay(s, Side::Opponent2), 0);
  EXPECT_EQ(static_cast<ScriptedRandom&>(*t.random).Drawn(), 3u);  // target, r, n: then ABORT
}

TEST(PlanOpponentAttacks, NoDrawsOnceThePlanetCountOfFleetsIsUnderWay) {
  TestGame t({0.5});
  GameState& s = *t.state;
  s.PlanetCount = 10;
  s.FleetCount[0] = 10;
  PutPlanetOn(s, Cell(0, 0), Side::Opponent1, 30);
  PlanOpponentAttacks(t.game, Side::Opponent1);
  EXPECT_EQ(static_cast<ScriptedRandom&>(*t.random).Drawn(), 0u);
}

TEST(DispatchOpponentFleet, TheNewFleetStepsAtOnceAndTheSourceShowsItsShips) {
  TestGame t;
  GameState& s = *t.state;
  PutPlanetOn(s, Cell(0, 0), Side::Opponent5, 30);
  PutPlanetOn(s, Cell(4, 0), Side::Player, 30);
  DispatchOpponentFleet(t.game, Side::Opponent5, Cell(0, 0), Cell(4, 0), 12);
  const ShipMove& fleet = s.FleetsOf(Side::Opponent5)[Cell(0, 0)];
  EXPECT_TRUE(fleet.Active && fleet.Routed && fleet.Moved);
  EXPECT_EQ(fleet.Cell, Cell(1, 0));
  EXPECT_EQ(fleet.Turns, 4);
  EXPECT_EQ(fleet.StartX, 1);
  EXPECT_EQ(s.Planets[Cell(0, 0)].Ships, 18);
  EXPECT_EQ(s.ShipsInFlight[5], 12);
  EXPECT_EQ(s.FleetCount[4], 1);
  EXPECT_THAT(t.board.calls, ::testing::ElementsAre("RedrawPlanet 6 1", "CopyBoard"));
}

}  // namespace
}  // namespace quorvane
