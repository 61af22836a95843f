/*
 * Words the settings window's captions in the current translation and works out where each is
 * drawn.
 */
#include "SettingsCaptions.h"

#include <QCoreApplication>

#include "texts/PanelText.h"

namespace quorvane {

QString DifficultyCaption(int difficulty) {
  switch (difficulty) {
    case 1:
      return QCoreApplication::translate("SettingsCaptions", "Уровень сложности: Легкий");
    case 2:
      return QCoreApplication::translate("SettingsCaptions", "Уровень сложности: Нормальный");
    // Takes 3 and also whatever lies outside the bar's 1..3.
    default:
      return QCoreApplication::translate("SettingsCaptions", "Уровень сложности: Тяжелый");
  }
}

QString OpponentsCaption(int opponents) {
  return QCoreApplication::translate("SettingsCaptions", "Оппоненты: %1").arg(opponents);
}

QString PlanetsCaption(int planets) {
  return QCoreApplication::translate("SettingsCaptions", "Количество планет: %1").arg(planets);
}

// "Оппоненты: 3" has 12 characters: 1507.5 - 624 = 883.5 fifteenths, so it starts 58.9 pixels in.
QPointF CaptionPosition(const QString& text) {
  return {CentredLeft(1507.5, 52, text), 20.0 / 15.0};
}

}  // namespace quorvane
