/*
 * Fills a fleet's path arrays with the pixel corners of an L-shaped route, columns in PathX and
 * rows in PathY.
 */
#include "Route.h"

#include <algorithm>
#include <cstdlib>

namespace quorvane {

void BuildRoute(ShipMove& fleet, int fromX, int fromY, int toX, int toY) {
  const int dx = std::abs(toX - fromX), dy = std::abs(toY - fromY);
  fleet.EndX = static_cast<std::int16_t>(toX);
  fleet.EndY = static_cast<std::int16_t>(toY);
  // The bound keeps the loops below inside the path arrays. From (0, 0) to (60, 90) gives LastX 2,
  // LastY 3 and Turns 5.
  fleet.LastX = static_cast<std::int16_t>(std::min(dx / kCellPitch, kSlotCount - 1));
  fleet.LastY = static_cast<std::int16_t>(std::min(dy / kCellPitch, kSlotCount - 1));
  fleet.Turns = static_cast<std::uint8_t>(std::min((dx + dy) / kCellPitch, 255));
  const int dirX = (toX > fromX) - (toX < fromX), dirY = (toY > fromY) - (toY < fromY);
  for (int k = 0; k <= fleet.LastX; ++k)
    fleet.PathX[k] = static_cast<std::int16_t>(fromX + kCellPitch * k * dirX);
  for (int k = 0; k <= fleet.LastY; ++k)
    fleet.PathY[k] = static_cast<std::int16_t>(fromY + kCellPitch * k * dirY);
  // Entry 0 is the source itself, so stepping starts at 1.
  fleet.StepX = fleet.StepY = 1;
  fleet.Routed = true;
}

}  // namespace quorvane
