#pragma once

#include <QRect>
#include <QtGlobal>

#include "WindowControls.h"

namespace quorvane {

// What the game window and the editor's board window share, in window pixels: the window itself
// at the screen's top-left corner, the drag strip along its top, its two small buttons at the right
// end of the strip and the visible board.
inline constexpr QRect kBoardWindowPlace{0, 0, 1024, 740};
inline constexpr QRect kDragStripPlace{0, 0, 1024, 16};  // lblMoveF
inline constexpr QRect kBoardPlace{139, 22, 751, 661};   // picGameB
inline constexpr ButtonElement kMinimiseButton{
    "butMin", {987, 2, 16, 16}, QT_TRANSLATE_NOOP("WindowControls", "Свернуть"), false};
inline constexpr ButtonElement kCloseButton{
    "butExt", {1004, 2, 16, 16}, QT_TRANSLATE_NOOP("WindowControls", "Закрыть"), false};

}  // namespace quorvane
