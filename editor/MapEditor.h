#pragma once

#include <cstdint>

#include "EditorView.h"
#include "rules/BoardView.h"
#include "rules/GameState.h"

namespace quorvane::editor {

// What the editing rules work on: the editor's one map, where it is drawn, and the window.
struct MapEditor {
  GameState& map;
  BoardView& board;
  EditorView& view;
  // The cell last chosen with the left button; 0 before any.
  std::int16_t SelectedCell = 0;
  // A board press is being handled: its bar assignments do not yield to the event loop, so no
  // second press can run in the middle of it.
  bool Pressing = false;
};

}  // namespace quorvane::editor
