/*
 * Checks how a computer side places work orders and how those orders turn into ships.
 * PlaceComputerOrders draws random cells and fills the side's order record for a suitable planet;
 * AdvanceComputerOrders then lowers TurnsLeft or, once it is 0, adds the amount to the garrison
 * and frees the record. ProductionCount, indexed by owner code, must follow the Active flags, so
 * several tests compare the two. Scripted draws fix the cell and the amount, and the recorded
 * board calls show what was redrawn.
 */
#include "opponents/ComputerProduction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using testing::TestGame;

// Both ends of the range are included. Development 5 and Resources 8 are the 5 and the 8 in the
// worked terms of the first test, so changing them changes every expected TurnsLeft there.
void GiveCells(GameState& s, int first, int last, Side side, int ships = 0) {
  for (int cell = first; cell <= last; ++cell) {
    Planet& p = s.Planets[cell];
    p.Present = true;
    p.Owner = static_cast<std::uint8_t>(OwnerCode(side));
    p.Ships = static_cast<std::int16_t>(ships);
    p.Development = 5;
    p.Resources = 8;
  }
}

// Counts from the records themselves, each true Active adding 1, so that it can be held against
// the separately kept ProductionCount.
int RunningOrders(const GameState& s, Side side) {
  int n = 0;
  for (const WorkOrder& o : s.OrdersOf(side)) n += o.Active;
  return n;
}

TEST(PlaceComputerOrders, OrderTermsFollowEachSidesFormula) {
  struct Case {
    Side side;
    int difficulty, planets, amount, turnsLeft;
  };
  // R = 0.5 throughout: cell 276, then the amount; later draws hit the same cell and are used up.
  const Case cases[] = {
      {Side::Independents, 2, 30, 7, 15},  // 7/5 + |15-5-2| + (15-8-2) + 30/20 = 15.9
      {Side::Opponent1, 1, 10, 24, 16},    // 24/5 + |13-5-1| + (13-8-1) + 10/30 = 16.13
      {Side::Opponent3, 3, 200, 16, 11},   // 16/7 + |13-5-3| + (13-8-3) + 200/90 = 11.51
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(OwnerCode(c.side));
    TestGame t({0.5});
    GameState& s = *t.state;
    s.Difficulty = static_cast<std::uint8_t>(c.difficulty);
    s.PlanetCount = static_cast<std::int16_t>(c.planets);
    s.ActiveSides = 6;
    GiveCells(s, 276, 276, c.side);
    // Column 12, row 11 has its corner at 361, 331. The Y of 31 differs on purpose of the check
    // below: the order must carry the planet's stored coordinates, not ones worked out from the
    // cell number.
    s.Planets[276].X = 361;
    s.Planets[276].Y = 31;
    PlaceComputerOrders(t.game, c.side);
    const WorkOrder& o = s.OrdersOf(c.side)[276];
    EXPECT_TRUE(o.Active);
    EXPECT_EQ(o.Amount, c.amount);
    EXPECT_EQ(o.Cell, 276);
    EXPECT_EQ(o.X, 361);
    EXPECT_EQ(o.Y, 31);
    EXPECT_EQ(s.ProductionCount[OwnerCode(c.side)], 1);
    EXPECT_EQ(RunningOrders(s, c.side), 1);
    EXPECT_TRUE(t.board.calls.empty());  // placing draws nothing
    // The sum is cut, not rounded: 15.9 gives 15 and 11.51 gives 11.
    EXPECT_EQ(o.TurnsLeft, c.turnsLeft);
  }
}

TEST(PlaceComputerOrders, IndependentsStopAtTheirLimit) {
  // P = 200 at difficulty 1: nothing placed above floor(200 / 3) = 66, so at most 68 run.
  TestGame t;
  GameState& s = *t.state;
  s.Difficulty = 1;
  s.PlanetCount = 200;
  GiveCells(s, 1, 550, Side::Independents);
  PlaceComputerOrders(t.game, Side::Independents);
  EXPECT_EQ(s.ProductionCount[1], 68);
  EXPECT_EQ(RunningOrders(s, Side::Independents), 68);
  // The second call starts with the count already past the limit, so it must add nothing although
  // hundreds of planets are still without an order.
  PlaceComputerOrders(t.game, Side::Independents);
  EXPECT_EQ(s.ProductionCount[1], 68);
}

