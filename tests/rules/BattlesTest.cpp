#include "rules/Battles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using testing::PutPlanet;
using testing::TestGame;

// R that gives u = floor(R * n + 1) exactly, taken from the middle of its interval.
double ForU(int u, int n) {
  return (u - 0.5) / n;
}

struct BattleCase {
  const char* name;
  int a, d;
  std::vector<double> draws;
  bool won;
  int losses, captured;
  std::size_t drawn;  // u where the row has one, L, and C only when won
};

class BattleTable : public ::testing::TestWithParam<BattleCase> {};

TEST_P(BattleTable, RowOutcomeAndRanges) {
  const BattleCase& c = GetParam();
  ScriptedRandom random(c.draws);
  const BattleOutcome outcome = FightBattle(random, c.a, c.d);
  EXPECT_EQ(outcome.won, c.won);
  EXPECT_EQ(outcome.losses, c.losses);
  EXPECT_EQ(outcome.captured, c.captured);
  EXPECT_EQ(random.Drawn(), c.drawn);
}

constexpr double kTop = 0.999;  // R just below 1: the top of every range

INSTANTIATE_TEST_SUITE_P(
    Rows, BattleTable,
    ::testing::Values(
        // Row 1, A > D and A <= floor(6 D / 5): u 1..40 wins up to 29; L in 1..A, C in 1..D.
        BattleCase{"Row1LastWin", 12, 10, {ForU(29, 40), 0.0, kTop}, true, 1, 10, 3},
        BattleCase{"Row1FirstLoss", 12, 10, {ForU(30, 40), kTop}, false, 12, 0, 2},
        BattleCase{"Row1LowestDraws", 11, 10, {0.0, 0.0, 0.0}, true, 1, 1, 3},
        // Row 2, floor(6 D / 5) < A < 3 D: always won, no u; L in 0..A-1, C in 0..D-1.
        BattleCase{"Row2", 13, 10, {kTop, 0.0}, true, 12, 0, 2},
        BattleCase{"Row2Top", 29, 10, {0.0, kTop}, true, 0, 9, 2},
        // Row 3, A >= 3 D: u 1..100 wins up to 98.
        BattleCase{"Row3LastWin", 30, 10, {ForU(98, 100), kTop, kTop}, true, 29, 9, 3},
        BattleCase{"Row3FirstLoss", 30, 10, {ForU(99, 100), 0.5}, false, 15, 0, 2},
        BattleCase{"GarrisonOfNoShips", 5, 0, {ForU(98, 100), 0.5, kTop}, true, 2, 0, 3},
        BattleCase{"GarrisonOfNoShipsLost", 5, 0, {ForU(100, 100), 0.0}, false, 0, 0, 2},
        // Row 4, A = D: u 1..10 wins from 5.
        BattleCase{"Row4FirstWin", 10, 10, {ForU(5, 10), kTop, kTop}, true, 9, 9, 3},
        BattleCase{"Row4LastLoss", 10, 10, {ForU(4, 10), 0.0}, false, 0, 0, 2},
        BattleCase{"NoShipsOnEitherSide", 0, 0, {ForU(10, 10), 0.5, 0.5}, true, 0, 0, 3},
        // Row 5, A < D <= floor(6 A / 5): only u = 40 wins; L in 1..A, C in 1..D.
        BattleCase{"Row5Win", 10, 12, {ForU(40, 40), kTop, kTop}, true, 10, 12, 3},
        BattleCase{"Row5Loss", 10, 12, {ForU(39, 40), 0.0}, false, 1, 0, 2},
        // Row 6, D > floor(6 A / 5): only u = 100 wins.
        BattleCase{"Row6Win", 10, 13, {ForU(100, 100), 0.0, kTop}, true, 0, 12, 3},
        BattleCase{"Row6Loss", 10, 13, {ForU(99, 100), kTop}, false, 9, 0, 2}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(BattleTable, CapturedShipsStayInTheirByte) {
  // A file can hold any garrison: a negative one falls in row 3, a huge one in row 6.
  ScriptedRandom low({ForU(1, 100), 0.5, kTop});
  EXPECT_EQ(FightBattle(low, 10, -40).captured, 0);
  ScriptedRandom high({ForU(100, 100), 0.5, kTop});
  const BattleOutcome outcome = FightBattle(high, 99, 30000);
  EXPECT_TRUE(outcome.won);
  EXPECT_EQ(outcome.captured, 255);
}

// A player's fleet of `ships` that arrives on `target` with its next step.
ShipMove& FleetAboutToArrive(GameState& s, int slot, int target, int ships) {
  ShipMove& fleet = s.FleetsOf(Side::Player)[slot];
  fleet.Active = fleet.Routed = true;
  fleet.Ships = static_cast<std::uint8_t>(ships);
  fleet.EndX = s.Planets[target].X;
  fleet.EndY = s.Planets[target].Y;
  s.ShipsInFlight[0] = static_cast<std::int16_t>(s.ShipsInFlight[0] + ships);
  return fleet;
}

TEST(ResolveArrival, ReinforcementIsCappedAt99WithoutReport) {
  TestGame t({0.5});
  GameState& s = *t.state;
  const int target = PutPlanet(s, 3, 3, Side::Player, 50);
  ShipMove& fleet = FleetAboutToArrive(s, 4, target, 60);
  ResolveArrival(t.game, Side::Player, 4);
  EXPECT_EQ(s.Planets[target].Ships, 99);
  EXPECT_EQ(s.ShipsInFlight[0], 0);
  EXPECT_EQ(s.ReportCount, 0);
  EXPECT_FALSE(s.EventMarks[target].Used);
  EXPECT_FALSE(fleet.Active || fleet.Routed || fleet.Moved || fleet.Arrived);
  EXPECT_EQ(fleet.Ships, 0);
  EXPECT_EQ(dynamic_cast<ScriptedRandom&>(*t.random).Drawn(), 0u);
  EXPECT_THAT(t.board.calls, ElementsAre("RedrawPlanet 0 " + std::to_string(target), "CopyBoard"));
}

TEST(ResolveArrival, WonBattleTakesThePlanetAndReportsIt) {
  // 13 against 10 is always won: L = floor(0.5 * 13) = 6, C = floor(0.35 * 10) = 3.
  TestGame t({0.5, 0.35});
  GameState& s = *t.state;
  const int target = PutPlanet(s, 3, 3, Side::Opponent2, 10, "Kemu");
  FleetAboutToArrive(s, 0, target, 13);
  ResolveArrival(t.game, Side::Player, 0);
  EXPECT_EQ(s.Planets[target].Owner, OwnerCode(Side::Player));
  EXPECT_EQ(s.Planets[target].Ships, 13 - 6 + 3);
  EXPECT_EQ(s.ReportCount, 1);
  const auto at = static_cast<std::int16_t>(target);
  EXPECT_EQ(s.Reports[0], (TurnReport{ReportKind::BattleWon, at, 6, 3}));
  EXPECT_TRUE(s.EventMarks[target].Used);
  EXPECT_EQ(s.EventMarks[target].Cell, target);
  EXPECT_EQ(s.EventMarks[target].Kind, 3);
  const std::string cell = std::to_string(target);
  EXPECT_THAT(t.view.calls, ElementsAre("Report BattleWon cell " + cell + " losses 6 captured 3"));
  EXPECT_THAT(t.board.calls, ElementsAre("DrawEventIcon " + cell, "RedrawPlanet 0 " + cell, "CopyBoard"));
}

TEST(ResolveArrival, LostBattleStrengthensTheGarrisonAndShowsTheFleetSize) {
  // 10 against 13, u = 1 loses; L = floor(0.75 * 10) = 7.
  TestGame t({0.0, 0.75});
  GameState& s = *t.state;
  const int target = PutPlanet(s, 3, 3, Side::Independents, 13, "Kemu");
  FleetAboutToArrive(s, 0, target, 10);
  ResolveArrival(t.game, Side::Player, 0);
  EXPECT_EQ(s.Planets[target].Owner, OwnerCode(Side::Independents));
  EXPECT_EQ(s.Planets[target].Ships, 13 + 7);
  EXPECT_EQ(s.Reports[0], (TurnReport{ReportKind::BattleLost, static_cast<std::int16_t>(target), 7, 10}));
  EXPECT_EQ(s.EventMarks[target].Kind, 2);
  EXPECT_THAT(t.view.CallsOf("Report"), ElementsAre(testing::RecordingView::ReportCall(s.Reports[0])));
  EXPECT_EQ(t.board.calls[1], "RedrawPlanet 1 " + std::to_string(target));
}

TEST(ResolveArrival, LostBattleAgainstAHugeGarrisonStaysCapped) {
  TestGame t({0.0, 0.0});
  GameState& s = *t.state;
  const int target = PutPlanet(s, 3, 3, Side::Opponent1, 150);
  FleetAboutToArrive(s, 0, target, 10);
  ResolveArrival(t.game, Side::Player, 0);
  EXPECT_EQ(s.Planets[target].Ships, 99);
}

TEST(ResolveArrival, CaptureCancelsTheFormerOwnersOrder) {
  TestGame t({0.0, 0.0});
  GameState& s = *t.state;
  const int target = PutPlanet(s, 3, 3, Side::Independents, 1);
  const int other = PutPlanet(s, 6, 6, Side::Independents, 1);
  for (int cell : {other, target}) {
    WorkOrder& order = s.OrdersOf(Side::Independents)[cell];
    order = WorkOrder{9, 0, 0, 4, true, static_cast<std::int16_t>(cell)};
  }
  s.ProductionCount[1] = 2;
  FleetAboutToArrive(s, 0, target, 5);  // row 3, u = 1 wins
  ResolveArrival(t.game, Side::Player, 0);
  EXPECT_EQ(s.Planets[target].Owner, 0);
  EXPECT_FALSE(s.OrdersOf(Side::Independents)[target].Active);
  // The record keeps its count: the opponents' planning reads it.
  EXPECT_EQ(s.OrdersOf(Side::Independents)[target].TurnsLeft, 4);
  EXPECT_TRUE(s.OrdersOf(Side::Independents)[other].Active);
  EXPECT_EQ(s.ProductionCount[1], 1);
}

TEST(CancelProductionAt, LeavesCountsAloneWithoutAnOrderAndNeverGoesBelowZero) {
  auto s = std::make_unique<GameState>();
  const int cell = PutPlanet(*s, 2, 2, Side::Player, 4);
  s->ProductionCount[0] = 3;
  CancelProductionAt(*s, 0, cell);
  EXPECT_EQ(s->ProductionCount[0], 3);

  s->OrdersOf(Side::Player)[cell] = WorkOrder{9, 0, 0, 4, true, static_cast<std::int16_t>(cell)};
  s->Planets[cell].Producing = true;
  s->ProductionCount[0] = 0;
  CancelProductionAt(*s, 0, cell);
  EXPECT_FALSE(s->OrdersOf(Side::Player)[cell].Active);
  EXPECT_FALSE(s->Planets[cell].Producing);
  EXPECT_EQ(s->ProductionCount[0], 0);
  CancelProductionAt(*s, 9, cell);  // an owner code no side has
}

TEST(ResolveArrival, SecondBattleOnAPlanetKeepsTheFirstMark) {
  // First fleet: 10 against 13 loses (u = 1). Second: 60 against the 13 left (row 3) wins with u = 1.
  TestGame t({0.0, 0.0, 0.0, 0.0, 0.0});
  GameState& s = *t.state;
  const int target = PutPlanet(s, 3, 3, Side::Opponent1, 13, "Kemu");
  FleetAboutToArrive(s, 0, target, 10);
  FleetAboutToArrive(s, 1, target, 60);
  ResolveArrival(t.game, Side::Player, 0);
  ResolveArrival(t.game, Side::Player, 1);
  EXPECT_EQ(s.Planets[target].Owner, 0);
  EXPECT_EQ(s.ReportCount, 2);
  EXPECT_EQ(s.EventMarks[target].Kind, 2);
  EXPECT_EQ(std::count(t.board.calls.begin(), t.board.calls.end(), "DrawEventIcon " + std::to_string(target)),
            1);
  // The panel shows the later battle.
  const std::string cell = std::to_string(target);
  EXPECT_THAT(t.view.CallsOf("Report"),
              ElementsAre("Report BattleLost cell " + cell + " losses 0 captured 10",
                          "Report BattleWon cell " + cell + " losses 0 captured 0"));
}

TEST(ResolveArrival, FullReportDropsTheLineButShowsTheBattle) {
  TestGame t({0.0, 0.0});
  GameState& s = *t.state;
  const int target = PutPlanet(s, 3, 3, Side::Opponent1, 0);
  for (int i = 0; i < 99; ++i) s.AddReport(testing::kFillerReport);
  FleetAboutToArrive(s, 0, target, 5);
  ResolveArrival(t.game, Side::Player, 0);
  EXPECT_EQ(s.ReportCount, 99);
  EXPECT_EQ(s.Reports[98], testing::kFillerReport);
  EXPECT_EQ(s.Reports[99], TurnReport{});
  EXPECT_THAT(t.view.CallsOf("Report"),
              ElementsAre("Report BattleWon cell " + std::to_string(target) + " losses 0 captured 0"));
}

TEST(ResolveArrival, FleetAimedAtNoPlanetIsLostQuietly) {
  TestGame t({0.0});
  GameState& s = *t.state;
  ShipMove& fleet = s.FleetsOf(Side::Player)[2];
  fleet.Active = true;
  fleet.Ships = 8;
  fleet.EndX = -500;  // off the board, as only a file can say
  fleet.EndY = 31;
  s.ShipsInFlight[0] = 8;
  ResolveArrival(t.game, Side::Player, 2);
  EXPECT_FALSE(fleet.Active);
  EXPECT_EQ(s.ShipsInFlight[0], 0);
  EXPECT_EQ(s.Planets[0].Ships, 0);
  EXPECT_THAT(t.board.calls, ElementsAre("CopyBoard"));
}

TEST(ResolveArrival, PlanetOfNoKnownSideIsFoughtButNotDrawn) {
  TestGame t({0.0, 0.0});
  GameState& s = *t.state;
  const int target = PutPlanet(s, 3, 3, Side::Independents, 40);
  s.Planets[target].Owner = 9;
  FleetAboutToArrive(s, 0, target, 5);
  ResolveArrival(t.game, Side::Player, 0);  // row 6, lost
  EXPECT_EQ(s.Planets[target].Owner, 9);
  EXPECT_EQ(s.Planets[target].Ships, 40);
  EXPECT_THAT(t.board.calls, ElementsAre("DrawEventIcon " + std::to_string(target), "CopyBoard"));
}

}  // namespace
}  // namespace quorvane
