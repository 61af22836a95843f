// Many seeded random games of a few hundred turns each, with the state checked after every turn:
// whatever the draws, the counters must match the orders and fleets they count, garrisons and
// fleets must stay inside their bounds, and every fleet inside its route.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rules/Fleets.h"
#include "rules/NewGame.h"
#include "rules/Production.h"
#include "rules/SilentViews.h"
#include "rules/Statistics.h"
#include "support/RecordingViews.h"
#include "turn/Turn.h"

namespace quorvane {
namespace {

// A garrison holds at most 99 ships. Only the player's own production is added without that cap:
// an order of at most 98 ships (99 - garrison when placed) can complete on a garrison that
// reinforcements have brought back to 99.
constexpr int kGarrisonCap = 99;
constexpr int kPlayerGarrisonCap = kGarrisonCap + 98;

struct SoakCase {
  int difficulty;
  int opponents;
  int planets;
  int turns;
  bool playerActs;
  bool recording;
};

// Problems found in one state; empty when every invariant holds.
class Checker {
 public:
  explicit Checker(const GameState& state) : state_(state) {}

  std::vector<std::string> Check() {
    CheckPlanets();
    CheckOrders();
    CheckFleets();
    if (state_.ReportCount > kMaxReportCount) Fail("ReportCount " + std::to_string(state_.ReportCount));
    return problems_;
  }

 private:
  void Fail(std::string problem) { problems_.push_back(std::move(problem)); }

  void CheckPlanets() {
    for (int cell = 1; cell <= kCellCount; ++cell) {
      const Planet& planet = state_.Planets[cell];
      if (!planet.Present) continue;
      const std::string where = "planet " + std::to_string(cell);
      if (planet.Owner > OwnerCode(OpponentSide(state_.OpponentsInPlay())))
        Fail(where + " owned by side " + std::to_string(planet.Owner) + " not in play");
      const int cap = planet.Owner == OwnerCode(Side::Player) ? kPlayerGarrisonCap : kGarrisonCap;
      if (planet.Ships < 0 || planet.Ships > cap)
        Fail(where + " of side " + std::to_string(planet.Owner) + " holds " + std::to_string(planet.Ships));
    }
  }

  void CheckOrders() {
    PerSlot<int> ordersOnCell{};
    for (Side side : kAllSides) {
      const int code = OwnerCode(side);
      int active = 0;
      for (int i = 0; i < kSlotCount; ++i) {
        const WorkOrder& order = state_.OrdersOf(side)[i];
        if (!order.Active) continue;
        ++active;
        ++ordersOnCell[i];
        const std::string where = "order of side " + std::to_string(code) + " at " + std::to_string(i);
        const Planet& planet = state_.Planets[i];
        if (order.Cell != i) Fail(where + " names cell " + std::to_string(order.Cell));
        if (!planet.Present || planet.Owner != code) Fail(where + " on a planet of another side");
      }
      if (active != state_.ProductionCount[code])
        Fail("side " + std::to_string(code) + " runs " + std::to_string(active) +
             " orders, ProductionCount " + std::to_string(state_.ProductionCount[code]));
    }
    for (int i = 0; i < kSlotCount; ++i) {
      if (ordersOnCell[i] > 1) Fail(std::to_string(ordersOnCell[i]) + " orders on cell " + std::to_string(i));
      // The player's orders and Producing go together.
      if (state_.Planets[i].Producing != state_.OrdersOf(Side::Player)[i].Active)
        Fail("Producing of planet " + std::to_string(i) + " differs from the player's order");
    }
  }

  void CheckFleets() {
    for (int m = 0; m < kMovingSideCount; ++m) {
      const Side side = m == 0 ? Side::Player : OpponentSide(m);
      const int shipCap = side == Side::Player ? kPlayerGarrisonCap : kGarrisonCap;
      int count = 0;
      int ships = 0;
      for (int i = 0; i < kSlotCount; ++i) {
        const ShipMove& fleet = state_.ShipMoves[m][i];
        if (!fleet.Active) continue;
        ++count;
        ships += fleet.Ships;
        CheckFleet(side, i, fleet, shipCap);
      }
      const std::string who = "side " + std::to_string(OwnerCode(side));
      if (ships != state_.ShipsInFlight[m])
        Fail(who + " has " + std::to_string(ships) + " ships under way, ShipsInFlight " +
             std::to_string(state_.ShipsInFlight[m]));
      if (m > 0 && count != state_.FleetCount[m - 1])
        Fail(who + " has " + std::to_string(count) + " fleets, FleetCount " +
             std::to_string(state_.FleetCount[m - 1]));
      if (m > state_.OpponentsInPlay() && count > 0) Fail(who + " is not in play but has fleets");
    }
  }