TEST(PlaceComputerOrders, IndependentsAtHardAreLimitedByTheirPlanets) {
  TestGame t;
  GameState& s = *t.state;
  s.Difficulty = 3;
  s.PlanetCount = 200;
  GiveCells(s, 100, 129, Side::Independents);
  // Only 30 of the 550 cells qualify and cells are drawn at random, so one call can miss some of
  // them. Sixty calls give each planet ample chance; after that the count rests at 30, because a
  // planet with a running order is not chosen again.
  for (int turn = 0; turn < 60; ++turn) PlaceComputerOrders(t.game, Side::Independents);
  EXPECT_EQ(s.ProductionCount[1], 30);
  EXPECT_EQ(RunningOrders(s, Side::Independents), 30);
}

TEST(PlaceComputerOrders, AnOpponentNeverRunsMoreThanPOrders) {
  TestGame t;
  GameState& s = *t.state;
  s.Difficulty = 3;
  s.PlanetCount = 10;
  s.ActiveSides = 2;
  GiveCells(s, 1, 550, Side::Opponent1);
  // The side owns all 550 cells, so suitable planets never run out and only the limit of P = 10
  // can hold the count down over the repeated calls.
  for (int turn = 0; turn < 5; ++turn) PlaceComputerOrders(t.game, Side::Opponent1);
  EXPECT_EQ(s.ProductionCount[2], 10);
  EXPECT_EQ(RunningOrders(s, Side::Opponent1), 10);
}

TEST(PlaceComputerOrders, OnlyOwnPlanetsBelow99ShipsWithoutAnOrderAreChosen) {
  TestGame t({0.5});  // every draw is cell 276
  GameState& s = *t.state;
  // At difficulty 1 the limit is floor(10 / 3) = 3. The count is 0 or 1 in these cases, so it is
  // the planet that gets refused and not the number of orders.
  s.Difficulty = 1;
  s.PlanetCount = 10;
  struct Case {
    Side owner;
    int ships;
    bool present, ordered;
  };
  // Each case breaks one condition and meets the others: a full garrison, another owner, no planet
  // on the cell, and an order that already runs.
  const Case unsuitable[] = {{Side::Independents, 99, true, false},
                             {Side::Player, 0, true, false},
                             {Side::Independents, 0, false, false},
                             {Side::Independents, 0, true, true}};
  for (const auto& c : unsuitable) {
    GiveCells(s, 276, 276, c.owner, c.ships);
    s.Planets[276].Present = c.present;
    // The record starts with amount 3 and 4 turns left. An unchanged 3 afterwards shows that the
    // refused cell's record was not written.
    s.OrdersOf(Side::Independents)[276] = WorkOrder{3, 0, 0, 4, c.ordered, 276};
    s.ProductionCount[1] = c.ordered ? 1 : 0;
    PlaceComputerOrders(t.game, Side::Independents);
    EXPECT_EQ(s.ProductionCount[1], c.ordered ? 1 : 0);
    EXPECT_EQ(s.OrdersOf(Side::Independents)[276].Amount, 3);
  }
}

TEST(PlaceComputerOrders, DifficultyFromAFileOutsideItsRangeUsesTheNearestLevel) {
  for (int difficulty : {0, 9}) {
    SCOPED_TRACE(difficulty);
    TestGame t({0.5});
    GameState& s = *t.state;
    s.Difficulty = static_cast<std::uint8_t>(difficulty);
    s.PlanetCount = 10;
    GiveCells(s, 276, 276, Side::Opponent2);
    PlaceComputerOrders(t.game, Side::Opponent2);
    // Difficulty 0 counts as 1 and 9 as 3. The amounts are then 11 + 12 + 1 = 24 and 11 + 4 + 1 =
    // 16, the same as for the opponents in the first test.
    const int level = difficulty == 0 ? 1 : 3;
    EXPECT_EQ(s.OrdersOf(Side::Opponent2)[276].Amount, 11 + 4 * (4 - level) + 1);
  }
}

TEST(PlaceComputerOrders, APlanetCountFromAFileAboveTheBoardCountsAs550) {
  TestGame t({0.5});  // cell 276, which holds no planet
  t.state->PlanetCount = 30000;
  t.state->Difficulty = 3;
  PlaceComputerOrders(t.game, Side::Opponent1);
  // The draws are counted because their number grows with the planet count: 550 * 3 + 1 = 1651
  // here, where an unbounded 30000 would give about 90000.
  EXPECT_EQ(static_cast<ScriptedRandom&>(*t.random).Drawn(), 550u * 3 + 1);
}

