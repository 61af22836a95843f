/*
 * Follows the player's fleets from the move order to the arrival. OpenMoveOrder plans the route
 * and shows the panel, DispatchFleet copies the plan into a free fleet record and makes the first
 * step at once, and StepPlayerFleets makes one further step a turn for fleets whose Moved flag has
 * been cleared. Planets carry a FleetMark while a fleet is over them, which the board drawing and
 * the route preview both respect. Other tests cover the checks before an order and records loaded
 * with broken routes.
 */
#include "rules/Fleets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/Routes.h"
#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::PutPlanet;
using testing::TestGame;

// Builds the text that the recording board stores for a call with one cell, so that expected and
// recorded calls can be compared as strings.
std::string Call(const char* name, int cell) {
  return std::string(name) + ' ' + std::to_string(cell);
}

// The next turn as far as the player's fleets go.
void NextTurnSteps(Game& game) {
  // Moved must be cleared before the step: a dispatch or an earlier step leaves it set, and
  // StepPlayerFleets passes over such fleets.
  for (ShipMove& fleet : game.state.FleetsOf(Side::Player)) {
    if (fleet.Active && fleet.Moved) fleet.Moved = false;
  }
  StepPlayerFleets(game);
}

TEST(OpenMoveOrder, ShowsThePanelAndPlansTheRoute) {
  TestGame t;
  GameState& s = *t.state;
  const int source = PutPlanet(s, 1, 1, Side::Player, 40);
  const int target = PutPlanet(s, 4, 3, Side::Independents, 10, " Kemu");
  // The return value is the most that can be sent, here all 40 ships of the source.
  EXPECT_EQ(OpenMoveOrder(t.game, source, target), 40);
  // Three columns and two rows are 5 steps. The first is made during the dispatch, so MoveTime is
  // one less than PlanTurns.
  EXPECT_EQ(s.MoveTime, 4);
  EXPECT_THAT(t.view.calls,
              ElementsAre("OrderPanel Move cell " + std::to_string(target) + " amount 1 last 4"));
  const RoutePlan& plan = s.PlanOf(Side::Player);
  EXPECT_TRUE(plan.Animating);
  EXPECT_TRUE(plan.PlanReady);
  EXPECT_EQ(plan.PlanLastX, 3);
  EXPECT_EQ(plan.PlanLastY, 2);
  // The direction is -1 when the target has the larger coordinate, as the rising positions below
  // show.
  EXPECT_EQ(plan.DirX, -1);
  EXPECT_EQ(plan.DirY, -1);
  EXPECT_EQ(plan.PlanTurns, 5);
  // Entry 0 is the source's own corner and entry PlanLastX, here 3, is the target's column.
  EXPECT_THAT(std::vector(plan.PlanX.begin(), plan.PlanX.begin() + 4), ElementsAre(31, 61, 91, 121));
  EXPECT_THAT(std::vector(plan.PlanY.begin(), plan.PlanY.begin() + 3), ElementsAre(31, 61, 91));

  t.view.calls.clear();
  // Only the amount changes. The last number comes from the route planned before, so the panel can
  // be shown again without a new plan.
  ShowMovePanel(t.game, target, 17);
  EXPECT_THAT(t.view.calls,
              ElementsAre("OrderPanel Move cell " + std::to_string(target) + " amount 17 last 4"));
}

struct RouteCase {
  const char* name;
  int fromColumn, fromRow, toColumn, toRow;
  int moveTime;
  std::vector<std::pair<int, int>> cells;  // entered one a step; the next step arrives
};

class Route : public ::testing::TestWithParam<RouteCase> {};

