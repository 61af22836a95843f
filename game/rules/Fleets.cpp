/*
 * Carries a player's move order from planned route to arrival. OpenMoveOrder fills the state's
 * route plan, the preview functions draw and erase marks along it, and then CancelMoveOrder drops
 * the order or DispatchFleet turns the plan into a fleet in a free slot. StepPlayerFleets moves
 * fleets cell by cell, carries the FleetMark along and hands arrivals to ResolveArrival. The Moved
 * flag holds a fleet to one step until it is cleared.
 */
#include "Fleets.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "Battles.h"
#include "FieldBounds.h"
#include "Routes.h"

namespace quorvane {

namespace {

RoutePlan& PlayerPlan(GameState& state) {
  return state.PlanOf(Side::Player);
}

// The preview's cells, from the target back to the source: the first leg up to its corner, then
// the second leg short of the target. Cells with a planet or a fleet icon are skipped.
template <typename Visit>
void ForEachPreviewCell(const GameState& state, const RoutePlan& plan, Visit visit) {
  const auto at = [&](int kx, int ky) {
    if (!IsSlot(kx) || !IsSlot(ky)) return;
    const int cell = CellOfCorner(plan.PlanX[kx], plan.PlanY[ky]);
    if (!IsBoardCell(cell) || state.Planets[cell].Present || state.Planets[cell].FleetMark) return;
    visit(cell);
  };
  // The X leg runs along PlanY[0], the Y leg along PlanX[PlanLastX]. With PlanLastX 3 and
  // PlanLastY 2 the index pairs are (3,0), (2,0), (1,0), then (3,1). With PlanLastY 0 the first
  // loop also reaches the target, which is skipped because it holds a planet.
  for (int k = plan.PlanLastX; k >= 1; --k) at(k, 0);
  for (int k = plan.PlanLastY - 1; k >= 1; --k) at(plan.PlanLastX, k);
}

}  // namespace

bool CanSendFrom(const GameState& state, int source) {
  return IsPlayersPlanet(state, source) && state.Planets[source].Ships >= 1;
}

std::optional<Refusal> MoveTargetRefusal(const GameState& state, int target) {
  // A planet just below the limit still passes; LandFleet then caps the garrison at kMaxGarrison
  // and the surplus ships are lost.
  if (IsPlayersPlanet(state, target) && state.Planets[target].Ships >= kMaxGarrison)
    return Refusal::GarrisonFull;
  return std::nullopt;
}

int MoveAmountLimit(const GameState& state, int source) {
  // A garrison of 300 gives 255, the most DispatchFleet can store in ShipsToSend without cutting
  // the amount.
  return std::clamp<int>(state.Planets[source].Ships, 1, std::numeric_limits<std::uint8_t>::max());
}

int OpenMoveOrder(Game& game, int source, int target) {
  GameState& state = game.state;
  const Planet& from = state.Planets[source];
  const Planet& to = state.Planets[target];
  // A neighbour takes 0 turn ends: the first step is taken at dispatch.
  state.MoveTime =
      ClampToByte(std::abs(from.X - to.X) / kCellPitch + std::abs(from.Y - to.Y) / kCellPitch - 1);
  // The panel shows MoveTime, so this has to follow its assignment.
  ShowMovePanel(game, target, 1);
  RoutePlan& plan = PlayerPlan(state);
  plan.FromX = from.X;
  plan.FromY = from.Y;
  plan.ToX = to.X;
  plan.ToY = to.Y;
  PlanRoute(game);
  return MoveAmountLimit(state, source);
}

void ShowMovePanel(Game& game, int target, int amount) {
  game.view.ShowOrderPanel({OrderKind::Move, target, amount, game.state.MoveTime});
}

void PlanRoute(Game& game) {
  RoutePlan& plan = PlayerPlan(game.state);
  plan.PlanLastX = static_cast<std::int16_t>(RouteSteps(plan.FromX, plan.ToX));
  plan.PlanLastY = static_cast<std::int16_t>(RouteSteps(plan.FromY, plan.ToY));
  plan.DirX = static_cast<std::int16_t>(RouteDirection(plan.FromX, plan.ToX));
  plan.DirY = static_cast<std::int16_t>(RouteDirection(plan.FromY, plan.ToY));
  FillRouteLeg(plan.PlanX, plan.FromX, plan.ToX);
  FillRouteLeg(plan.PlanY, plan.FromY, plan.ToY);
  // Counts the cells of both legs, one more than MoveTime: from corner (1,1) to (91,61) it is 150
  // / 30 = 5, where MoveTime is 4.
  plan.PlanTurns =
      ClampToByte((std::abs(plan.FromY - plan.ToY) + std::abs(plan.FromX - plan.ToX)) / kCellPitch);
  plan.PlanStepX = 1;
  plan.PlanStepY = 1;
  plan.PlanReady = true;
  plan.Animating = true;
}

void DrawRoutePreview(Game& game, int frame) {
  ForEachPreviewCell(game.state, PlayerPlan(game.state),
                     [&](int cell) { game.board.DrawRouteMark(cell, frame); });
  game.board.CopyBoard();
}

void EraseRoutePreview(Game& game) {
  ForEachPreviewCell(game.state, PlayerPlan(game.state), [&](int cell) { game.board.EraseCell(cell); });
  game.board.CopyBoard();
}

void DispatchFleet(Game& game, int amount) {
  GameState& state = game.state;
  RoutePlan& plan = PlayerPlan(state);
  PerSlot<ShipMove>& fleets = state.FleetsOf(Side::Player);
  const auto slot = std::find_if(fleets.begin(), fleets.end(), [](const ShipMove& f) { return !f.Active; });
  if (slot != fleets.end()) {
    plan.ShipsToSend = ClampToByte(amount);
    slot->Active = true;
    slot->Ships = plan.ShipsToSend;
    slot->Moved = false;
    // A free slot read from a file may still say Routed; the new fleet must take this route.
    slot->Routed = false;
    // Adds the bounded amount, the same figure as the fleet's Ships, which ResolveArrival later
    // subtracts.
    AddToInt16(state.ShipsInFlight[MovingSideIndex(Side::Player)], plan.ShipsToSend);
    for (ShipMove& fleet : fleets) {
      if (fleet.Active && !fleet.Routed) SetFleetRoute(fleet, plan.FromX, plan.FromY, plan.ToX, plan.ToY);
    }
  }
  // The preview stops even when nothing could be sent, as the panel closes either way.
  plan.Animating = false;
  // Comes before the fleet steps: afterwards its first cell would carry a FleetMark and the erase
  // would skip it.
  EraseRoutePreview(game);
  if (slot == fleets.end()) return;

  StepPlayerFleets(game);
  const int source = CellOfCorner(plan.FromX, plan.FromY);
  if (!IsBoardCell(source)) return;
  Planet& planet = state.Planets[source];
  // Uses ShipsToSend rather than the slot's Ships: a fleet sent to a neighbouring planet has
  // already arrived, and ResolveArrival has set its Ships to 0.
  planet.Ships = ClampToInt16(planet.Ships - plan.ShipsToSend);
  game.board.RedrawPlanet(Side::Player, source);
  game.board.CopyBoard();
}

void CancelMoveOrder(Game& game) {
  PlayerPlan(game.state).Animating = false;
  EraseRoutePreview(game);
}

void StepPlayerFleets(Game& game) {
  GameState& state = game.state;
  PerSlot<ShipMove>& fleets = state.FleetsOf(Side::Player);
  for (int i = 0; i < kSlotCount; ++i) {
    ShipMove& fleet = fleets[i];
    if (!fleet.Active || fleet.Moved) continue;
    fleet.Moved = true;
    const FleetStep step = TakeFleetStep(fleet);
    if (IsBoardCell(step.toCell)) {
      Planet& next = state.Planets[step.toCell];
      // Over a planet the planet stays visible, but the cell still knows a fleet is there.
      if (!next.Present) game.board.DrawFleetIcon(step.toCell);
      next.FleetMark = true;
    }
    if (IsBoardCell(step.fromCell)) {
      Planet& previous = state.Planets[step.fromCell];
      previous.FleetMark = false;
      if (!previous.Present) game.board.EraseCell(step.fromCell);
    }
    if (step.arrived) {
      fleet.Arrived = true;
      // Comes last for this fleet, since it frees the slot and clears Moved and Arrived.
      ResolveArrival(game, Side::Player, i);
    }
  }
  game.board.CopyBoard();
}

void SettleLoadedFleets(Game& game) {
  GameState& state = game.state;
  for (ShipMove& fleet : state.FleetsOf(Side::Player)) {
    if (!fleet.Active) continue;
    // Set before the board check, so it also holds for a fleet standing off the board. Were it
    // left clear, the next DispatchFleet would move this fleet too, as StepPlayerFleets steps all
    // unmoved fleets.
    fleet.Moved = true;
    const int cell = FleetCell(fleet);
    if (!IsBoardCell(cell)) continue;
    Planet& planet = state.Planets[cell];
    planet.FleetMark = true;
    if (!planet.Present) game.board.DrawFleetIcon(cell);
  }
  game.board.CopyBoard();
}

}  // namespace quorvane