  void CheckFleet(Side side, int i, const ShipMove& fleet, int shipCap) {
    const std::string where = "fleet " + std::to_string(i) + " of side " + std::to_string(OwnerCode(side));
    if (fleet.Ships > shipCap) Fail(where + " carries " + std::to_string(fleet.Ships));
    if (!fleet.Routed || !fleet.Moved || fleet.Arrived) Fail(where + " has wrong flags");
    if (fleet.LastX < 0 || fleet.LastX >= kColumns || fleet.LastY < 0 || fleet.LastY >= kRows) {
      Fail(where + " has a route of " + std::to_string(fleet.LastX) + " x " + std::to_string(fleet.LastY));
      return;
    }
    // The first leg is walked before the second; a step past the end would have been the arrival.
    const bool firstLeg = fleet.StepX <= fleet.LastX;
    if (fleet.StepX < 1 || fleet.StepX > fleet.LastX + 1 || fleet.StepY < 1 ||
        fleet.StepY > fleet.LastY + 1 || (firstLeg && fleet.StepY != 1))
      Fail(where + " is at step " + std::to_string(fleet.StepX) + ", " + std::to_string(fleet.StepY) +
           " of " + std::to_string(fleet.LastX) + ", " + std::to_string(fleet.LastY));
    if (fleet.PathX[0] != fleet.StartX || fleet.PathX[fleet.LastX] != fleet.EndX ||
        fleet.PathY[0] != fleet.StartY || fleet.PathY[fleet.LastY] != fleet.EndY)
      Fail(where + " has paths that do not join its ends");
    if (!IsBoardCell(fleet.Cell)) Fail(where + " is off the board at " + std::to_string(fleet.Cell));
    // An opponent's fleet lives in the slot of the planet it left.
    if (side != Side::Player && (fleet.StartX != state_.Planets[i].X || fleet.StartY != state_.Planets[i].Y ||
                                 !state_.Planets[i].Present))
      Fail(where + " did not start from its slot's planet");
  }