// Walks each route to its end through the same calls a game makes. For four cells down one column
// the dispatch enters the first, two turns enter the next two, and the third turn arrives, so
// three cells are entered and MoveTime is 3.
TEST_P(Route, StepsCellByCellAndTheArrivalReplacesTheLastStep) {
  const RouteCase& c = GetParam();
  TestGame t({0.5});
  GameState& s = *t.state;
  const int source = PutPlanet(s, c.fromColumn, c.fromRow, Side::Player, 30);
  const int target = PutPlanet(s, c.toColumn, c.toRow, Side::Player, 10);
  OpenMoveOrder(t.game, source, target);
  EXPECT_EQ(s.MoveTime, c.moveTime);
  DispatchFleet(t.game, 5);

  // A reference to the live record: the loop below sees Cell and Active change as the turns go by.
  // All slots are free here, so the dispatch uses slot 0.
  const ShipMove& fleet = s.FleetsOf(Side::Player)[0];
  std::vector<int> entered;
  int turnEnds = 0;
  // The dispatch has already made one step, so the first cell is noted before any turn is played.
  // A neighbour has been reached by then, and the loop is not entered.
  while (fleet.Active) {
    entered.push_back(fleet.Cell);
    EXPECT_TRUE(s.Planets[fleet.Cell].FleetMark);
    NextTurnSteps(t.game);
    ++turnEnds;
    // Stops a fleet that never arrives from looping for ever.
    ASSERT_LE(turnEnds, 50);
  }
  std::vector<int> expected;
  for (auto [column, row] : c.cells) expected.push_back(CellAt(column, row));
  EXPECT_EQ(entered, expected);
  // Arrived during the MoveTime-th turn end after dispatch (a neighbour during the dispatch itself).
  EXPECT_EQ(c.moveTime == 0 ? 0 : turnEnds, c.moveTime);
  EXPECT_EQ(s.Planets[target].Ships, 15);
  EXPECT_EQ(s.Planets[source].Ships, 25);
  EXPECT_EQ(s.ShipsInFlight[0], 0);
  // The last step becomes the arrival, so no fleet icon may be drawn over the target.
  EXPECT_EQ(std::count(t.board.calls.begin(), t.board.calls.end(), Call("DrawFleetIcon", target)), 0);
  // Each step has to clear the mark on the cell it leaves, and the arrival the last one. A mark
  // left behind would go on hiding that cell from the route preview.
  for (int cell = 1; cell <= kCellCount; ++cell) EXPECT_FALSE(s.Planets[cell].FleetMark) << cell;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Route,
    ::testing::Values(
        RouteCase{"SameColumn", 2, 5, 2, 9, 3, {{2, 6}, {2, 7}, {2, 8}}},
        RouteCase{"SameRow", 0, 0, 3, 0, 2, {{1, 0}, {2, 0}}},
        RouteCase{"NeighbourInTheRow", 4, 4, 5, 4, 0, {}},
        RouteCase{"NeighbourInTheColumn", 4, 4, 4, 3, 0, {}}, RouteCase{"Diagonal", 4, 4, 5, 5, 1, {{5, 4}}},
        RouteCase{"LShaped", 1, 1, 4, 3, 4, {{2, 1}, {3, 1}, {4, 1}, {4, 2}}},
        RouteCase{"LShapedLeftAndUp", 5, 6, 2, 2, 6, {{4, 6}, {3, 6}, {2, 6}, {2, 5}, {2, 4}, {2, 3}}}),
    [](const auto& param) { return std::string(param.param.name); });

struct RemainingCase {
  const char* name;
  int fromColumn, fromRow, toColumn, toRow;
  std::vector<int> remaining;  // after the dispatch, then after each turn, until the fleet arrives
};

class Remaining : public ::testing::TestWithParam<RemainingCase> {};

// The number shown is the count of turns until the fleet stands next to its target, so it reaches
// 0 one turn before the arrival. With five steps to go, the fleet shows 3 after the dispatch, then
// 2, 1 and 0.
TEST_P(Remaining, CountsDownToZeroOnTheLastCellBeforeTheTarget) {
  const RemainingCase& c = GetParam();
  TestGame t({0.5});
  GameState& s = *t.state;
  const int source = PutPlanet(s, c.fromColumn, c.fromRow, Side::Player, 30);
  const int target = PutPlanet(s, c.toColumn, c.toRow, Side::Player, 10);
  OpenMoveOrder(t.game, source, target);
  DispatchFleet(t.game, 5);
  const ShipMove& fleet = s.FleetsOf(Side::Player)[0];
  std::vector<int> shown;
  for (int turn = 0; fleet.Active && turn < 30; ++turn) {
    shown.push_back(RemainingTurns(fleet));
    NextTurnSteps(t.game);
  }
  EXPECT_EQ(shown, c.remaining);
  // Shows that the loop ended with the arrival and not at its bound of 30 turns.
  EXPECT_FALSE(fleet.Active);
}

