#include "Battles.h"

#include <algorithm>
#include <cmath>

#include "EventMarks.h"
#include "FieldBounds.h"

namespace quorvane {

namespace {

// floor(6 n / 5), the 1.2 times the table compares with, rounded toward minus infinity.
int SixFifths(int n) {
  return static_cast<int>(std::floor(6.0 * n / 5.0));
}

// How one row of the battle table draws: u = floor(R * range + 1) wins when it lies in
// [winFrom, winTo] (no u at all when range is 0), then L and C as floor(R * n + offset).
struct BattleRow {
  int range;
  int winFrom;
  int winTo;
  int offset;
};

constexpr BattleRow kClose{40, 1, 29, 1};          // A a little above D
constexpr BattleRow kStronger{0, 0, 0, 0};         // A well above D: always won
constexpr BattleRow kOverwhelming{100, 1, 98, 0};  // A at least 3 D, or D = 0
constexpr BattleRow kEven{10, 5, 10, 0};           // A = D
constexpr BattleRow kCloseWeaker{40, 40, 40, 1};   // D a little above A
constexpr BattleRow kWeaker{100, 100, 100, 0};     // D well above A

const BattleRow& RowFor(int a, int d) {
  if (a > d && a <= SixFifths(d)) return kClose;
  if (a > SixFifths(d) && a < 3 * d) return kStronger;
  if (a > d && a >= 3 * d) return kOverwhelming;
  if (a == d) return kEven;
  if (d <= SixFifths(a)) return kCloseWeaker;
  return kWeaker;
}

}  // namespace

BattleOutcome FightBattle(RandomSource& random, int attackers, int defenders) {
  const BattleRow& row = RowFor(attackers, defenders);
  BattleOutcome outcome;
  if (row.range == 0) {
    outcome.won = true;
  } else {
    const int u = DrawInt(random, row.range, 1);
    outcome.won = u >= row.winFrom && u <= row.winTo;
  }
  outcome.losses = ClampToByte(DrawInt(random, attackers, row.offset));
  if (outcome.won) outcome.captured = ClampToByte(DrawInt(random, defenders, row.offset));
  return outcome;
}

Landing LandFleet(GameState& state, RandomSource& random, Side side, int cell, int ships) {
  Planet& planet = state.Planets[cell];
  Landing landing;
  landing.formerOwner = planet.Owner;
  const int d = planet.Ships;
  if (planet.Owner == OwnerCode(side)) {
    planet.Ships = ClampToInt16(std::min(d + ships, kMaxGarrison));
    return landing;
  }
  landing.battle = true;
  landing.outcome = FightBattle(random, ships, d);
  if (landing.outcome.won) {
    planet.Ships =
        ClampToInt16(std::min(ships - landing.outcome.losses + landing.outcome.captured, kMaxGarrison));
    planet.Owner = static_cast<std::uint8_t>(OwnerCode(side));
  } else {
    planet.Ships = ClampToInt16(std::min(d + landing.outcome.losses, kMaxGarrison));
  }
  return landing;
}

void CancelProductionAt(GameState& state, int owner, int cell) {
  if (!SideOfOwner(owner)) return;
  PerSlot<WorkOrder>& orders = state.WorkOrders[owner];
  for (int i = 0; i < kSlotCount; ++i) {
    WorkOrder& order = orders[i];
    if (!state.Planets[i].Present || !order.Active || order.Cell != cell) continue;
    // TurnsLeft and Amount stay: the opponents' planning reads TurnsLeft of a cancelled order.
    order.Active = false;
    LowerCount(state.ProductionCount[owner]);
    if (owner == OwnerCode(Side::Player) && IsSlot(cell)) state.Planets[cell].Producing = false;
    return;
  }
}

void ResolveArrival(Game& game, int index) {
  GameState& state = game.state;
  ShipMove& fleet = state.FleetsOf(Side::Player)[index];
  const int ships = fleet.Ships;
  AddToInt16(state.ShipsInFlight[MovingSideIndex(Side::Player)], -ships);
  const int target = CellOfCorner(fleet.EndX, fleet.EndY);
  // Only a file can aim a fleet at a cell without a planet; its ships are lost there.
  if (IsBoardCell(target) && state.Planets[target].Present) {
    const Landing landing = LandFleet(state, game.random, Side::Player, target, ships);
    if (landing.battle) {
      const BattleOutcome& outcome = landing.outcome;
      ReportBattle(game, outcome.won, outcome.losses, outcome.won ? outcome.captured : ships, target,
                   landing.formerOwner);
    }
    const Planet& planet = state.Planets[target];
    if (planet.Owner == OwnerCode(Side::Player)) {
      game.board.RedrawPlanet(Side::Player, target);
    } else if (const auto owner = SideOfOwner(planet.Owner)) {
      // Also covers the event icon that the report drew.
      game.board.RedrawPlanet(*owner, target);
    }
  }
  fleet.Ships = 0;
  fleet.Active = false;
  fleet.Routed = false;
  fleet.Moved = false;
  fleet.Arrived = false;
  game.board.CopyBoard();
}

void ReportBattle(Game& game, bool won, int losses, int captured, int cell, int formerOwner) {
  GameState& state = game.state;
  const TurnReport report{won ? ReportKind::BattleWon : ReportKind::BattleLost,
                          static_cast<std::int16_t>(cell), losses, captured};
  state.AddReport(report);
  game.view.ShowReport(report);
  if (MarkEvent(state, cell, won ? EventKind::BattleWon : EventKind::BattleLost))
    game.board.DrawEventIcon(cell);
  if (won && formerOwner >= 1 && formerOwner < kSideCount) CancelProductionAt(state, formerOwner, cell);
}

}  // namespace quorvane
