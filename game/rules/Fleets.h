#pragma once

#include "Game.h"

namespace quorvane {

// The player's move orders and fleets. Source and target are board cells holding planets; the
// window keeps the selection and passes them in.

// Prepares the move order: MoveTime, the move panel for amount 1, and the route plan with its
// preview running. Returns the largest amount the panel offers (the source's ships, at most the
// 255 a fleet can hold). Called only when the source holds at least one ship.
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

}  // namespace quorvane
