#include "CellDescription.h"

#include <QCoreApplication>

namespace quorvane {

namespace {

QString Translated(const char* text) {
  return QCoreApplication::translate("CellDescription", text);
}

QString PlanetWords(const Planet& planet) {
  const QString name = QString::fromStdString(planet.Name).trimmed();
  switch (planet.Owner) {
    case 0:
      return Translated("%1 — ваша планета, кораблей: %2").arg(name).arg(planet.Ships);
    case 1:
      return Translated("%1 — независимая планета, кораблей: %2").arg(name).arg(planet.Ships);
    default:
      if (planet.Owner >= 2 && planet.Owner < kSideCount)
        return Translated("%1 — планета оппонента %2, кораблей: %3")
            .arg(name)
            .arg(planet.Owner - 1)
            .arg(planet.Ships);
      return Translated("%1 — планета, кораблей: %2").arg(name).arg(planet.Ships);
  }
}

}  // namespace

QString CellDescription(const GameState& state, int cell) {
  if (!IsBoardCell(cell)) return {};
  const QString place = Translated("столбец %1, ряд %2").arg(ColumnOfCell(cell) + 1).arg(RowOfCell(cell) + 1);
  const Planet& planet = state.Planets[cell];
  if (!planet.Present) return Translated("Пустая клетка; %1").arg(place);
  return Translated("%1; %2").arg(PlanetWords(planet), place);
}

}  // namespace quorvane
