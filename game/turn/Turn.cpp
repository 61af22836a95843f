#include "Turn.h"

#include <limits>
#include <string>
#include <string_view>

#include "opponents/AttackPlanning.h"
#include "opponents/ComputerProduction.h"
#include "opponents/OpponentFleets.h"
#include "rules/Fleets.h"
#include "rules/Production.h"
#include "rules/Statistics.h"

namespace quorvane {

namespace {

// The status line names who is acting; each text has its own left edge.
void ShowStatus(Game& game, int left, std::string_view text) {
  game.view.ClearPanel(Panel::Status);
  game.view.DrawPanelText(Panel::Status, left, 0, TextColour::Detail, text);
}

// The fleets that stepped last turn may step again.
void ReleaseFleets(GameState& state, Side side) {
  for (ShipMove& fleet : state.FleetsOf(side)) {
    if (fleet.Active && fleet.Moved) fleet.Moved = false;
  }
}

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

void RunTurn(Game& game) {
  GameState& state = game.state;
  game.view.BeginTurn();
  state.ReportCount = 0;
  ShowStatus(game, 11, "Наши ходят...");
  ClearEventMarks(game);
  for (std::string& line : state.Reports) line.clear();
  ReleaseFleets(state, Side::Player);
  StepPlayerFleets(game);
  CompleteProduction(game);
  if (state.TurnNumber < std::numeric_limits<std::int32_t>::max()) ++state.TurnNumber;

  ShowStatus(game, 7, "Ход независимых");
  PlaceComputerOrders(game, Side::Independents);
  AdvanceComputerOrders(game, Side::Independents);
  for (int k = 1; k <= state.OpponentsInPlay(); ++k) {
    const Side opponent = OpponentSide(k);
    game.view.ProcessEvents();
    ShowStatus(game, 9, "Ход оппонента " + std::to_string(k));
    PlaceComputerOrders(game, opponent);
    AdvanceComputerOrders(game, opponent);
    ReleaseFleets(state, opponent);
    PlanOpponentAttacks(game, opponent);
    StepOpponentFleets(game, opponent);
  }

  game.view.ProcessEvents();
  ShowStatus(game, 9, "Сбор статистики");
  ShowStatistics(game);
  game.view.ClosingPause();
  game.view.ShowTurnNumber(state.TurnNumber);
  game.view.EndTurn(state.GameOver);
}

bool RunTurnGuarded(Game& game, bool& turnRunning) {
  if (turnRunning) return false;
  turnRunning = true;
  game.view.ProcessEvents();
  RunTurn(game);
  turnRunning = false;
  return true;
}

}  // namespace quorvane
