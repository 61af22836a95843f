#pragma once

#include <optional>

#include "Game.h"
#include "Production.h"

namespace quorvane {

// The player's move orders and fleets. Source and target are board cells holding planets; the
// window keeps the selection and passes them in.

// Whether the player can send a fleet from the cell: a planet of the player's with at least one
// ship. A turn that runs while a planet is selected can take the planet or its ships.
bool CanSendFrom(const GameState& state, int source);
// Why no move order may go to the target, if it may not: a planet of the player's that already
// holds 99 ships or more takes no fleet (GarrisonFull). Every other planet may be a target.
std::optional<Refusal> MoveTargetRefusal(const GameState& state, int target);
// The most ships a move order from the source can send: what it holds, at most the 255 a fleet
// can carry, and at least 1 (the move panel's smallest amount; CanSendFrom comes first).
int MoveAmountLimit(const GameState& state, int source);

// Prepares the move order: MoveTime, the move panel for amount 1, and the route plan with its
// preview running. Returns the largest amount the panel offers, MoveAmountLimit. Called only when
// the source holds at least one ship.
int OpenMoveOrder(Game& game, int source, int target);
// Redraws the open move panel for a new amount.
void ShowMovePanel(Game& game, int target, int amount);
// Fills the player's route plan from its From and To corners and sets Animating; while it stays
// set the window draws a preview frame every 0.1 s.
void PlanRoute(Game& game);
// One frame 0..10 of the preview: route marks on the empty cells between source and target.
void DrawRoutePreview(Game& game, int frame);
void EraseRoutePreview(Game& game);
// Confirming the move panel: sends a fleet of `amount` ships along the planned route, takes its
// first step at once and the ships off the source. Nothing is sent when all slots are busy.
void DispatchFleet(Game& game, int amount);
// Stops and erases the route preview.
void CancelMoveOrder(Game& game);
// Moves every player fleet that has not moved in this turn one cell on, resolving arrivals.
void StepPlayerFleets(Game& game);
// A game read from a file is as it was saved, between two turns: the player's fleets under way took
// their step in the saved turn and step again in the next; their icons and marks go on the cells
// they stand on. (The computer sides release their fleets before stepping them anyway.)
void SettleLoadedFleets(Game& game);

}  // namespace quorvane
