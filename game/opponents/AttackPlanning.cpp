#include "AttackPlanning.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "OpponentFleets.h"
#include "rules/FieldBounds.h"
#include "rules/Routes.h"

namespace quorvane {

namespace {

// How an opponent judges one kind of target.
struct TargetRule {
  // Weak-garrison test floor(S * numerator / denominator) + offset >= S - n.
  int weakNumerator;
  int weakDenominator;
  int weakOffset;
  int offLineThreshold;  // pixels in both directions
  int dueWithin;         // turns of the source's order
  bool sendAll;
};

struct Variant {
  TargetRule independent;
  TargetRule hostile;
};

constexpr Variant kVariantA{{1, 2, -1, 3, 4, true}, {1, 2, -1, 3, 4, false}};
constexpr Variant kVariantB{{1, 2, 0, 4, 3, true}, {1, 2, -1, 3, 4, false}};
constexpr Variant kVariantC{{5, 14, 0, 4, 2, false}, {1, 2, -1, 4, 5, true}};  // S / 2.8 = 5S / 14

// Opponent 1 plays variant A, opponent 2 variant B, the others variant C. The player's side, when
// the computer plays it, plays like opponent 1.
const Variant& VariantOf(Side side) {
  if (side == Side::Opponent1 || side == Side::Player) return kVariantA;
  if (side == Side::Opponent2) return kVariantB;
  return kVariantC;
}

enum class Outcome { Go, Abort, Next };

struct Decision {
  Outcome outcome;
  int n = 0;
};

int FloorDiv(int a, int b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// One planning step for source s and drawn target t.
class Step {
 public:
  Step(Game& game, Side side, int s, int t)
      : game_(game),
        source_(game.state.Planets[s]),
        target_(game.state.Planets[t]),
        order_(game.state.OrdersOf(side)[s]),
        S(source_.Ships),
        T(target_.Ships) {}

  Decision Independent(const TargetRule& rule) {
    int n = 0;
    if (!FirstAmount(n)) return {Outcome::Abort};
    if (!Adjust(rule, n)) return {Outcome::Abort};
    if (FloorDiv(n, 10) > T) return {Outcome::Go, FloorDiv(n, 10)};
    if (FloorDiv(n, 2) >= T) return {Outcome::Go, FloorDiv(n, 2)};
    if (T <= n) return DrawInt(game_.random, 5, 0) <= 2 ? Decision{Outcome::Go, n} : Decision{Outcome::Next};
    return {Outcome::Next};
  }

  Decision Hostile(const TargetRule& rule) {
    int n = 0;
    if (!FirstAmount(n)) return {Outcome::Abort};
    if (!Adjust(rule, n)) return {Outcome::Abort};
    if (FloorDiv(n, 10) > T) return {Outcome::Go, FloorDiv(n, 10)};
    if (FloorDiv(n, 2) >= T) return {Outcome::Go, FloorDiv(n, 2)};
    if (FloorDiv(5 * n, 6) >= T) return {Outcome::Go, FloorDiv(5 * n, 6)};  // n / 1.2
    if (T <= n)
      return DrawInt(game_.random, 10, 0) <= 4 ? Decision{Outcome::Go, n} : Decision{Outcome::Abort};
    if (S < T - 1) return {Outcome::Next};
    if (order_.TurnsLeft > 2) return {Outcome::Abort};
    return DrawInt(game_.random, 12, 0) <= 4 ? Decision{Outcome::Go, S} : Decision{Outcome::Next};
  }

 private:
  // False when the source cannot send the amount drawn (a planet without ships never sends).
  bool FirstAmount(int& n) {
    const int r = DrawInt(game_.random, 4, 0);
    n = r < 2 ? DrawInt(game_.random, S, 1) : FloorDiv(S, 2) + 1;
    return n <= S;
  }

  // Applies the weak-garrison test with its production check or its send-all adjustment; false
  // when the source sends nothing this turn.
  bool Adjust(const TargetRule& rule, int& n) const {
    if (FloorDiv(S * rule.weakNumerator, rule.weakDenominator) + rule.weakOffset >= S - n) {
      const bool offLine = std::abs(source_.X - target_.X) > rule.offLineThreshold &&
                           std::abs(source_.Y - target_.Y) > rule.offLineThreshold;
      const bool due = order_.Active && order_.TurnsLeft <= rule.dueWithin;
      return !(offLine && !due);
    }
    if (rule.sendAll && S >= T - 1) {
      if (order_.TurnsLeft > 2) return false;
      n = S;
    }
    return true;
  }

  Game& game_;
  const Planet& source_;
  const Planet& target_;
  const WorkOrder& order_;
  const int S;
  const int T;
};

}  // namespace

void PlanOpponentAttacks(Game& game, Side side) {
  GameState& state = game.state;
  const int code = OwnerCode(side);
  const int p = state.PlanetsSetting();
  const Variant& variant = VariantOf(side);
  const std::uint8_t& fleets = state.FleetCountOf(side);
  for (int s = 0; s < kSlotCount; ++s) {
    // The fleet count is a byte: a side can never have more fleets than that under way.
    if (fleets > p - 1 || fleets == std::numeric_limits<std::uint8_t>::max()) return;
    const Planet& source = state.Planets[s];
    if (!HasPlanet(state, s) || source.Owner != code || state.FleetsOf(side)[s].Active) continue;
    bool decided = false;
    for (int draw = 0; draw < p && !decided; ++draw) {
      const int t = DrawInt(game.random, kCellCount, 1);
      const Planet& target = state.Planets[t];
      const auto owner = SideOfOwner(target.Owner);
      if (!target.Present || !owner || *owner == side) continue;
      Step step(game, side, s, t);
      const Decision decision = *owner == Side::Independents ? step.Independent(variant.independent)
                                                             : step.Hostile(variant.hostile);
      if (decision.outcome == Outcome::Next) continue;
      decided = true;
      if (decision.outcome == Outcome::Go) DispatchOpponentFleet(game, side, s, t, decision.n);
    }
    if (!decided) return;
  }
}

void DispatchOpponentFleet(Game& game, Side side, int s, int t, int n) {
  GameState& state = game.state;
  Planet& source = state.Planets[s];
  const Planet& target = state.Planets[t];
  // A fleet holds at most 255 ships; a garrison read from a file can be larger.
  n = ClampToByte(n);
  ShipMove& fleet = state.FleetsOf(side)[s];
  fleet.Ships = static_cast<std::uint8_t>(n);
  fleet.Active = true;
  fleet.Moved = false;
  AddToInt16(state.ShipsInFlight[MovingSideIndex(side)], n);
  RaiseCount(state.FleetCountOf(side));
  SetFleetRoute(fleet, source.X, source.Y, target.X, target.Y);
  StepOpponentFleets(game, side);
  source.Ships = ClampToInt16(source.Ships - n);
  if (source.Present) game.board.RedrawPlanet(side, s);
  game.board.CopyBoard();
}

}  // namespace quorvane
