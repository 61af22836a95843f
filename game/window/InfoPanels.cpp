/*
 * Turns the game state into positioned, coloured texts for the panels and draws nothing itself.
 * The three cell functions check the cell and a flag of its planet slot first, and return an empty
 * list when there is nothing to tell. Otherwise a title comes first, followed by detail rows 12
 * pixels apart.
 */
#include "InfoPanels.h"

#include <array>

#include "rules/Routes.h"
#include "ui/WindowStyle.h"

namespace quorvane {

namespace {

// A text centred by the window's unit of 1/15 pixel: left = (width - perCharacter x characters) / 15.
double CentredLeft(double width, double perCharacter, const QString& text) {
  // A title of 10 characters with width 1000 and 52 per character starts at (1000 - 520) / 15 = 32
  // pixels. From 20 characters on the result is negative and the text starts left of the panel's
  // edge.
  return (width - perCharacter * static_cast<double>(text.size())) / 15.0;
}

QString Name(const Planet& planet) {
  return QString::fromStdString(planet.Name);
}

PanelText Detail(double y, const QString& text) {
  return {QPointF(1, y), kDetailColour, text};
}

// Indexed by the planet's owner code, so the order of the texts must follow the codes.
constexpr std::array<const char*, kSideCount> kOwnerTexts = {
    "Ст.: Ваша",       "Ст.: Независимость", "Ст.: Оппонент 1", "Ст.: Оппонент 2",
    "Ст.: Оппонент 3", "Ст.: Оппонент 4",    "Ст.: Оппонент 5"};
// The independents move no fleets: no status for them.
constexpr std::array<const char*, kSideCount> kFleetStatusTexts = {"Статус: Ваши",       "",
                                                                   "Статус: Оппонент 1", "Статус: Оппонент 2",
                                                                   "Статус: Оппонент 3", "Статус: Оппонент 4",
                                                                   "Статус: Оппонент 5"};

}  // namespace

PanelTexts PlanetInfo(const GameState& state, int cell) {
  if (!IsSlot(cell) || !state.Planets[cell].Present) return {};
  const Planet& planet = state.Planets[cell];
  const QString title = QStringLiteral("Планета: ") + Name(planet);
  PanelTexts texts = {{QPointF(CentredLeft(1000, 52, title), 1), kTitleColour, title}};
  // An owner code beyond the table leaves this row out; the rows below keep their places.
  if (planet.Owner < kSideCount) texts.push_back(Detail(15, QString::fromUtf8(kOwnerTexts[planet.Owner])));
  texts.push_back(Detail(27, QStringLiteral("Корабли: %1").arg(planet.Ships)));
  texts.push_back(Detail(39, QStringLiteral("Развитие: %1").arg(planet.Development)));
  texts.push_back(Detail(51, QStringLiteral("Ресурсы: %1").arg(planet.Resources)));
  return texts;
}

PanelTexts ProductionInfo(const GameState& state, int cell) {
  if (!IsSlot(cell) || !state.Planets[cell].Producing) return {};
  const PerSlot<WorkOrder>& orders = state.OrdersOf(Side::Player);
  // The first active order on the cell in slot order is shown, and further ones there are passed
  // over.
  for (const WorkOrder& order : orders) {
    if (!order.Active || order.Cell != cell) continue;
    return {{QPointF(19, 1), kTitleColour, QStringLiteral("Производство")},
            Detail(15, QStringLiteral("Срок: %1").arg(order.TurnsLeft)),
            Detail(27, QStringLiteral("Количество: %1").arg(order.Amount)),
            Detail(39, QStringLiteral("Планета: ") + Name(state.Planets[cell]))};
  }
  return {};
}

PanelTexts FleetInfo(const GameState& state, int cell) {
  if (!IsSlot(cell) || !state.Planets[cell].FleetMark) return {};
  int ships = 0;
  const ShipMove* last = nullptr;
  for (const ShipMove& fleet : state.FleetsOf(Side::Player)) {
    if (!fleet.Active || fleet.Cell != cell) continue;
    // Ships add up over the cell's fleets, while last ends as the final match: fleets of 5 and 8
    // ships show 13 and the second one's target.
    ships += fleet.Ships;
    last = &fleet;
  }
  // A mark that a file left without a fleet under it shows nothing.
  if (last == nullptr) return {};
  const int target = CellOfCorner(last->EndX, last->EndY);
  // An end point off the board leaves the name empty instead of indexing Planets with it.
  const QString targetName = IsBoardCell(target) ? Name(state.Planets[target]) : QString();
  const int remaining = RemainingTurns(*last);
  PanelTexts texts = {{QPointF(32, 1), kTitleColour, QStringLiteral("Корабли")}};
  // The status row follows the owner of the planet slot, although the fleets counted above are the
  // player's.
  const int owner = state.Planets[cell].Owner;
  if (owner < kSideCount && kFleetStatusTexts[owner][0] != '\0')
    texts.push_back(Detail(15, QString::fromUtf8(kFleetStatusTexts[owner])));
  texts.push_back(Detail(27, QStringLiteral("Количество: %1").arg(ships)));
  texts.push_back(Detail(39, QStringLiteral("Куда: ") + targetName));
  texts.push_back(Detail(51, QStringLiteral("Осталось: %1 x.").arg(remaining)));
  return texts;
}

PanelText TurnNumberText(std::int32_t turn) {
  const QString text = QStringLiteral("Ход: %1").arg(turn);
  return {QPointF(CentredLeft(900, 52, text), 0), kTitleColour, text};
}

PanelText ReportCounterText(int position, int count) {
  // "3 из 12" has 7 characters, so it starts at (500 - 280) / 15, about 14.7 pixels.
  const QString text = QStringLiteral("%1 из %2").arg(position).arg(count);
  return {QPointF(CentredLeft(500, 40, text), 1), kTitleColour, text};
}

}  // namespace quorvane
