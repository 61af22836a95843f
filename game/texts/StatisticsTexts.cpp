/*
 * Lays out the statistics panel: a row mask chosen for the game or the editor decides which sides'
 * planet and force counts are listed. Masks, names and counts share the owner code as index, so
 * their orders must agree.
 */
#include "StatisticsTexts.h"

namespace quorvane {

namespace {

constexpr std::array<const char*, kSideCount> kSideNames = {
    "Ваши", "Независимые", "Оппонент 1", "Оппонент 2", "Оппонент 3", "Оппонент 4", "Оппонент 5"};

// Rows 12 pixels apart.
constexpr int kRowStep = 12;
constexpr int kPlanetsTop = 25;
constexpr int kForcesTop = 121;

// The height follows the owner code, not the number of rows shown, so a hidden side leaves a gap.
// Code 3 among the planets stands at 25 + 12 x 3 = 61.
void AddRows(PanelTexts& texts, int top, const StatisticsRows& shown,
             const std::array<std::int16_t, kSideCount>& values) {
  for (int code = 0; code < kSideCount; ++code) {
    if (!shown[code]) continue;
    texts.push_back(
        {QPointF(1, top + kRowStep * code),
         TextRole::Detail,
         QString::fromUtf8(kSideNames[code]) + QStringLiteral(": ") + QString::number(values[code]),
         {},
         {}});
  }
}

}  // namespace

StatisticsRows GameStatisticsRows(int activeSides) {
  StatisticsRows rows{};
  if (activeSides < 1 || activeSides > kSideCount - 1) return rows;
  // The bound is inclusive because the independents hold a code too: 3 active sides show codes 0
  // to 3.
  for (int code = 0; code <= activeSides; ++code) rows[code] = true;
  return rows;
}

StatisticsRows EditorStatisticsRows(int activeSides) {
  StatisticsRows rows{};
  rows[OwnerCode(Side::Independents)] = true;
  rows[OwnerCode(Side::Player)] = activeSides >= 1;
  // With activeSides 3, opponents 1 and 2 pass the test, since the player counts as the first
  // side.
  for (int number = 1; number <= kOpponentCount; ++number)
    rows[OwnerCode(OpponentSide(number))] = activeSides >= number + 1;
  return rows;
}

PanelTexts StatisticsTexts(const SideCounts& counts, const StatisticsRows& shown) {
  PanelTexts texts = {{QPointF(25, 1), TextRole::Detail, QStringLiteral("Статистика"), {}, {}},
                      {QPointF(32, 13), TextRole::Title, QStringLiteral("Планеты:"), {}, {}},
                      {QPointF(35, 109), TextRole::Title, QStringLiteral("Силы:"), {}, {}}};
  AddRows(texts, kPlanetsTop, shown, counts.planets);
  AddRows(texts, kForcesTop, shown, counts.forces);
  return texts;
}

QString SideName(Side side) {
  return QString::fromUtf8(kSideNames[OwnerCode(side)]);
}

}  // namespace quorvane
