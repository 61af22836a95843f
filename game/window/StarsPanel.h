#pragma once

namespace quorvane {

// The game window's text panels.
enum class Panel {
  Message,     // the message line with the refusals of orders
  Order,       // the order panel beside the amount scroll bar
  Production,  // production under the pointer, last completed production
  Battle,      // last battle of the turn
  Statistics,  // planets and forces of the sides in play
  Status,      // which side is acting, the end of the game
};

}  // namespace quorvane