INSTANTIATE_TEST_SUITE_P(Cases, Remaining,
                         ::testing::Values(RemainingCase{"FourCellsInARow", 0, 0, 4, 0, {2, 1, 0}},
                                           RemainingCase{"FourCellsInAColumn", 2, 5, 2, 9, {2, 1, 0}},
                                           RemainingCase{"LShaped", 1, 1, 4, 3, {3, 2, 1, 0}},
                                           RemainingCase{"Diagonal", 4, 4, 5, 5, {0}}),
                         [](const auto& param) { return std::string(param.param.name); });

// The checks the window makes before a move order, on a board of every kind of planet.
struct MoveCheckBoard {
  // PutPlanet returns the cell it filled, so the tests can name planets by their kind. The
  // garrisons include 0, 98 and 99 around the limits, and -5, 150 and 300, which only a file could
  // bring in.
  MoveCheckBoard() {
    GameState& s = *t.state;
    cells = {
        {"own 40", PutPlanet(s, 1, 1, Side::Player, 40)},
        {"own 1", PutPlanet(s, 2, 1, Side::Player, 1)},
        {"own 0", PutPlanet(s, 3, 1, Side::Player, 0)},
        {"own 98", PutPlanet(s, 4, 1, Side::Player, 98)},
        {"own 99", PutPlanet(s, 5, 1, Side::Player, 99)},
        {"own 150", PutPlanet(s, 6, 1, Side::Player, 150)},
        {"own 300", PutPlanet(s, 7, 1, Side::Player, 300)},
        {"own -5", PutPlanet(s, 8, 1, Side::Player, -5)},
        {"independent 99", PutPlanet(s, 1, 2, Side::Independents, 99)},
        {"opponent 120", PutPlanet(s, 2, 2, Side::Opponent3, 120)},
        {"empty", CellAt(9, 9)},
        {"no cell", 0},
        {"past the board", kSlotCount},
    };
  }
  TestGame t;
  std::map<std::string, int> cells;
};

// The last three names hold no planet, and two of them are not even board cells, so the check must
// refuse those numbers and not treat them as planets.
TEST(CanSendFrom, OnlyAPlanetOfThePlayersWithAShip) {
  const MoveCheckBoard board;
  const std::map<std::string, bool> cases = {
      {"own 40", true},   {"own 1", true},           {"own 0", false},        {"own -5", false},
      {"own 300", true},  {"independent 99", false}, {"opponent 120", false}, {"empty", false},
      {"no cell", false}, {"past the board", false},
  };
  for (const auto& [name, sends] : cases)
    EXPECT_EQ(CanSendFrom(*board.t.state, board.cells.at(name)), sends) << name;
}

// An empty result means the target is accepted. The cap of 99 matters only for reinforcement: 98
// still has room for a ship, while a foreign planet with 120 is a battle and stays open.
TEST(MoveTargetRefusal, OnlyAFullPlanetOfThePlayersIsRefused) {
  const MoveCheckBoard board;
  const std::map<std::string, std::optional<Refusal>> cases = {
      {"own 40", std::nullopt},           {"own 0", std::nullopt},
      {"own 98", std::nullopt},           {"own 99", Refusal::GarrisonFull},
      {"own 150", Refusal::GarrisonFull}, {"independent 99", std::nullopt},
      {"opponent 120", std::nullopt},
  };
  for (const auto& [name, refusal] : cases)
    EXPECT_EQ(MoveTargetRefusal(*board.t.state, board.cells.at(name)), refusal) << name;
}

// A fleet stores its ships in one byte, so 300 is cut to 255. The limit is also never below 1,
// which is what a source with no ships gives.
TEST(MoveAmountLimit, TheSourcesShipsAsFarAsAFleetCarriesThem) {
  const MoveCheckBoard board;
  const std::map<std::string, int> cases = {
      {"own 1", 1}, {"own 40", 40}, {"own 99", 99}, {"own 150", 150}, {"own 300", 255}, {"own 0", 1},
  };
  for (const auto& [name, limit] : cases)
    EXPECT_EQ(MoveAmountLimit(*board.t.state, board.cells.at(name)), limit) << name;
}

