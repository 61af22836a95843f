#pragma once

#include <QRect>
#include <QtGlobal>
#include <array>

namespace quorvane {

// A picture panel of a window: its name (also its background picture's), its place on the window,
// whether it writes in the small font, and its tooltip if it has one.
struct PanelElement {
  const char* name;
  QRect place;
  bool smallFont = false;
  const char* toolTip = nullptr;
};

// The picture panels of the two board windows. The windows build their panels from these tables,
// and the picture generator draws each panel's background at its size (the build reads the entries
// line by line: keep each on one line).

// The game window frmStars (pictures/stars/).
inline constexpr std::array<PanelElement, 12> kStarsPanels = {{
    // clang-format off
    {"picGameSP", {6, 22, 125, 208}, false, QT_TRANSLATE_NOOP("WindowControls", "Статистика: щелчок открывает историю партии")},
    // clang-format on
    {"picGameS", {6, 231, 125, 67}},           // planet under the pointer
    {"picGameN", {6, 299, 125, 67}},           // fleet under the pointer
    {"picGameW", {6, 367, 125, 55}},           // production under the pointer, last completed one
    {"picGameAP", {6, 423, 125, 67}},          // last battle of the turn
    {"picGameA", {897, 452, 120, 53}},         // order panel
    {"picGameAI", {897, 617, 120, 15}},        // status line
    {"picGameNP", {897, 633, 120, 15}},        // turn number
    {"picGameST", {172, 697, 537, 15}},        // the report line being viewed
    {"picMesID", {411, 712, 67, 15}},          // report counter
    {"picGameH", {711, 691, 307, 29}},         // message line
    {"picGameCR", {827, 719, 189, 15}, true},  // about line
}};

// The editor's board window (pictures/editor/).
inline constexpr std::array<PanelElement, 3> kEditorPanels = {{
    {"picGameSP", {6, 22, 125, 208}},          // statistics
    {"picGameS", {6, 231, 125, 67}},           // planet under the pointer
    {"picGameCR", {793, 719, 223, 15}, true},  // about line
}};

}  // namespace quorvane