TEST(AdvanceComputerOrders, CountsDownThenCompletesCappedAt99) {
  TestGame t;
  GameState& s = *t.state;
  GiveCells(s, 40, 41, Side::Opponent4, 95);
  auto& orders = s.OrdersOf(Side::Opponent4);
  // Cell 40 has no turns left and completes in the first pass: 95 + 12 = 107 is cut to 99. Cell 41
  // has one turn left, so that pass only brings it to 0 and its 3 ships arrive in the next one,
  // giving 98.
  orders[40] = WorkOrder{12, 0, 0, 0, true, 40};
  orders[41] = WorkOrder{3, 0, 0, 1, true, 41};
  s.ProductionCount[5] = 2;

  AdvanceComputerOrders(t.game, Side::Opponent4);
  EXPECT_EQ(s.Planets[40].Ships, 99);
  EXPECT_FALSE(orders[40].Active);
  EXPECT_EQ(orders[40].Amount, 0);
  EXPECT_EQ(s.Planets[41].Ships, 95);
  EXPECT_EQ(orders[41].TurnsLeft, 0);
  EXPECT_EQ(s.ProductionCount[5], 1);
  // Only the completed planet is redrawn, with owner code 5 before the cell. The board is copied
  // once at the end of the pass.
  EXPECT_THAT(t.board.calls, ElementsAre("RedrawPlanet 5 40", "CopyBoard"));

  // Emptied so that the second pass is checked by its own calls alone.
  t.board.calls.clear();
  AdvanceComputerOrders(t.game, Side::Opponent4);
  EXPECT_EQ(s.Planets[41].Ships, 98);
  EXPECT_EQ(s.ProductionCount[5], 0);
  EXPECT_THAT(t.board.calls, ElementsAre("RedrawPlanet 5 41", "CopyBoard"));
}

TEST(AdvanceComputerOrders, AnOrderPlacedWithTermZeroCompletesTheSameTurn) {
  TestGame t({0.5});
  GameState& s = *t.state;
  s.Difficulty = 3;
  s.PlanetCount = 0;  // keeps the planet-count term at 0
  GiveCells(s, 276, 276, Side::Independents, 10);
  s.Planets[276].Development = 12;
  s.Planets[276].Resources = 12;
  // Amount floor(2.5) + 2 + 1 = 5; term 5/6 + |15-12-3| + (15-12-3) + 0 = 0.83 -> 0.
  PlaceComputerOrders(t.game, Side::Independents);
  ASSERT_EQ(s.OrdersOf(Side::Independents)[276].TurnsLeft, 0);
  // Placing before advancing is what makes this work: the order is at 0 when the countdown looks
  // at it, so 10 + 5 = 15 ships stand there in the same turn.
  AdvanceComputerOrders(t.game, Side::Independents);
  EXPECT_EQ(s.Planets[276].Ships, 15);
  EXPECT_EQ(s.ProductionCount[1], 0);
}

TEST(AdvanceComputerOrders, ASideWithoutOrdersStillShowsTheBoard) {
  TestGame t;
  AdvanceComputerOrders(t.game, Side::Opponent5);
  EXPECT_THAT(t.board.calls, ElementsAre("CopyBoard"));
}

TEST(AdvanceComputerOrders, OrdersFromAFileOnNoCellCompleteHarmlessly) {
  TestGame t;
  GameState& s = *t.state;
  // The record's index is a valid slot, but the cell stored in it is not. Completion must check
  // that stored cell before it touches a planet, and still free the record.
  s.OrdersOf(Side::Independents)[7] = WorkOrder{9, 0, 0, 0, true, 900};
  s.OrdersOf(Side::Independents)[8] = WorkOrder{9, 0, 0, 0, true, -3};
  s.ProductionCount[1] = 1;  // out of step with the orders, as a file may be
  AdvanceComputerOrders(t.game, Side::Independents);
  EXPECT_FALSE(s.OrdersOf(Side::Independents)[7].Active);
  EXPECT_FALSE(s.OrdersOf(Side::Independents)[8].Active);
  // Two orders complete against a count of 1, so the count must stop at 0 instead of going to -1.
  EXPECT_EQ(s.ProductionCount[1], 0);
}

}  // namespace
}  // namespace quorvane
