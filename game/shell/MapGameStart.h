#pragma once

#include <functional>

#include "window/GameSession.h"

namespace quorvane {

// The game on the map unpacked into "maps/maps.sav": closes the menu, resets the game, reads the
// map, deletes the file and shows the game window. While the session is busy only the file is
// deleted.
void StartGameOnMap(GameSession& session, const std::function<void()>& closeMenu);

}  // namespace quorvane
