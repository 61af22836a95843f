/*
 * Builds the settings window's Russian captions from scroll bar values and works out where each is
 * drawn.
 */
#include "SettingsCaptions.h"

#include "texts/PanelText.h"

namespace quorvane {

QString DifficultyCaption(int difficulty) {
  switch (difficulty) {
    case 1:
      return QStringLiteral("Уровень сложности: Легкий");
    case 2:
      return QStringLiteral("Уровень сложности: Нормальный");
    default:
      return QStringLiteral("Уровень сложности: Тяжелый");
  }
}

QString OpponentsCaption(int opponents) {
  return QStringLiteral("Оппоненты: ") + QString::number(opponents);
}

QString PlanetsCaption(int planets) {
  return QStringLiteral("Количество планет: ") + QString::number(planets);
}

// For "Оппоненты: 3", 12 characters, x is (1507.5 - 12 * 52) / 15 = 58.9 pixels.
QPointF CaptionPosition(const QString& text) {
  return {CentredLeft(1507.5, 52, text), 20.0 / 15.0};
}

}  // namespace quorvane
