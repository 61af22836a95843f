/*
 * Turns planets, orders and fleets of the game state, as well as turn and report counters, into
 * placed texts for the information panels; nothing is drawn or changed here. The functions that
 * take a cell first check that it is a slot and that the state flags something there, and give an
 * empty list otherwise. A filled panel is a title followed by detail lines at x 1, 12 pixels apart
 * from y 15. Planet names travel apart from the text around them, so that the drawing side can
 * shorten the name alone.
 */
#include "InfoPanelTexts.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "rules/Routes.h"

namespace quorvane {

namespace {

// The text is a variable here, so the translation tools find it only if the literal is marked with
// QT_TRANSLATE_NOOP under this same context. Without a translation the Russian source text comes
// back.
QString Tr(const char* text) {
  return QCoreApplication::translate("InfoPanelTexts", text);
}

QString Name(const Planet& planet) {
  return QString::fromStdString(planet.Name);
}

PanelText Detail(double y, const QString& text) {
  return PlainText(QPointF(1, y), TextRole::Detail, text);
}

// A title whose place was tuned for its Russian original.
PanelText TunedTitle(double x, const char* original) {
  // The translation is what is shown, the untranslated original only measures the place. In
  // Russian both are the same, so the title stays at x.
  return TunedText(QPointF(x, 1), TextRole::Title, Tr(original), QString::fromUtf8(original));
}

PanelText NamedDetail(double y, const QString& text, const QString& name) {
  return NamedText(QPointF(1, y), TextRole::Detail, text, name);
}

// Indexed by owner code: 0 is the player, 1 the independents, 2 to 6 the opponents 1 to 5. The
// table below must keep the same order.
constexpr std::array<const char*, kSideCount> kOwnerTexts = {
    QT_TRANSLATE_NOOP("InfoPanelTexts", "Ст.: Ваша"),
    QT_TRANSLATE_NOOP("InfoPanelTexts", "Ст.: Независимость"),
    QT_TRANSLATE_NOOP("InfoPanelTexts", "Ст.: Оппонент 1"),
    QT_TRANSLATE_NOOP("InfoPanelTexts", "Ст.: Оппонент 2"),
    QT_TRANSLATE_NOOP("InfoPanelTexts", "Ст.: Оппонент 3"),
    QT_TRANSLATE_NOOP("InfoPanelTexts", "Ст.: Оппонент 4"),
    QT_TRANSLATE_NOOP("InfoPanelTexts", "Ст.: Оппонент 5")};
// The independents move no fleets: no status for them.
constexpr std::array<const char*, kSideCount> kFleetStatusTexts = {
    QT_TRANSLATE_NOOP("InfoPanelTexts", "Статус: Ваши"),
    nullptr,
    QT_TRANSLATE_NOOP("InfoPanelTexts", "Статус: Оппонент 1"),
    QT_TRANSLATE_NOOP("InfoPanelTexts", "Статус: Оппонент 2"),
    QT_TRANSLATE_NOOP("InfoPanelTexts", "Статус: Оппонент 3"),
    QT_TRANSLATE_NOOP("InfoPanelTexts", "Статус: Оппонент 4"),
    QT_TRANSLATE_NOOP("InfoPanelTexts", "Статус: Оппонент 5")};

}  // namespace

QString OwnerText(int owner) {
  if (owner < 0 || owner >= kSideCount) return {};
  return Tr(kOwnerTexts[owner]);
}

PanelTexts PlanetInfo(const Planet& planet) {
  const QString title = QCoreApplication::translate("InfoPanelTexts", "Планета: %1");
  const QString name = Name(planet);
  // The x of 0 is provisional, because centring needs the length of the whole heading. With a name
  // of 9 letters the Russian heading has 18 characters and starts at (1000 - 52 x 18) / 15, about
  // 4.3; with 11 letters the result is negative and becomes 0.
  PanelText heading = NamedText(QPointF(0, 1), TextRole::Title, title, name);
  // A name longer than the rough centring allows starts at the panel's edge, not left of it.
  heading.at.setX(std::max(0.0, CentredLeft(1000, 52, heading.Text())));
  PanelTexts texts = {heading};
  // An owner code outside the table drops this line alone; the lines below keep their fixed
  // heights.
  if (const QString owner = OwnerText(planet.Owner); !owner.isEmpty()) texts.push_back(Detail(15, owner));
  texts.push_back(Detail(27, QCoreApplication::translate("InfoPanelTexts", "Корабли: %1").arg(planet.Ships)));
  texts.push_back(
      Detail(39, QCoreApplication::translate("InfoPanelTexts", "Развитие: %1").arg(planet.Development)));
  texts.push_back(
      Detail(51, QCoreApplication::translate("InfoPanelTexts", "Ресурсы: %1").arg(planet.Resources)));
  return texts;
}

PanelTexts PlanetInfo(const GameState& state, int cell) {
  // The slot test comes first because it guards the index into the planets.
  if (!IsSlot(cell) || !state.Planets[cell].Present) return {};
  return PlanetInfo(state.Planets[cell]);
}

PanelTexts ProductionInfo(const GameState& state, int cell) {
  if (!IsSlot(cell) || !state.Planets[cell].Producing) return {};
  const PerSlot<WorkOrder>& orders = state.OrdersOf(Side::Player);
  // The first active order on the cell in slot order wins, and further ones are not shown. A
  // producing mark with no such order gives an empty panel.
  for (const WorkOrder& order : orders) {
    if (!order.Active || order.Cell != cell) continue;
    return {TunedTitle(19, QT_TRANSLATE_NOOP("InfoPanelTexts", "Производство")),
            Detail(15, QCoreApplication::translate("InfoPanelTexts", "Срок: %1").arg(order.TurnsLeft)),
            Detail(27, QCoreApplication::translate("InfoPanelTexts", "Количество: %1").arg(order.Amount)),
            NamedDetail(39, QCoreApplication::translate("InfoPanelTexts", "Планета: %1"),
                        Name(state.Planets[cell]))};
  }
  return {};
}

PanelTexts FleetInfo(const GameState& state, int cell) {
  if (!IsSlot(cell) || !state.Planets[cell].FleetMark) return {};
  // Ships are summed over the active fleets on the cell, while target and remaining turns come
  // from the last one in slot order: fleets of 10 and 5 ships show 15 and the second fleet's
  // target.
  int ships = 0;
  const ShipMove* last = nullptr;
  for (const ShipMove& fleet : state.FleetsOf(Side::Player)) {
    if (!fleet.Active || fleet.Cell != cell) continue;
    ships += fleet.Ships;
    last = &fleet;
  }
  // A mark that a file left without a fleet under it shows nothing.
  if (last == nullptr) return {};
  const int target = CellOfCorner(last->EndX, last->EndY);
  // A target off the board has no planet to index, so its line is shown with an empty name.
  const QString targetName = IsBoardCell(target) ? Name(state.Planets[target]) : QString();
  const int remaining = RemainingTurns(*last);
  PanelTexts texts = {TunedTitle(32, QT_TRANSLATE_NOOP("InfoPanelTexts", "Корабли"))};
  const int owner = state.Planets[cell].Owner;
  // The range test must precede the table lookup, and the null entry must be caught before Tr.
  // Without a status the line at y 15 stays blank.
  if (owner >= 0 && owner < kSideCount && kFleetStatusTexts[owner] != nullptr)
    texts.push_back(Detail(15, Tr(kFleetStatusTexts[owner])));
  texts.push_back(Detail(27, QCoreApplication::translate("InfoPanelTexts", "Количество: %1").arg(ships)));
  texts.push_back(NamedDetail(39, QCoreApplication::translate("InfoPanelTexts", "Куда: %1"), targetName));
  // The count goes in as the plural number, so a translation can choose its word form by it; %n is
  // replaced by the figure.
  texts.push_back(
      Detail(51, QCoreApplication::translate("InfoPanelTexts", "Осталось: %n x.", nullptr, remaining)));
  return texts;
}

PanelText TurnNumberText(std::int32_t turn) {
  // "Ход: 12" has 7 characters, which puts it at (900 - 52 x 7) / 15, about 35.7.
  const QString text = QCoreApplication::translate("InfoPanelTexts", "Ход: %1").arg(turn);
  return PlainText(QPointF(CentredLeft(900, 52, text), 0), TextRole::Title, text);
}

PanelText ReportCounterText(int position, int count) {
  const QString text = QCoreApplication::translate("InfoPanelTexts", "%1 из %2").arg(position).arg(count);
  return PlainText(QPointF(CentredLeft(500, 40, text), 1), TextRole::Title, text);
}

}  // namespace quorvane
