#pragma once

#include <optional>
#include <variant>

namespace quorvane {

// What the player is doing on the board, with the cells it needs: one of the alternatives below,
// so a move and a production order are never pending at once. Not part of the game: never saved,
// and cleared with the game.

// Nothing pending: a click on a planet of the player selects it.
struct NothingSelected {};

// A planet of the player was selected: its production order is pending (its panel is open, or a
// refusal is shown). While picksTarget, a click on another planet of the player makes that one the
// target of a move order; a click on anything else, or a refused target, ends that.
struct ChoosingBuildAmount {
  int cell = 0;
  int limit = 1;  // the largest amount the panel offers
  bool picksTarget = true;
};

// A turn dropped the selected planet's production order; until the turn ends, a click on another
// planet of the player still makes that one a move's target.
struct ChoosingTarget {
  int source = 0;
};

// A move order from the selected planet to the target: its panel is open and the route preview
// runs, unless the source had no ship to send.
struct ChoosingMoveAmount {
  int source = 0;
  int target = 0;
  int limit = 1;  // the largest amount the panel offers
};

using Selection = std::variant<NothingSelected, ChoosingBuildAmount, ChoosingTarget, ChoosingMoveAmount>;

// The selected planet's blink: the planet while it blinks, and which picture comes next (kept from
// one blink to the next).
struct Blink {
  std::optional<int> planet;
  bool overlayNext = false;
};

}  // namespace quorvane
