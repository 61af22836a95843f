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

// A battle the player fought in, as attacker or as defender: the report line, the battle panel and
// the event mark. The report gives the attacker's losses, and as captured C when the attacker won
// or the attacking fleet's size when the planet held.
void ReportPlayersBattle(Game& game, Side side, const Landing& landing, int cell, int ships) {
  const bool attacking = side == Side::Player;
  if (!attacking && landing.formerOwner != OwnerCode(Side::Player)) return;
  const BattleOutcome& outcome = landing.outcome;
  GameState& state = game.state;
  ReportKind kind;
  if (attacking) {
    kind = outcome.won ? ReportKind::BattleWon : ReportKind::BattleLost;
  } else {
    kind = outcome.won ? ReportKind::AttackLost : ReportKind::AttackHeld;
  }
  const TurnReport report{kind, static_cast<std::int16_t>(cell), outcome.losses,
                          outcome.won ? outcome.captured : ships};
  state.AddReport(report);
  game.view.ShowReport(report);
  const bool playerWon = attacking == outcome.won;
  if (MarkEvent(state, cell, playerWon ? EventKind::BattleWon : EventKind::BattleLost))
    game.board.DrawEventIcon(cell);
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
    if (!HasPlanet(state, i) || !order.Active || order.Cell != cell) continue;
    // TurnsLeft and Amount stay: the opponents' planning reads TurnsLeft of a cancelled order.
    order.Active = false;
    LowerCount(state.ProductionCount[owner]);
    if (owner == OwnerCode(Side::Player) && IsSlot(cell)) state.Planets[cell].Producing = false;
    return;
  }
}

void ResolveArrival(Game& game, Side side, int index) {
  GameState& state = game.state;
  ShipMove& fleet = state.FleetsOf(side)[index];
  const int ships = fleet.Ships;
  AddToInt16(state.ShipsInFlight[MovingSideIndex(side)], -ships);
  const int target = CellOfCorner(fleet.EndX, fleet.EndY);
  // Only a file can aim a fleet at a cell without a planet; its ships are lost there.
  if (HasPlanet(state, target)) {
    const Landing landing = LandFleet(state, game.random, side, target, ships);
    if (landing.battle) {
      const BattleOutcome& outcome = landing.outcome;
      ReportPlayersBattle(game, side, landing, target, ships);
      if (outcome.won) CancelProductionAt(state, landing.formerOwner, target);
    }
    const Planet& planet = state.Planets[target];
    if (planet.Owner == OwnerCode(side)) {
      // The event icon the report drew stays; the player's planets are always drawn with theirs.
      if (side == Side::Player) {
        game.board.RedrawPlanet(side, target);
      } else {
        game.board.RedrawPlanetKeepingEvent(side, target);
      }
    } else if (const auto owner = SideOfOwner(planet.Owner)) {
      // Also covers the event icon that the report drew.
      game.board.RedrawPlanet(*owner, target);
    }
  }
  // The player's count moves only while the computer plays the player's side.
  LowerCount(state.FleetCountOf(side));
  fleet.Ships = 0;
  fleet.Active = false;
  fleet.Routed = false;
  fleet.Moved = false;
  fleet.Arrived = false;
  game.board.CopyBoard();
}

}  // namespace quorvane
