/*
 * Lays out the statistics panel: three headings, then one block of rows for planets and one for
 * forces. The callers choose the visible sides with the row set for the game or for the editor,
 * and StatisticsTexts applies that same set to both blocks. Names, row flags and counts are all
 * indexed by owner code.
 */
#include "StatisticsTexts.h"

#include <QCoreApplication>

namespace quorvane {

namespace {

constexpr std::array<const char*, kSideCount> kSideNames = {
    QT_TRANSLATE_NOOP("StatisticsTexts", "Ваши"),       QT_TRANSLATE_NOOP("StatisticsTexts", "Независимые"),
    QT_TRANSLATE_NOOP("StatisticsTexts", "Оппонент 1"), QT_TRANSLATE_NOOP("StatisticsTexts", "Оппонент 2"),
    QT_TRANSLATE_NOOP("StatisticsTexts", "Оппонент 3"), QT_TRANSLATE_NOOP("StatisticsTexts", "Оппонент 4"),
    QT_TRANSLATE_NOOP("StatisticsTexts", "Оппонент 5")};

// The code must lie within the table; it is not checked here.
QString NameOfCode(int code) {
  return QCoreApplication::translate("StatisticsTexts", kSideNames[code]);
}

// A heading whose place was tuned for its Russian original.
PanelText Heading(double x, double y, TextRole role, const char* original) {
  return TunedText(QPointF(x, y), role, QCoreApplication::translate("StatisticsTexts", original),
                   QString::fromUtf8(original));
}

// Rows 12 pixels apart.
constexpr int kRowStep = 12;
// Seven rows from 25 put the last at 97, just above the forces heading at 109.
constexpr int kPlanetsTop = 25;
constexpr int kForcesTop = 121;

void AddRows(PanelTexts& texts, int top, const StatisticsRows& shown,
             const std::array<std::int16_t, kSideCount>& values) {
  // A row's height follows its owner code, not the number of rows shown, so a hidden side leaves a
  // gap: code 3 is at 25 + 12 x 3 = 61 among the planets.
  for (int code = 0; code < kSideCount; ++code) {
    if (!shown[code]) continue;
    texts.push_back(PlainText(QPointF(1, top + kRowStep * code), TextRole::Detail,
                              NameOfCode(code) + QStringLiteral(": ") + QString::number(values[code])));
  }
}

}  // namespace

StatisticsRows GameStatisticsRows(int activeSides) {
  StatisticsRows rows{};
  // The upper bound also keeps the loop below inside the array. A value of 3 shows codes 0 to 3:
  // the player, the independents and opponents 1 and 2.
  if (activeSides < 1 || activeSides > kSideCount - 1) return rows;
  for (int code = 0; code <= activeSides; ++code) rows[code] = true;
  return rows;
}

StatisticsRows EditorStatisticsRows(int activeSides) {
  StatisticsRows rows{};
  rows[OwnerCode(Side::Independents)] = true;
  rows[OwnerCode(Side::Player)] = activeSides >= 1;
  // The player takes one of the active sides, hence the + 1: a value of 3 shows opponents 1 and 2,
  // a value of 0 the independents alone.
  for (int number = 1; number <= kOpponentCount; ++number)
    rows[OwnerCode(OpponentSide(number))] = activeSides >= number + 1;
  return rows;
}

PanelTexts StatisticsTexts(const SideCounts& counts, const StatisticsRows& shown) {
  PanelTexts texts = {Heading(25, 1, TextRole::Detail, QT_TRANSLATE_NOOP("StatisticsTexts", "Статистика")),
                      Heading(32, 13, TextRole::Title, QT_TRANSLATE_NOOP("StatisticsTexts", "Планеты:")),
                      Heading(35, 109, TextRole::Title, QT_TRANSLATE_NOOP("StatisticsTexts", "Силы:"))};
  AddRows(texts, kPlanetsTop, shown, counts.planets);
  AddRows(texts, kForcesTop, shown, counts.forces);
  return texts;
}

QString SideName(Side side) {
  return NameOfCode(OwnerCode(side));
}

}  // namespace quorvane
