#pragma once

#include <QRect>
#include <QtGlobal>
#include <array>
#include <string_view>

#include "rules/GameState.h"
#include "ui/BoardWindowChrome.h"
#include "ui/BoardWindowPanels.h"
#include "ui/WindowControls.h"

namespace quorvane {

// The game window's layout: every element with its place on the window, as a table; its picture
// panels are kStarsPanels (ui/BoardWindowPanels.h), which the picture generator reads too, and its
// frame is the board windows' (ui/BoardWindowChrome.h).

inline constexpr const char* kStarsWindow = "stars";  // its pictures: pictures/stars/

inline const std::array<ButtonElement, 11> kStarsButtons = {{
    kMinimiseButton,
    kCloseButton,
    {"butSave", {907, 27, 100, 25}, QT_TRANSLATE_NOOP("WindowControls", "Сохранить игру"), false},
    {"butLoad", {907, 60, 100, 25}, QT_TRANSLATE_NOOP("WindowControls", "Загрузить игру"), false},
    {"butNew", {907, 93, 100, 25}, QT_TRANSLATE_NOOP("WindowControls", "Новая игра"), false},
    {"butHelp", {907, 127, 100, 25}, QT_TRANSLATE_NOOP("WindowControls", "Помощь"), false},
    {"butAy", {919, 528, 30, 30}, QT_TRANSLATE_NOOP("WindowControls", "Да"), false},
    {"butAn", {965, 528, 30, 30}, QT_TRANSLATE_NOOP("WindowControls", "Отменить"), false},
    {"butNext", {897, 651, 120, 30}, QT_TRANSLATE_NOOP("WindowControls", "Следующий ход [Enter]"), false},
    {"butLeft", {385, 714, 24, 12}, QT_TRANSLATE_NOOP("WindowControls", "Предыдущее"), false},
    {"butRight", {479, 714, 24, 12}, QT_TRANSLATE_NOOP("WindowControls", "Следующее"), false},
}};

// The order panel's buttons: shown and hidden as one group with the amount bar.
inline bool IsOrderControl(std::string_view name) {
  return name == "butAy" || name == "butAn";
}

// The amount of an order; the panel sets its range when it opens, at most the room of an empty
// planet.
inline const ScrollBarElement kAmountBar{.name = "scrWrPl",
                                         .place = {897, 507, 120, 20},
                                         .min = 1,
                                         .max = kMaxGarrison,
                                         .value = 1,
                                         .smallChange = 1,
                                         .largeChange = 10,
                                         .thumbAlignment = 3,
                                         .backColor = std::nullopt,
                                         .autoSize = false};

// What must stay on a screen too small for the window: the drag strip and every control.
inline QRect StarsReachableArea() {
  QRect area = kDragStripPlace | kAmountBar.place;
  for (const ButtonElement& button : kStarsButtons) area |= button.place;
  return area;
}

// Tab goes through the controls in reading order: the strip's buttons, the board, the right column
// from the top, then the report buttons.
inline constexpr std::array<const char*, 13> kStarsFocusOrder = {
    "butMin",  "butExt", "picGameB", "butSave", "butLoad", "butNew",  "butHelp",
    "scrWrPl", "butAy",  "butAn",    "butNext", "butLeft", "butRight"};

// Controls hidden when the window starts.
inline constexpr std::array<const char*, 5> kHiddenAtStart = {"butLeft", "butRight", "butAy", "butAn",
                                                              "scrWrPl"};

// The about line, printed at (0, 0) of picGameCR.
inline constexpr const char* kAboutLine = QT_TRANSLATE_NOOP("frmStars", "Quorvane — космическая стратегия");

}  // namespace quorvane
