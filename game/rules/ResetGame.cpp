/*
 * Wipes planets, orders, fleets, routes, reports and counters, then has LoadForm build the new
 * board, yielding to the window's events during the long loops.
 */
#include "ResetGame.h"

#include "NewGame.h"

namespace quorvane {

void ResetGame(Game& game) {
  GameState& state = game.state;
  game.view.ShowProgress(ProgressKind::GameCreation);
  game.view.ProcessEvents();
  // LoadForm tests this flag; false makes it generate planets instead of redrawing the wiped slots
  // as a loaded game.
  state.LoadedGame = false;
  state.Result = GameResult::None;
  game.view.ClearSelection();
  for (int i = 0; i < kSlotCount; ++i) {
    state.Planets[i] = Planet{};
    for (auto& orders : state.WorkOrders) orders[i] = WorkOrder{};
    for (auto& fleets : state.ShipMoves) fleets[i] = ShipMove{};
    game.view.ProcessEvents();
  }
  state.RoutePlans.fill(RoutePlan{});
  state.ShipsInFlight.fill(0);
  for (auto& report : state.Reports) {
    report = TurnReport{};
    game.view.ProcessEvents();
  }
  state.FleetCount.fill(0);
  state.PlayerFleetCount = 0;
  state.ProductionCount.fill(0);
  state.ReportCount = 0;
  LoadForm(game);
  game.view.CloseProgress();
}

}  // namespace quorvane