TEST(StepPlayerFleets, IconsOnlyOverEmptyCellsAndMarksOverPlanetsToo) {
  TestGame t;
  GameState& s = *t.state;
  const int source = PutPlanet(s, 0, 0, Side::Player, 30);
  const int target = PutPlanet(s, 4, 0, Side::Player, 1);
  // A foreign planet in the middle of the route is passed over without a battle; only the end of
  // the route counts as an arrival.
  const int onTheWay = PutPlanet(s, 2, 0, Side::Opponent1, 9);
  OpenMoveOrder(t.game, source, target);
  DispatchFleet(t.game, 5);
  const int first = CellAt(1, 0);
  const int third = CellAt(3, 0);

  t.board.calls.clear();
  // The fleet goes from an empty cell onto a planet: the old icon is erased, the planet gets the
  // mark, and no icon is drawn that would cover it.
  NextTurnSteps(t.game);
  EXPECT_TRUE(s.Planets[onTheWay].FleetMark);
  EXPECT_FALSE(s.Planets[first].FleetMark);
  EXPECT_THAT(t.board.calls, ElementsAre(Call("EraseCell", first), "CopyBoard"));

  t.board.calls.clear();
  // Now it leaves the planet for an empty cell. Nothing is erased, since that would wipe out the
  // planet's picture, and the icon appears again.
  NextTurnSteps(t.game);
  EXPECT_FALSE(s.Planets[onTheWay].FleetMark);
  EXPECT_TRUE(s.Planets[third].FleetMark);
  EXPECT_THAT(t.board.calls, ElementsAre(Call("DrawFleetIcon", third), "CopyBoard"));
}

TEST(StepPlayerFleets, MovesOnlyFleetsThatHaveNotMoved) {
  TestGame t;
  GameState& s = *t.state;
  const int source = PutPlanet(s, 0, 0, Side::Player, 30);
  const int target = PutPlanet(s, 6, 0, Side::Player, 1);
  OpenMoveOrder(t.game, source, target);
  DispatchFleet(t.game, 5);
  // The dispatch made this turn's step and set Moved, so a step in the same turn must leave StepX
  // at 2.
  StepPlayerFleets(t.game);
  EXPECT_EQ(s.FleetsOf(Side::Player)[0].StepX, 2);
}

TEST(RoutePreview, MarksTheEmptyCellsBetweenSourceAndTarget) {
  TestGame t;
  GameState& s = *t.state;
  const int source = PutPlanet(s, 1, 1, Side::Player, 40);
  const int target = PutPlanet(s, 4, 4, Side::Independents, 10);
  PutPlanet(s, 3, 1, Side::Independents, 10);
  // Of the five cells between the two planets, one now holds a planet and one a fleet. That leaves
  // three to mark.
  s.Planets[CellAt(4, 2)].FleetMark = true;
  OpenMoveOrder(t.game, source, target);
  t.board.calls.clear();
  DrawRoutePreview(t.game, 7);
  // The order is fixed too: the corner of the route comes first, then the rest of the row, then
  // the column. The 7 is handed on unchanged to each mark.
  EXPECT_THAT(t.board.calls, ElementsAre(Call("DrawRouteMark", CellAt(4, 1)) + " 7",
                                         Call("DrawRouteMark", CellAt(2, 1)) + " 7",
                                         Call("DrawRouteMark", CellAt(4, 3)) + " 7", "CopyBoard"));
  t.board.calls.clear();
  CancelMoveOrder(t.game);
  EXPECT_FALSE(s.PlanOf(Side::Player).Animating);
  // Cancelling erases exactly the cells the preview had marked, so the planet and the fleet icon
  // on the way keep their pictures.
  EXPECT_THAT(t.board.calls, ElementsAre(Call("EraseCell", CellAt(4, 1)), Call("EraseCell", CellAt(2, 1)),
                                         Call("EraseCell", CellAt(4, 3)), "CopyBoard"));
}

