#pragma once

namespace quorvane {

// The program ends when none of its windows is left open, and not merely when Qt's last primary
// window closes: the progress screen is a tool window and the game window is hidden rather than
// closed. Call once, after the application is made.
void EndWhenNoWindowIsLeft();

// Whether a window of the program is still open (tooltips and popups do not count).
bool AnyWindowLeft();

// Held by a command that closes one window before it opens the next (and may run the event loop
// in between): the program does not end while one is held.
class KeepRunning {
 public:
  KeepRunning();
  ~KeepRunning();
  KeepRunning(const KeepRunning&) = delete;
  KeepRunning& operator=(const KeepRunning&) = delete;
};

}  // namespace quorvane
