/*
 * Checks the Russian captions of the three settings and the point where each is drawn, which
 * depends on the number of characters and not on their drawn width.
 */
#include "shell/SettingsCaptions.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(SettingsCaptions, TextsForEachValue) {
  EXPECT_EQ(DifficultyCaption(1), QStringLiteral("Уровень сложности: Легкий"));
  EXPECT_EQ(DifficultyCaption(2), QStringLiteral("Уровень сложности: Нормальный"));
  EXPECT_EQ(DifficultyCaption(3), QStringLiteral("Уровень сложности: Тяжелый"));
  EXPECT_EQ(OpponentsCaption(4), QStringLiteral("Оппоненты: 4"));
  EXPECT_EQ(PlanetsCaption(200), QStringLiteral("Количество планет: 200"));
}

TEST(SettingsCaptions, PositionCountsCharactersInFifteenthsOfAPixel) {
  // For 12 characters x is 1507.5 - 624 = 883.5 fifteenths, or 58.9 pixels. At 29 characters it
  // falls to -0.5 fifteenths and is expected as such, not raised to 0.
  struct Case {
    QString text;
    double x;
  };
  // x = (1507.5 - 52 n) / 15 for n characters (Cyrillic letters count one each).
  const Case cases[] = {
      {QStringLiteral("Оппоненты: 2"), 883.5 / 15},                  // 12
      {QStringLiteral("Количество планет: 200"), 363.5 / 15},        // 22
      {QStringLiteral("Уровень сложности: Нормальный"), -0.5 / 15},  // 29
      {QString(), 1507.5 / 15},
  };
  for (const Case& c : cases) {
    const QPointF at = CaptionPosition(c.text);
    EXPECT_DOUBLE_EQ(at.x(), c.x) << c.text.toStdString();
    EXPECT_DOUBLE_EQ(at.y(), 20.0 / 15);
  }
}

}  // namespace
}  // namespace quorvane
