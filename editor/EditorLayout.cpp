/*
 * Holds the editor window's fixed geometry as one table: names, places, starting captions and bar
 * ranges. EditorBoardWindow creates its controls from it and later finds some of them by these
 * names, so a renamed element must be renamed there and in kEditorFocusOrder too.
 */
#include "EditorLayout.h"

#include "rules/GameState.h"
#include "ui/BoardWindowChrome.h"

namespace quorvane::editor {

namespace {

constexpr int kMiddle = 4;  // eAlignMiddle: arrows and thumb vertically centred

ScrollBarElement Bar(const char* name, QRect place, int min, int max, int value, int largeChange) {
  return {name, place, min, max, value, 1, largeChange, kMiddle, std::nullopt, false};
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const EditorLayout& Layout() {
  // Designated initialisers must follow the order of the struct's fields. The bars and property
  // labels follow PropertyBar, which indexes them: entry 2 is scrPlSp with lblPlSp, for Ships. A
  // caption with a number repeats its bar's starting value, here 10, so the two are changed
  // together.
  static const EditorLayout layout{
      .window = kBoardWindowPlace,
      .dragStrip = {"lblMoveF", kDragStripPlace},
      .board = {"picGameB", kBoardPlace},
      .nameBox = {"txtPlNm", {901, 467, 113, 19}},
      .butMin = kMinimiseButton,
      .butExt = kCloseButton,
      .butSave = {"butSave",
                  {19, 587, 100, 25},
                  QT_TRANSLATE_NOOP("WindowControls", "Сохранить карту"),
                  false},
      .butLoad = {"butLoad",
                  {19, 620, 100, 25},
                  QT_TRANSLATE_NOOP("WindowControls", "Загрузить карту"),
                  false},
      .butNew = {"butNew", {19, 653, 100, 25}, QT_TRANSLATE_NOOP("WindowControls", "Новая карта"), false},
      .propertyBars = {{
          Bar("scrPlSh", {897, 200, 120, 20}, 0, 19, 0, 5),
          Bar("scrPlSt", {897, 253, 120, 20}, 0, 6, 1, 1),
          Bar("scrPlSp", {897, 307, 120, 20}, 0, kMaxGarrison, 10, 10),
          Bar("scrPlUl", {897, 360, 120, 20}, 0, 10, 5, 5),
          Bar("scrPlUr", {897, 413, 120, 20}, 0, 10, 5, 5),
      }},
      .propertyLabels = {{
          {"lblPlSh", {897, 180, 121, 19}, QT_TRANSLATE_NOOP("WindowControls", "Тип планеты: 0")},
          {"lblPlSt", {897, 233, 121, 19}, QT_TRANSLATE_NOOP("WindowControls", "Статус: незав.")},
          {"lblPlSp", {897, 287, 121, 19}, QT_TRANSLATE_NOOP("WindowControls", "Корабли: 10")},
          {"lblPlUl", {897, 340, 121, 19}, QT_TRANSLATE_NOOP("WindowControls", "Ур. развития: 5")},
          {"lblPlUr", {897, 393, 121, 19}, QT_TRANSLATE_NOOP("WindowControls", "Ур. ресурсов: 5")},
      }},
      .nameLabel = {"lblPlNm", {897, 447, 121, 19}, QT_TRANSLATE_NOOP("WindowControls", "Название планеты:")},
      .levelLabel = {"lblLevel", {901, 600, 113, 19}, ""},
      .levelBar = Bar("scrLev", {897, 620, 120, 20}, 1, 3, 1, 1),
  };
  return layout;
}

}  // namespace quorvane::editor
