#include "Turn.h"

#include <limits>

#include "opponents/AttackPlanning.h"
#include "opponents/ComputerProduction.h"
#include "opponents/OpponentFleets.h"
#include "rules/EndOfGame.h"
#include "rules/Fleets.h"
#include "rules/Production.h"
#include "rules/Statistics.h"

namespace quorvane {

namespace {

// The fleets that stepped last turn may step again.
void ReleaseFleets(GameState& state, Side side) {
  for (ShipMove& fleet : state.FleetsOf(side)) {
    if (fleet.Active && fleet.Moved) fleet.Moved = false;
  }
}

// A computer side's whole part of the turn: production, then attacks, then its fleets' steps.
void PlayComputerSide(Game& game, Side side) {
  PlaceComputerOrders(game, side);
  AdvanceComputerOrders(game, side);
  ReleaseFleets(game.state, side);
  PlanOpponentAttacks(game, side);
  StepOpponentFleets(game, side);
}

// Marks a turn as running for as long as it lives, unless one was running already.
class TurnGuard {
 public:
  explicit TurnGuard(bool& running) : running_(running), engaged_(!running) { running_ = true; }
  ~TurnGuard() {
    if (engaged_) running_ = false;
  }
  TurnGuard(const TurnGuard&) = delete;
  TurnGuard& operator=(const TurnGuard&) = delete;

  bool Engaged() const { return engaged_; }

 private:
  bool& running_;
  const bool engaged_;
};

}  // namespace

void ClearEventMarks(Game& game) {
  GameState& state = game.state;
  for (int i = 0; i < kSlotCount; ++i) {
    EventMark& mark = state.EventMarks[i];
    if (!mark.Used) continue;
    mark.Used = false;
    // An empty cell holds owner code 0 too: redrawing it would draw a planet of the player.
    const Planet& planet = state.Planets[i];
    if (const auto owner = SideOfOwner(planet.Owner); owner && planet.Present)
      game.board.RedrawPlanet(*owner, i);
    mark.Cell = -1;
    mark.Kind = 0;
  }
}

void RunTurn(Game& game, PlayerTurn player) {
  GameState& state = game.state;
  game.view.BeginTurn();
  state.ReportCount = 0;
  game.view.ShowPhase(TurnPhase::Player, 0);
  ClearEventMarks(game);
  state.Reports.fill(TurnReport{});
  if (player == PlayerTurn::Computer) {
    PlayComputerSide(game, Side::Player);
  } else {
    ReleaseFleets(state, Side::Player);
    StepPlayerFleets(game);
    CompleteProduction(game);
  }
  if (state.TurnNumber < std::numeric_limits<std::int32_t>::max()) ++state.TurnNumber;

  game.view.ShowPhase(TurnPhase::Independents, 0);
  PlaceComputerOrders(game, Side::Independents);
  AdvanceComputerOrders(game, Side::Independents);
  for (int k = 1; k <= state.OpponentsInPlay(); ++k) {
    const Side opponent = OpponentSide(k);
    game.view.ProcessEvents();
    game.view.ShowPhase(TurnPhase::Opponent, k);
    PlayComputerSide(game, opponent);
  }

  game.view.ProcessEvents();
  game.view.ShowPhase(TurnPhase::Statistics, 0);
  CheckEndOfGame(game, ShowStatistics(game).planets);
  state.History.Record(state);
  game.view.ClosingPause();
  game.view.ShowTurnNumber(state.TurnNumber);
  game.view.EndTurn(state.GameOver());
}

bool RunTurnGuarded(Game& game, bool& turnRunning) {
  const TurnGuard guard(turnRunning);
  if (!guard.Engaged()) return false;
  game.view.ProcessEvents();
  RunTurn(game);
  return true;
}

}  // namespace quorvane