  const GameState& state_;
  std::vector<std::string> problems_;
};

// The cells 1..550 that pass the test, in order.
template <typename Keep>
std::vector<int> CellsWhere(Keep keep) {
  std::vector<int> cells;
  for (int cell = 1; cell <= kCellCount; ++cell) {
    if (keep(cell)) cells.push_back(cell);
  }
  return cells;
}

int Pick(RandomSource& choices, const std::vector<int>& cells) {
  return cells[static_cast<std::size_t>(DrawInt(choices, static_cast<int>(cells.size()), 0))];
}

// The player between turns, as the window lets it act: a few production orders with random
// amounts, and fleets that mostly attack where they outnumber the garrison (a player who only
// threw ships away would lose before the long games get going), now and then any amount, and now
// and then a move order cancelled instead of confirmed.
void PlayerActs(Game& game, RandomSource& choices) {
  const GameState& state = game.state;
  for (int k = DrawInt(choices, 3, 0); k > 0; --k) {
    const std::vector<int> own = CellsWhere([&](int cell) { return IsPlayersPlanet(state, cell); });
    if (own.empty()) return;
    const int cell = Pick(choices, own);
    if (const auto most = OpenProductionOrder(game, cell)) {
      PlaceProductionOrder(game, cell, DrawInt(choices, *most, 1));
    }
  }
  const std::vector<int> targets = CellsWhere([&](int cell) { return state.Planets[cell].Present; });
  for (int k = DrawInt(choices, 4, 0); k > 0; --k) {
    const std::vector<int> sources = CellsWhere([&](int cell) { return CanSendFrom(state, cell); });
    if (sources.empty()) return;
    const int source = Pick(choices, sources);
    const int target = Pick(choices, targets);
    const Planet& to = state.Planets[target];
    const bool own = to.Owner == OwnerCode(Side::Player);
    // The window never targets the selected planet itself, and refuses the targets the rules refuse.
    if (target == source || MoveTargetRefusal(state, target)) continue;
    const bool anyAmount = DrawInt(choices, 6, 0) == 0;
    if (!own && !anyAmount && state.Planets[source].Ships <= to.Ships) continue;
    const int most = OpenMoveOrder(game, source, target);
    if (DrawInt(choices, 8, 0) == 0) {
      CancelMoveOrder(game);
    } else if (own || anyAmount) {
      DispatchFleet(game, DrawInt(choices, most, 1));
    } else {
      DispatchFleet(game, DrawInt(choices, most - to.Ships, to.Ships + 1));
    }
  }
}

// Plays one game, stopping at the first broken invariant.
void Soak(const SoakCase& soak, std::uint64_t seed) {
  testing::RecordingBoard recordingBoard;
  testing::RecordingView recordingView;
  SilentBoard silentBoard;
  SilentView silentView;
  BoardView& board = soak.recording ? static_cast<BoardView&>(recordingBoard) : silentBoard;
  GameView& view = soak.recording ? static_cast<GameView&>(recordingView) : silentView;
  SeededRandom random(seed);
  SeededRandom choices(seed ^ 0x5eedu);
  auto state = std::make_unique<GameState>();
  Game game{*state, board, view, random};

  StartNewGame(game, soak.difficulty, soak.opponents, soak.planets);

  const std::string gameName = "difficulty " + std::to_string(soak.difficulty) + ", " +
                               std::to_string(soak.opponents) + " opponents, " +
                               std::to_string(soak.planets) + " planets, seed " + std::to_string(seed);
  for (int turn = 1; turn <= soak.turns && !state->GameOver(); ++turn) {
    if (soak.playerActs) PlayerActs(game, choices);
    const std::int32_t before = state->TurnNumber;
    RunTurn(game);
    recordingBoard.calls.clear();
    recordingView.calls.clear();
    std::vector<std::string> problems = Checker(*state).Check();
    if (state->TurnNumber != before + 1)
      problems.push_back("turn number " + std::to_string(state->TurnNumber));
    const SideCounts counts = CountSides(*state);
    int othersLeft = 0;
    for (int code = OwnerCode(Side::Independents); code <= OwnerCode(OpponentSide(state->OpponentsInPlay()));
         ++code)
      othersLeft += counts.planets[code];
    if (state->GameOver() != (counts.planets[OwnerCode(Side::Player)] == 0 || othersLeft == 0))
      problems.push_back("the result does not follow the planet counts");
    if (!problems.empty()) {
      std::string all;
      for (const std::string& problem : problems) all += "\n  " + problem;
      ADD_FAILURE() << gameName << ", after turn " << turn << ":" << all;
      return;
    }
  }
}

class SoakTest : public ::testing::TestWithParam<SoakCase> {};

TEST_P(SoakTest, InvariantsHoldAfterEveryTurn) {
  const SoakCase& soak = GetParam();
  // A few seeds per setting; the seed is part of the failure message, so a failure can be replayed.
  for (std::uint64_t seed = 1; seed <= 8; ++seed)
    Soak(soak, seed * 7919 + static_cast<std::uint64_t>(soak.planets));
}

// A spread of settings: every difficulty and opponent count, small to large boards, with and without
// the player acting, on recording and silent views.
INSTANTIATE_TEST_SUITE_P(
    Games, SoakTest,
    ::testing::Values(SoakCase{1, 0, 10, 300, false, true}, SoakCase{1, 1, 40, 300, true, false},
                      SoakCase{2, 2, 75, 300, true, true}, SoakCase{3, 3, 120, 200, false, false},
                      SoakCase{2, 5, 200, 200, true, false}, SoakCase{3, 5, 200, 200, false, true},
                      SoakCase{1, 4, 160, 200, true, true}, SoakCase{3, 1, 25, 300, true, false},
                      SoakCase{2, 3, 10, 300, true, true}, SoakCase{3, 0, 100, 300, true, false}));

}  // namespace
}  // namespace quorvane
