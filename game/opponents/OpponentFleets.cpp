/*
 * Moves a computer side's fleets and settles their arrivals. StepOpponentFleets takes active,
 * unmoved fleets one step and hands an arrived one to ResolveOpponentArrival, which lands its
 * ships, reports a battle with the player and frees the slot. The Moved flag lets the step run
 * again after a dispatch in the same turn without moving a fleet twice.
 */
#include "OpponentFleets.h"

#include "rules/Battles.h"
#include "rules/EventMarks.h"
#include "rules/FieldBounds.h"
#include "rules/Routes.h"

namespace quorvane {

void StepOpponentFleets(Game& game, Side side) {
  PerSlot<ShipMove>& fleets = game.state.FleetsOf(side);
  for (int i = 0; i < kSlotCount; ++i) {
    ShipMove& fleet = fleets[i];
    if (!fleet.Active || fleet.Moved) continue;
    fleet.Moved = true;
    if (!TakeFleetStep(fleet).arrived) continue;
    fleet.Arrived = true;
    ResolveOpponentArrival(game, side, i);
  }
}

void ResolveOpponentArrival(Game& game, Side side, int i) {
  GameState& state = game.state;
  ShipMove& fleet = state.FleetsOf(side)[i];
  const int ships = fleet.Ships;
  AddToInt16(state.ShipsInFlight[MovingSideIndex(side)], -ships);
  const int target = CellOfCorner(fleet.EndX, fleet.EndY);
  // As for the player's fleets: only a file can aim a fleet at a cell without a planet; its ships
  // are lost there.
  if (IsBoardCell(target) && state.Planets[target].Present) {
    const Landing landing = LandFleet(state, game.random, side, target, ships);
    const BattleOutcome& outcome = landing.outcome;
    if (landing.battle && landing.formerOwner == OwnerCode(Side::Player)) {
      ReportAttackOnPlayer(game, target, outcome.won, outcome.losses, outcome.won ? outcome.captured : ships);
    }
    // LandFleet has already changed the owner, so the order is found through formerOwner; a
    // computer side's order left active would later add its ships to the captor's planet.
    if (landing.battle && outcome.won) CancelProductionAt(state, landing.formerOwner, target);

    const Planet& planet = state.Planets[target];
    if (planet.Owner == OwnerCode(side)) {
      game.board.RedrawPlanetKeepingEvent(side, target);
    } else if (const auto owner = SideOfOwner(planet.Owner)) {
      game.board.RedrawPlanet(*owner, target);
    }
  }
  // Runs also for ships lost on an empty cell, since PlanOpponentAttacks stops sending when this
  // count is too high.
  LowerCount(state.FleetCountOf(side));
  fleet.Active = fleet.Routed = fleet.Moved = fleet.Arrived = false;
  fleet.Ships = 0;
  game.board.CopyBoard();
}

void ReportAttackOnPlayer(Game& game, int t, bool captured, int l, int c) {
  GameState& state = game.state;
  const TurnReport report{captured ? ReportKind::AttackLost : ReportKind::AttackHeld,
                          static_cast<std::int16_t>(t), l, c};
  state.AddReport(report);
  game.view.ShowReport(report);
  // Event kinds take the player's view: a captured planet is a lost battle.
  if (MarkEvent(state, t, captured ? EventKind::BattleLost : EventKind::BattleWon))
    game.board.DrawEventIcon(t);
}

}  // namespace quorvane
