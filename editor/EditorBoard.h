#pragma once

#include "MapEditor.h"

namespace quorvane::editor {

// mLoadForm's rules: the difficulty selector from Difficulty, both boards and panels cleared, the
// cells' corners from the board geometry, every planet drawn, the statistics recounted.
void LoadForm(MapEditor& editor);

// The new-map command: hides the property panel, empties every record, then LoadForm.
// Difficulty, StartShips and SelectedCell stay.
void ClearMap(MapEditor& editor);

}  // namespace quorvane::editor