TEST(DispatchFleet, NeighbourIsFoughtBeforeTheShipsLeaveTheSource) {
  // 10 against 13: row 6, u = 1 loses, L = 0.
  TestGame t({0.0});
  GameState& s = *t.state;
  const int source = PutPlanet(s, 3, 3, Side::Player, 10);
  const int target = PutPlanet(s, 3, 4, Side::Opponent3, 13);
  OpenMoveOrder(t.game, source, target);
  t.board.calls.clear();
  // The target is next to the source, so the first step, made inside this call, is already the
  // arrival. The battle is over before the call returns.
  DispatchFleet(t.game, 10);
  const ShipMove& fleet = s.FleetsOf(Side::Player)[0];
  EXPECT_FALSE(fleet.Active);
  EXPECT_EQ(s.ReportCount, 1);
  EXPECT_EQ(s.Planets[source].Ships, 0);
  // Sending every ship leaves the planet with a garrison of 0, but it still belongs to the player.
  EXPECT_EQ(s.Planets[source].Owner, 0);
  EXPECT_EQ(s.ShipsInFlight[0], 0);
  EXPECT_FALSE(s.PlanOf(Side::Player).Animating);
  const auto battle = std::find(t.board.calls.begin(), t.board.calls.end(), Call("RedrawPlanet 4", target));
  const auto source_redraw =
      std::find(t.board.calls.begin(), t.board.calls.end(), Call("RedrawPlanet 0", source));
  ASSERT_NE(battle, t.board.calls.end());
  // Calls are recorded in the order they are made, so the earlier position means that the battle
  // was drawn first.
  EXPECT_LT(battle, source_redraw);
  EXPECT_EQ(t.board.calls.back(), "CopyBoard");
}

TEST(DispatchFleet, FillsTheFleetRecord) {
  TestGame t;
  GameState& s = *t.state;
  const int source = PutPlanet(s, 5, 6, Side::Player, 40);
  const int target = PutPlanet(s, 2, 2, Side::Independents, 10);
  s.FleetsOf(Side::Player)[0].Active = true;  // taken: the next free slot is used
  s.FleetsOf(Side::Player)[0].Routed = true;
  s.FleetsOf(Side::Player)[1].Routed = true;  // free, but a file left it marked as routed
  s.ShipsInFlight[0] = 3;
  OpenMoveOrder(t.game, source, target);
  DispatchFleet(t.game, 12);
  const ShipMove& fleet = s.FleetsOf(Side::Player)[1];
  EXPECT_TRUE(fleet.Active && fleet.Routed && fleet.Moved);
  EXPECT_FALSE(fleet.Arrived);
  EXPECT_EQ(fleet.Ships, 12);
  EXPECT_EQ(fleet.StartX, s.Planets[source].X);
  EXPECT_EQ(fleet.StartY, s.Planets[source].Y);
  EXPECT_EQ(fleet.EndX, s.Planets[target].X);
  EXPECT_EQ(fleet.EndY, s.Planets[target].Y);
  // Three columns and four rows. LastX and LastY hold the two legs and Turns their sum.
  EXPECT_EQ(fleet.Turns, 7);
  EXPECT_EQ(fleet.LastX, 3);
  EXPECT_EQ(fleet.LastY, 4);
  // The dispatch has made one step along the row, so StepX is past its start of 1 while the column
  // leg still waits at 1. That step brought the fleet from column 5 to column 4.
  EXPECT_EQ(fleet.StepX, 2);
  EXPECT_EQ(fleet.StepY, 1);
  EXPECT_EQ(fleet.Cell, CellAt(4, 6));
  // Starts with the source's row, 6 * 30 + 1 = 181, and goes down by 30 to the target's, 2 * 30 +
  // 1 = 61.
  EXPECT_THAT(std::vector(fleet.PathY.begin(), fleet.PathY.begin() + 5), ElementsAre(181, 151, 121, 91, 61));
  EXPECT_EQ(s.PlanOf(Side::Player).ShipsToSend, 12);
  // Added to the 3 ships already under way, not written over them.
  EXPECT_EQ(s.ShipsInFlight[0], 15);
  EXPECT_EQ(s.Planets[source].Ships, 28);
}

