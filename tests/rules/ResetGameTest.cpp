#include "rules/ResetGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using testing::TestGame;

// A state as it might stand after some turns: planets, orders, fleets, plans, reports, counters.
void FillPlayedState(GameState& s) {
  for (int i = 0; i < kSlotCount; ++i) {
    s.Planets[i] = Planet{"Abc", true, 5, 31, 61, 4, 5, 2, 40, true, true, true};
    for (auto& orders : s.WorkOrders) orders[i] = WorkOrder{7, 31, 61, 3, true, static_cast<std::int16_t>(i)};
    for (auto& fleets : s.ShipMoves) {
      ShipMove& m = fleets[i];
      m.PathX.fill(91);
      m.PathY.fill(121);
      m.StartX = m.StartY = m.EndX = m.EndY = 5;
      m.StepX = m.StepY = m.LastX = m.LastY = m.Cell = 2;
      m.Turns = m.Ships = 9;
      m.Active = m.Routed = m.Moved = m.Arrived = true;
    }
  }
  for (auto& plan : s.RoutePlans) {
    plan.PlanX.fill(3);
    plan.PlanReady = plan.Animating = true;
    plan.ShipsToSend = 12;
    plan.DirX = -1;
  }
  s.ShipsInFlight.fill(50);
  s.FleetCount.fill(4);
  s.PlayerFleetCount = 4;
  s.ProductionCount.fill(6);
  for (int i = 0; i < 30; ++i) s.AddReport(testing::kFillerReport);
  s.LoadedGame = true;
  s.Result = GameResult::Lost;
  s.EventMarks[17] = EventMark{true, 17, 3};
}

TEST(ResetGame, LeavesOnlySettingsAndTurnNumber) {
  TestGame t;
  GameState& s = *t.state;
  FillPlayedState(s);
  s.ActiveSides = 3;
  s.Difficulty = 2;
  s.PlanetCount = 0;  // so that the rebuilt board places nothing and every cell must be empty
  s.StartShips = {25, 15, 20, 20, 0, 0, 0};
  s.TurnNumber = 14;

  ResetGame(t.game);

  for (int i = 0; i < kSlotCount; ++i) {
    SCOPED_TRACE(i);
    const Planet& p = s.Planets[i];
    EXPECT_FALSE(p.Present || p.Reserved || p.FleetMark || p.Producing);
    EXPECT_EQ(p.Picture + p.Development + p.Resources + p.Owner + p.Ships, 0);
    for (const auto& orders : s.WorkOrders) {
      EXPECT_FALSE(orders[i].Active);
      EXPECT_EQ(orders[i].Amount + orders[i].TurnsLeft + orders[i].Cell, 0);
    }
    for (const auto& fleets : s.ShipMoves) {
      const ShipMove& m = fleets[i];
      EXPECT_FALSE(m.Active || m.Routed || m.Moved || m.Arrived);
      EXPECT_EQ(m.Ships + m.Turns + m.Cell + m.LastX + m.StepY + m.EndX + m.StartY, 0);
      EXPECT_EQ(m.PathX[i] + m.PathY[550 - i], 0);
    }
  }
  for (const auto& plan : s.RoutePlans) {
    EXPECT_FALSE(plan.PlanReady || plan.Animating);
    EXPECT_EQ(plan.PlanX[100] + plan.ShipsToSend + plan.DirX, 0);
  }
  for (const auto& report : s.Reports) EXPECT_EQ(report, TurnReport{});
  EXPECT_EQ(s.ReportCount, 0);
  EXPECT_THAT(s.ShipsInFlight, ::testing::Each(0));
  EXPECT_THAT(s.FleetCount, ::testing::Each(0));
  EXPECT_EQ(s.PlayerFleetCount, 0);
  EXPECT_THAT(s.ProductionCount, ::testing::Each(0));
  EXPECT_FALSE(s.LoadedGame);
  // The rebuilt board holds no planet of the player, so the end-of-game test decides it at once.
  EXPECT_TRUE(s.GameOver());

  EXPECT_EQ(s.ActiveSides, 3);
  EXPECT_EQ(s.Difficulty, 2);
  EXPECT_THAT(s.StartShips, ElementsAre(25, 15, 20, 20, 0, 0, 0));
  EXPECT_EQ(s.TurnNumber, 14);
  // A mark of the game before would come back as a planet at the next turn's redraw.
  EXPECT_FALSE(s.EventMarks[17].Used);
}

TEST(ResetGame, ShowsProgressAroundTheRebuildAndYields) {
  TestGame t;
  t.state->PlanetCount = 0;
  ResetGame(t.game);
  std::vector<std::string> calls;
  for (const auto& call : t.view.calls) {
    // Leave out the statistics panel and the end-of-game status that the rebuild ends with.
    if (call.rfind("SideCounts ", 0) != 0 && call.rfind("Result ", 0) != 0) {
      calls.push_back(call);
    }
  }
  EXPECT_THAT(calls, ElementsAre("ShowProgress 1", "ClearSelection", "PrepareWindow", "ShowTurnNumber 0",
                                 "CloseProgress"));
  // Once at the start, once a cell, once a report line.
  EXPECT_EQ(t.view.processedEvents, 1 + kSlotCount + kReportLines);
}

}  // namespace
}  // namespace quorvane
