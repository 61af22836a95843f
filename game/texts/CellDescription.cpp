/*
 * Turns a board cell into one translated phrase: the planet or an empty cell first, then its
 * column and row. PlanetWords words the planet by its owner code, and CellDescription joins that
 * with the place.
 */
#include "CellDescription.h"

#include <QCoreApplication>

namespace quorvane {

namespace {

// The planet's words; the name and figures go in one pass, so that a name holding "%2" stays as it is.
QString PlanetWords(const Planet& planet) {
  const QString name = QString::fromStdString(planet.Name).trimmed();
  const int ships = planet.Ships;
  switch (planet.Owner) {
    // translate() fills %n with the ship count and picks the plural form; %1 is left for the name.
    case 0:
      return QCoreApplication::translate("CellDescription", "%1 — ваша планета, кораблей: %n", nullptr, ships)
          .arg(name);
    case 1:
      return QCoreApplication::translate("CellDescription", "%1 — независимая планета, кораблей: %n", nullptr,
                                         ships)
          .arg(name);
    default:
      // Opponents start at owner code 2, so code 2 reads as opponent 1. Codes outside the known
      // sides get the neutral wording below.
      if (planet.Owner >= 2 && planet.Owner < kSideCount)
        return QCoreApplication::translate("CellDescription", "%1 — планета оппонента %2, кораблей: %n",
                                           nullptr, ships)
            .arg(name, QString::number(planet.Owner - 1));
      return QCoreApplication::translate("CellDescription", "%1 — планета, кораблей: %n", nullptr, ships)
          .arg(name);
  }
}

}  // namespace

QString CellDescription(const GameState& state, int cell) {
  // Must precede the indexing of Planets below.
  if (!IsBoardCell(cell)) return {};
  // Columns and rows count from 0 inside and from 1 in the words.
  const QString place = QCoreApplication::translate("CellDescription", "столбец %1, ряд %2")
                            .arg(ColumnOfCell(cell) + 1)
                            .arg(RowOfCell(cell) + 1);
  const Planet& planet = state.Planets[cell];
  if (!planet.Present) return QCoreApplication::translate("CellDescription", "Пустая клетка; %1").arg(place);
  return QCoreApplication::translate("CellDescription", "%1; %2").arg(PlanetWords(planet), place);
}

}  // namespace quorvane