TEST(DispatchFleet, WithEverySlotBusyNothingIsSent) {
  TestGame t;
  GameState& s = *t.state;
  const int source = PutPlanet(s, 1, 1, Side::Player, 40);
  const int target = PutPlanet(s, 4, 1, Side::Independents, 10);
  // Moved is set as well, so that stepping leaves these fleets alone and only the search for a
  // free slot is tested.
  for (ShipMove& fleet : s.FleetsOf(Side::Player)) fleet.Active = fleet.Moved = true;
  OpenMoveOrder(t.game, source, target);
  DispatchFleet(t.game, 10);
  EXPECT_EQ(s.Planets[source].Ships, 40);
  EXPECT_EQ(s.ShipsInFlight[0], 0);
  // The order still ends and the preview stops, although no ship has left the source.
  EXPECT_FALSE(s.PlanOf(Side::Player).Animating);
  // Shows that the busy first slot was not overwritten with the new route.
  EXPECT_FALSE(s.FleetsOf(Side::Player)[0].Routed);
}

TEST(StepPlayerFleets, LoadedFleetsWithBrokenRoutesStayInsideTheBoard) {
  TestGame t({0.5});
  GameState& s = *t.state;
  const int home = PutPlanet(s, 0, 0, Side::Player, 5);
  PerSlot<ShipMove>& fleets = s.FleetsOf(Side::Player);
  // Every broken fleet gets a valid end at the player's own planet, so an arrival reinforces it
  // and needs no battle. Calling it again for the same slot only sets the same values, so the
  // fields broken before stay as they are.
  auto broken = [&](int slot) -> ShipMove& {
    ShipMove& fleet = fleets[slot];
    fleet.Active = fleet.Routed = true;
    fleet.Ships = 3;
    fleet.EndX = s.Planets[home].X;
    fleet.EndY = s.Planets[home].Y;
    return fleet;
  };
  broken(0).StepX = -7;  // before the start of its path
  broken(1).LastX = 30000;
  fleets[1].StepX = 900;  // beyond the path arrays
  broken(2).StepX = 5;    // second leg that starts past the arrays' end
  fleets[2].LastX = 2;
  fleets[2].StepY = -40;
  fleets[2].LastY = 20000;
  broken(3).PathX.fill(-32768);  // a path off the board
  fleets[3].LastX = 4;
  broken(4).StepX = broken(4).LastX = 32767;
  // Twenty turns are enough for the short path of slot 3 to run out, while slots 1 and 2, with
  // their huge last steps, are still on their way.
  for (int turn = 0; turn < 20; ++turn) NextTurnSteps(t.game);
  EXPECT_TRUE(fleets[1].Active);
  EXPECT_TRUE(fleets[2].Active);
  EXPECT_FALSE(fleets[3].Active);  // walked its off-board path and arrived home
  // A position off the board gives cell 0, which is a slot but no cell. It must get neither a mark
  // nor an icon.
  EXPECT_FALSE(s.Planets[0].FleetMark);
  for (const std::string& call : t.board.calls) EXPECT_NE(call, "DrawFleetIcon 0");
}

TEST(Routes, LegsAreBoundedToThePathArrays) {
  // The distance of 65535 pixels would make 2184 steps of 30. The result is cut to the last index
  // of the path arrays, because it is used as one.
  EXPECT_EQ(RouteSteps(-32768, 32767), kSlotCount - 1);
  auto fleet = std::make_unique<ShipMove>();
  SetFleetRoute(*fleet, -32768, 1, 32767, 1);
  EXPECT_EQ(fleet->LastX, kSlotCount - 1);
  // Turns has its own ceiling of 255, so on very long routes it is smaller than the number of
  // steps.
  EXPECT_EQ(fleet->Turns, 255);
  EXPECT_EQ(fleet->PathX[1], 32768 - 30);
  EXPECT_EQ(fleet->PathX[550], 32768 - 30 * 550);
}

}  // namespace
}  // namespace quorvane
