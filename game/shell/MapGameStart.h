#pragma once

#include <QByteArray>
#include <functional>

#include "window/GameSession.h"

namespace quorvane {

// The game on the unpacked map file: closes the menu, resets the game, reads the map and shows the
// game window. While the session is busy nothing happens.
void StartGameOnMap(GameSession& session, const QByteArray& mapFile, const std::function<void()>& closeMenu);

}  // namespace quorvane
