#include "ComputerProduction.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "rules/FieldBounds.h"

namespace quorvane {

namespace {

// How the independents and the opponents differ in their production, with P the planet-count
// setting and L the difficulty.
struct ProductionRule {
  // Nothing is placed while the side runs more than floor(P / (base - perLevel * L)) + offset orders.
  int limitDivisorBase;
  int limitDivisorPerLevel;
  int limitOffset;
  // Placement ends, tested before each new order, this many orders above that limit.
  int endSlack;
  bool drawsScaleWithLevel;  // P * L + 1 cell draws a turn instead of P + 1
  // Amount = floor(R * spread) + perLevel * (4 - L) + 1.
  int amountSpread;
  int amountPerLevel;
  // TurnsLeft = floor(Amount / (L + offset) + |base - Dev - L| + (base - Res - L) + P / (divisor * L)).
  int termLevelOffset;
  int termBase;
  int termPlanetDivisor;
};

constexpr ProductionRule kIndependents{4, 1, 0, 1, false, 5, 2, 3, 15, 10};
constexpr ProductionRule kOpponents{1, 0, -1, 0, true, 22, 4, 4, 13, 30};

// The player's side, when the computer plays it, builds as an opponent does.
const ProductionRule& RuleOf(Side side) {
  return side == Side::Independents ? kIndependents : kOpponents;
}

}  // namespace

void PlaceComputerOrders(Game& game, Side side) {
  GameState& state = game.state;
  const ProductionRule& rule = RuleOf(side);
  const int p = state.PlanetsSetting();
  const int l = state.DifficultyLevel();
  const int code = OwnerCode(side);
  const int divisor = rule.limitDivisorBase - rule.limitDivisorPerLevel * l;
  const int limit = static_cast<int>(std::floor(static_cast<double>(p) / divisor)) + rule.limitOffset;
  std::uint8_t& running = state.ProductionCount[code];
  if (running > limit) return;

  PerSlot<WorkOrder>& orders = state.OrdersOf(side);
  const long draws = static_cast<long>(p) * (rule.drawsScaleWithLevel ? l : 1) + 1;
  for (long draw = 0; draw < draws; ++draw) {
    const int cell = DrawInt(game.random, kCellCount, 1);
    const Planet& planet = state.Planets[cell];
    if (!planet.Present || planet.Owner != code || planet.Ships >= kMaxGarrison || orders[cell].Active)
      continue;
    // The count is a byte: a side with more planets than that cannot run more orders.
    if (running > limit + rule.endSlack || running == std::numeric_limits<std::uint8_t>::max()) return;
    const int amount = DrawInt(game.random, rule.amountSpread, rule.amountPerLevel * (4 - l) + 1);
    const double term = static_cast<double>(amount) / (l + rule.termLevelOffset) +
                        std::abs(rule.termBase - planet.Development - l) +
                        (rule.termBase - planet.Resources - l) +
                        static_cast<double>(p) / (rule.termPlanetDivisor * l);
    WorkOrder& order = orders[cell];
    order.Amount = static_cast<std::uint8_t>(amount);
    order.X = planet.X;
    order.Y = planet.Y;
    order.TurnsLeft = ClampToByte(static_cast<long long>(std::floor(term)));
    order.Active = true;
    order.Cell = static_cast<std::int16_t>(cell);
    ++running;
  }
}

void AdvanceComputerOrders(Game& game, Side side) {
  GameState& state = game.state;
  std::uint8_t& running = state.ProductionCount[OwnerCode(side)];
  for (WorkOrder& order : state.OrdersOf(side)) {
    if (!order.Active) continue;
    if (order.TurnsLeft > 0) {
      --order.TurnsLeft;
      continue;
    }
    // A loaded file can name any cell; an order on no board cell completes without ships.
    if (IsBoardCell(order.Cell)) {
      Planet& planet = state.Planets[order.Cell];
      planet.Ships = static_cast<std::int16_t>(std::min(planet.Ships + order.Amount, kMaxGarrison));
      if (planet.Present) game.board.RedrawPlanet(side, order.Cell);
    }
    if (running > 0) --running;
    order.Active = false;
    order.TurnsLeft = 0;
    order.Amount = 0;
  }
  game.board.CopyBoard();
}

}  // namespace quorvane
