/*
 * Steps a side's active, unmoved fleets, setting Moved before the step because ResolveArrival
 * clears it again when it frees the slot.
 */
#include "OpponentFleets.h"

#include "rules/Battles.h"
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
    ResolveArrival(game, side, i);
  }
}

}  // namespace quorvane
