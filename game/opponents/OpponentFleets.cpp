#include "OpponentFleets.h"

#include <algorithm>
#include <string>

#include "rules/Battle.h"

namespace quorvane {

namespace {

// Step fields of a fleet read from a file can point anywhere; its path has 551 entries.
std::int16_t PathAt(const PathEntries& path, int index) {
  return path[std::clamp(index, 0, kSlotCount - 1)];
}

std::int16_t ToShort(int value) {
  return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

int OpponentIndex(Side side) {
  return OwnerCode(side) - OwnerCode(Side::Opponent1);
}

}  // namespace

void StepOpponentFleets(Game& game, Side side) {
  PerSlot<ShipMove>& fleets = game.state.FleetsOf(side);
  for (int i = 0; i < kSlotCount; ++i) {
    ShipMove& fleet = fleets[i];
    if (!fleet.Active || fleet.Moved) continue;
    fleet.Moved = true;
    bool arrives = false;
    if (fleet.StepX < fleet.LastX || (fleet.StepX == fleet.LastX && fleet.StepY - 1 != fleet.LastY)) {
      fleet.Cell = static_cast<std::int16_t>(CellOfCorner(PathAt(fleet.PathX, fleet.StepX), fleet.PathY[0]));
      ++fleet.StepX;
    } else if (fleet.StepX == fleet.LastX) {
      arrives = true;
    } else if (fleet.StepY >= fleet.LastY) {
      arrives = true;
    } else {
      fleet.Cell = static_cast<std::int16_t>(
          CellOfCorner(PathAt(fleet.PathX, fleet.LastX), PathAt(fleet.PathY, fleet.StepY)));
      ++fleet.StepY;
    }
    if (!arrives) continue;
    const bool rowPhase = fleet.StepX > fleet.LastX;
    fleet.Arrived = true;
    ResolveOpponentArrival(game, side, i);
    if (rowPhase) fleet.StepY = ToShort(fleet.StepY + 1);
  }
}

void ResolveOpponentArrival(Game& game, Side side, int i) {
  GameState& state = game.state;
  ShipMove& fleet = state.FleetsOf(side)[i];
  const int code = OwnerCode(side);
  const int a = fleet.Ships;
  const int t = CellOfCorner(fleet.EndX, fleet.EndY);
  Planet& target = state.Planets[t];
  std::int16_t& inFlight = state.ShipsInFlight[MovingSideIndex(side)];
  inFlight = ToShort(inFlight - a);

  bool lost = false;
  if (target.Owner == code) {
    target.Ships = ToShort(std::min(target.Ships + a, 99));
  } else {
    const int d = target.Ships;
    const int formerOwner = target.Owner;
    const BattleResult battle = FightBattle(game.random, a, d);
    int captured = battle.C;
    if (battle.Won) {
      target.Ships = ToShort(std::min(a - battle.L + battle.C, 99));
      target.Owner = static_cast<std::uint8_t>(code);
    } else {
      target.Ships = ToShort(std::min(d + battle.L, 99));
      captured = a;
      lost = true;
    }
    if (formerOwner == OwnerCode(Side::Player)) ReportAttackOnPlayer(game, t, battle.Won, battle.L, captured);
    if (battle.Won) CancelProductionAt(state, formerOwner, t);
  }

  if (target.Present && target.Owner == code) {
    game.board.RedrawPlanetKeepingEvent(side, t);
  } else if (lost) {
    if (const auto owner = SideOfOwner(target.Owner)) game.board.RedrawPlanet(*owner, t);
  }
  std::uint8_t& fleetCount = state.FleetCount[OpponentIndex(side)];
  if (fleetCount > 0) --fleetCount;
  fleet.Active = fleet.Routed = fleet.Moved = fleet.Arrived = false;
  fleet.Ships = 0;
  game.board.CopyBoard();
}

void ReportAttackOnPlayer(Game& game, int t, bool captured, int l, int c) {
  GameState& state = game.state;
  const std::string& name = state.Planets[t].Name;
  const std::string outcome =
      captured ? " напали. Ваши силы разбиты, потери: " : " напали. Ваши силы выстояли, потери: ";
  state.AddReport("На Вашу планету " + name + outcome + std::to_string(l) +
                  ", захвачено: " + std::to_string(c));
  EventMark& mark = state.EventMarks[t];
  if (!mark.Used) {
    mark = EventMark{true, static_cast<std::int16_t>(t),
                     static_cast<std::uint8_t>(captured ? EventKind::BattleLost : EventKind::BattleWon)};
    game.board.DrawEventIcon(t);
  }
  game.view.ShowBattlePanel(BattlePanelKind::AttackOnPlayer, !captured, name, c, l);
}

void CancelProductionAt(GameState& state, int owner, int t) {
  const auto side = SideOfOwner(owner);
  if (!side) return;
  PerSlot<WorkOrder>& orders = state.OrdersOf(*side);
  for (int i = 0; i < kSlotCount; ++i) {
    WorkOrder& order = orders[i];
    if (!state.Planets[i].Present || !order.Active || order.Cell != t) continue;
    order.Active = false;
    std::uint8_t& running = state.ProductionCount[owner];
    if (running > 0) --running;
    if (*side == Side::Player && IsSlot(t)) state.Planets[t].Producing = false;
    return;
  }
}

}  // namespace quorvane
