#pragma once

#include <QString>
#include <optional>

#include "MapEditor.h"

namespace quorvane::editor {

enum class PressButton { Left, Other };

// Left: choose the planet on the cell or create one there. Other buttons: remove the planet and
// hide the property panel. Ends with CopyBoard.
void BoardPress(MapEditor& editor, PressButton button, int cell);

// A property bar changed or scrolled: writes the panel into the chosen planet and redraws it, or
// only relabels the panel while no planet is bound to it.
void ApplyPlanetControls(MapEditor& editor);

// The name box changed: the chosen record takes the text without its outer blanks.
void NameEdited(MapEditor& editor, const QString& text);

// The info panel for the cell under the pointer; empty for a cell without a planet.
void ShowEditorPlanetInfo(MapEditor& editor, int cell);

// The status label's caption for an owner, or nothing for an owner no side has.
std::optional<QString> StatusCaption(int owner);
// The caption of a numeric bar's label (the owner bar's label is the status caption).
QString BarCaption(PropertyBar bar, int value);

}  // namespace quorvane::editor
