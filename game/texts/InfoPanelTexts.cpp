/*
 * Builds the texts for the planet, production and fleet panels, the turn number and the report
 * counter from the game state, which it only reads. The lookups by cell first test the cell and
 * its flag in Planets, then search the player's orders or fleets where the panel needs them. Rows
 * have fixed heights, while some titles are centred roughly by character count.
 */
#include "InfoPanelTexts.h"

#include <algorithm>
#include <array>

#include "rules/Routes.h"

namespace quorvane {

namespace {

QString Name(const Planet& planet) {
  return QString::fromStdString(planet.Name);
}

PanelText Detail(double y, const QString& text) {
  return {QPointF(1, y), TextRole::Detail, text, {}, {}};
}

PanelText NamedDetail(double y, const QString& prefix, const QString& name) {
  return {QPointF(1, y), TextRole::Detail, prefix, name, {}};
}

// Indexed by owner code, so the order must stay player, independents, then opponents 1 to 5.
constexpr std::array<const char*, kSideCount> kOwnerTexts = {
    "Ст.: Ваша",       "Ст.: Независимость", "Ст.: Оппонент 1", "Ст.: Оппонент 2",
    "Ст.: Оппонент 3", "Ст.: Оппонент 4",    "Ст.: Оппонент 5"};
// The independents move no fleets: no status for them.
constexpr std::array<const char*, kSideCount> kFleetStatusTexts = {"Статус: Ваши",       "",
                                                                   "Статус: Оппонент 1", "Статус: Оппонент 2",
                                                                   "Статус: Оппонент 3", "Статус: Оппонент 4",
                                                                   "Статус: Оппонент 5"};

}  // namespace

QString OwnerText(int owner) {
  if (owner < 0 || owner >= kSideCount) return {};
  return QString::fromUtf8(kOwnerTexts[owner]);
}

// The prefix has 9 characters, so a 4-letter name gives (1000 - 52 x 13) / 15 = 21.6 pixels. From
// 11 letters on the result would be negative and becomes 0.
PanelTexts PlanetInfo(const Planet& planet) {
  const QString prefix = QStringLiteral("Планета: ");
  const QString name = Name(planet);
  // A name longer than the rough centring allows starts at the panel's edge, not left of it.
  const double left = std::max(0.0, CentredLeft(1000, 52, prefix + name));
  PanelTexts texts = {{QPointF(left, 1), TextRole::Title, prefix, name, {}}};
  // An unknown owner drops only this row; the rows below keep their heights and a gap remains.
  if (const QString owner = OwnerText(planet.Owner); !owner.isEmpty()) texts.push_back(Detail(15, owner));
  texts.push_back(Detail(27, QStringLiteral("Корабли: %1").arg(planet.Ships)));
  texts.push_back(Detail(39, QStringLiteral("Развитие: %1").arg(planet.Development)));
  texts.push_back(Detail(51, QStringLiteral("Ресурсы: %1").arg(planet.Resources)));
  return texts;
}

PanelTexts PlanetInfo(const GameState& state, int cell) {
  if (!IsSlot(cell) || !state.Planets[cell].Present) return {};
  return PlanetInfo(state.Planets[cell]);
}

// The Producing flag alone is not enough: a flagged cell without an active order of the player
// also gives an empty list. The first match in slot order wins.
PanelTexts ProductionInfo(const GameState& state, int cell) {
  if (!IsSlot(cell) || !state.Planets[cell].Producing) return {};
  const PerSlot<WorkOrder>& orders = state.OrdersOf(Side::Player);
  for (const WorkOrder& order : orders) {
    if (!order.Active || order.Cell != cell) continue;
    return {{QPointF(19, 1), TextRole::Title, QStringLiteral("Производство"), {}, {}},
            Detail(15, QStringLiteral("Срок: %1").arg(order.TurnsLeft)),
            Detail(27, QStringLiteral("Количество: %1").arg(order.Amount)),
            NamedDetail(39, QStringLiteral("Планета: "), Name(state.Planets[cell]))};
  }
  return {};
}

// Ships are summed over the matching fleets, but target and remaining turns come from the last
// one. Fleets of 4 and 7 ships show 11 with the second fleet's target.
PanelTexts FleetInfo(const GameState& state, int cell) {
  if (!IsSlot(cell) || !state.Planets[cell].FleetMark) return {};
  int ships = 0;
  const ShipMove* last = nullptr;
  for (const ShipMove& fleet : state.FleetsOf(Side::Player)) {
    if (!fleet.Active || fleet.Cell != cell) continue;
    ships += fleet.Ships;
    last = &fleet;
  }
  // A mark that a file left without a fleet under it shows nothing.
  if (last == nullptr) return {};
  // The target is stored as a corner position and must be turned into a cell before its name can
  // be looked up. If that is no board cell, the row shows "Куда: " without a name.
  const int target = CellOfCorner(last->EndX, last->EndY);
  const QString targetName = IsBoardCell(target) ? Name(state.Planets[target]) : QString();
  const int remaining = RemainingTurns(*last);
  PanelTexts texts = {{QPointF(32, 1), TextRole::Title, QStringLiteral("Корабли"), {}, {}}};
  const int owner = state.Planets[cell].Owner;
  if (owner < kSideCount && kFleetStatusTexts[owner][0] != '\0')
    texts.push_back(Detail(15, QString::fromUtf8(kFleetStatusTexts[owner])));
  texts.push_back(Detail(27, QStringLiteral("Количество: %1").arg(ships)));
  texts.push_back(NamedDetail(39, QStringLiteral("Куда: "), targetName));
  texts.push_back(Detail(51, QStringLiteral("Осталось: %1 x.").arg(remaining)));
  return texts;
}

// Turn 12 makes 7 characters and a left edge of (900 - 364) / 15, about 35.7. Even a ten-digit
// turn leaves 8 pixels, so the clamp used in PlanetInfo is not needed.
PanelText TurnNumberText(std::int32_t turn) {
  const QString text = QStringLiteral("Ход: %1").arg(turn);
  return {QPointF(CentredLeft(900, 52, text), 0), TextRole::Title, text, {}, {}};
}

// "3 из 12" has 7 characters, which gives (500 - 280) / 15, about 14.7 pixels.
PanelText ReportCounterText(int position, int count) {
  const QString text = QStringLiteral("%1 из %2").arg(position).arg(count);
  return {QPointF(CentredLeft(500, 40, text), 1), TextRole::Title, text, {}, {}};
}

}  // namespace quorvane
