/*
 * Runs the player's ship production from the opening of the order panel to the delivery of the
 * ships. OpenProductionOrder checks the limits and shows a first estimate, ShowProductionPreview
 * recalculates the term for a new amount, and PlaceProductionOrder stores the order in the slot
 * numbered like the planet's cell. CompleteProduction counts the orders down and adds finished
 * ships to the garrison. An order's Active flag, its planet's Producing flag and the player's
 * ProductionCount change together, on placing and on completion.
 */
#include "Production.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "EventMarks.h"
#include "FieldBounds.h"

namespace quorvane {

namespace {

constexpr int kMaxOrders = 99;

void DrawProductionPanel(Game& game, int cell, int amount, int term) {
  game.view.ShowOrderPanel({OrderKind::Production, cell, amount, term});
}

}  // namespace

void ShowRefusal(Game& game, Refusal refusal) {
  game.view.ShowRefusal(refusal);
}

// Development and resources add less the closer they are to 10. With both at 5, difficulty 1 and
// amount 1 the sum is 0.25 + 3.6 + 3.9 = 7.75, shown as 7.
int OpeningEstimate(const GameState& state, int cell, int amount) {
  const Planet& planet = state.Planets[cell];
  const int d = state.DifficultyLevel();
  return static_cast<int>(std::floor(static_cast<double>(amount) / (5 - d) +
                                     std::abs((planet.Development / 10.0 - 1) * 7.2) +
                                     std::abs((planet.Resources / 10.0 - 1) * 7.8)));
}

// For development and resources 5, difficulty 1, 100 planets and amount 10 this is 2.5 + 9 + 9 + 4
// = 24.5, shown as 24.
int ProductionPreview(const GameState& state, int cell, int amount) {
  const Planet& planet = state.Planets[cell];
  const int d = state.DifficultyLevel();
  return static_cast<int>(std::floor(static_cast<double>(amount) / (d + 3) +
                                     std::abs(15 - planet.Development - d) + (15 - planet.Resources - d) +
                                     static_cast<double>(state.PlanetsSetting()) / (25 * d)));
}

std::uint8_t OrderTerm(const GameState& state, int cell, int amount) {
  const Planet& planet = state.Planets[cell];
  const int d = state.DifficultyLevel();
  // Only the development part is made absolute; the resources part turns negative once resources
  // exceed 15 - d. With the preview's example numbers the whole term is 18 + 2.5 + 3.33, so the
  // order gets 23 turns where the preview shows 24.
  const int whole = std::abs(15 - planet.Development - d) + (15 - planet.Resources - d);
  const double term =
      whole + static_cast<double>(amount) / (d + 3) + static_cast<double>(state.PlanetsSetting()) / (30 * d);
  // Within 4..71 for the planets a new game makes; a file's development or resources could leave the byte.
  return ClampToByte(static_cast<long long>(std::floor(term)));
}

std::optional<int> OpenProductionOrder(Game& game, int cell) {
  const GameState& state = game.state;
  const Planet& planet = state.Planets[cell];
  if (state.ProductionCount[OwnerCode(Side::Player)] >= kMaxOrders) {
    ShowRefusal(game, Refusal::TooManyOrders);
    return std::nullopt;
  }
  if (planet.Producing) {
    ShowRefusal(game, Refusal::AlreadyProducing);
    return std::nullopt;
  }
  // The room counts only ships already on the planet, so reinforcements arriving later can still
  // push the garrison past the limit.
  const int room = kMaxGarrison - planet.Ships;
  if (room < 1) {
    ShowRefusal(game, Refusal::GarrisonFull);
    return std::nullopt;
  }
  DrawProductionPanel(game, cell, 1, OpeningEstimate(state, cell, 1));
  // Only a negative garrison from a file gives more room than the order's byte can count.
  return std::min<int>(room, std::numeric_limits<std::uint8_t>::max());
}

void ShowProductionPreview(Game& game, int cell, int amount) {
  DrawProductionPanel(game, cell, amount, ProductionPreview(game.state, cell, amount));
}

bool PlaceProductionOrder(Game& game, int cell, int amount) {
  GameState& state = game.state;
  WorkOrder& order = state.OrdersOf(Side::Player)[cell];
  if (order.Active) {
    ShowRefusal(game, Refusal::SlotActive);
    return false;
  }
  Planet& planet = state.Planets[cell];
  order.Amount = ClampToByte(amount);
  order.X = planet.X;
  order.Y = planet.Y;
  // Uses the clamped amount, so the term matches the ships that will really be built.
  order.TurnsLeft = OrderTerm(state, cell, order.Amount);
  order.Active = true;
  order.Cell = static_cast<std::int16_t>(cell);
  planet.Producing = true;
  RaiseCount(state.ProductionCount[OwnerCode(Side::Player)]);
  return true;
}

void CompleteProduction(Game& game) {
  GameState& state = game.state;
  PerSlot<WorkOrder>& orders = state.OrdersOf(Side::Player);
  for (int i = 0; i < kSlotCount; ++i) {
    WorkOrder& order = orders[i];
    if (!order.Active) continue;
    // The order completes on the call that finds 0 here: with TurnsLeft 2, two calls count down to
    // 0 and the third delivers.
    if (order.TurnsLeft >= 1) {
      --order.TurnsLeft;
      continue;
    }
    // A file can name any cell; an order on no planet completes without ships.
    if (IsBoardCell(order.Cell) && state.Planets[order.Cell].Present) {
      const int cell = order.Cell;
      Planet& planet = state.Planets[cell];
      // Not capped at 99: reinforcements that came while it was built stay.
      planet.Ships = ClampToInt16(planet.Ships + order.Amount);
      MarkEvent(state, cell, EventKind::ShipsBuilt);
      // Sprite, overlay, the turn's event icon and the new count.
      game.board.RedrawPlanet(Side::Player, cell);
      planet.Producing = false;
      // The report copies the amount before the slot is cleared below.
      const TurnReport report{
          .kind = ReportKind::ShipsBuilt, .cell = static_cast<std::int16_t>(cell), .ships = order.Amount};
      state.AddReport(report);
      game.view.ShowReport(report);
    }
    // Runs for orders that delivered nothing as well, since they too held a place in the count.
    LowerCount(state.ProductionCount[OwnerCode(Side::Player)]);
    order.Active = false;
    order.TurnsLeft = 0;
    order.Amount = 0;
    // Orders placed by PlaceProductionOrder have order.Cell equal to i, but a file's order may
    // name another cell, so the slot's own planet is released too.
    state.Planets[i].Producing = false;
  }
  game.board.CopyBoard();
}

}  // namespace quorvane
