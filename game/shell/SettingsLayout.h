#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <array>

#include "SettingsCaptions.h"
#include "ui/WindowControls.h"

namespace quorvane {

// The settings window frmSet: 350 x 200, its background picture imgSet.
inline constexpr QSize kSettingsSize{350, 200};
inline constexpr const char* kSettingsPictures = "set";
inline constexpr const char* kSettingsBackground = "imgSet";
inline const QColor kScrollTrackColour{192, 192, 192};
inline constexpr int kThumbMiddle = 4;

// A caption box over the scroll bar it describes, and the stored preference the bar holds.
struct SettingElement {
  const char* captionBox;
  QRect captionPlace;
  ScrollBarElement bar;
  const char* preference;
  const char* fallback;
  QString (*caption)(int value);
};

// clang-format off
inline const std::array<SettingElement, 3> kSettingElements = {{
  // box       place                 bar        place                 Min  Max  value small large thumb         track                auto
  {"picLev",  {72, 16, 201, 17},  {"scrLev",  {72, 40, 200, 14},   1,   3,   1,   1,    1, kThumbMiddle, kScrollTrackColour, true},
   "GameLev", "1", DifficultyCaption},
  {"picOpn",  {72, 64, 201, 17},  {"scrOpn",  {72, 88, 200, 14},   0,   5,   0,   1,    1, kThumbMiddle, kScrollTrackColour, true},
   "GameOpn", "0", OpponentsCaption},
  {"picPlan", {72, 112, 201, 17}, {"scrPlan", {72, 136, 200, 14}, 10, 200,  10,   1,   10, kThumbMiddle, kScrollTrackColour, true},
   "GamePlan", "10", PlanetsCaption},
}};

inline const std::array<ButtonElement, 2> kSettingsButtons = {{
  {"butGame", {32, 168, 100, 25}, QT_TRANSLATE_NOOP("WindowControls", "Начать новую игру")},
  {"butExit", {224, 168, 100, 25}, QT_TRANSLATE_NOOP("WindowControls", "Выход из игры")},
}};
// clang-format on

// lblMoveF: pressing the left button anywhere else on the window drags it.
inline constexpr const char* kSettingsDragArea = "lblMoveF";

}  // namespace quorvane
