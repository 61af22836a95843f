/*
 * Stamps a cell's entry in EventMarks; slot 0 passes the range check as well as cells 1..550.
 */
#include "EventMarks.h"

namespace quorvane {

bool MarkEvent(GameState& state, int cell, EventKind kind) {
  if (!IsSlot(cell)) return false;
  EventMark& mark = state.EventMarks[cell];
  if (mark.Used) return false;
  mark.Used = true;
  mark.Cell = static_cast<std::int16_t>(cell);
  mark.Kind = static_cast<std::uint8_t>(kind);
  return true;
}

}  // namespace quorvane
