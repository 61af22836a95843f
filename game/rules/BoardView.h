#pragma once

#include "Sides.h"

namespace quorvane {

// The board drawing the rules ask for. Everything is drawn into the off-screen board; only
// CopyBoard changes what the player sees. Cells are taken as given: an implementation draws
// nothing for a cell, picture or owner it has no picture for.
class BoardView {
 public:
  virtual ~BoardView() = default;

  // Makes the picture sets and both boards ready for compositing.
  virtual void BindBoardPictures() = 0;
  // Puts the background picture on both boards.
  virtual void ClearBoards() = 0;

  // Copies the planet sprite of the cell's Picture.
  virtual void DrawPlanetSprite(int cell) = 0;
  // Mask, the side's overlay, then the label (the side's letter and the cell's Ships).
  virtual void DrawOwnerOverlay(Side side, int cell) = 0;
  // Empty cell, sprite, overlay, the player's event icon, label.
  virtual void RedrawPlanet(Side side, int cell) = 0;
  // As RedrawPlanet, with the cell's event icon under the label whatever the side.
  virtual void RedrawPlanetKeepingEvent(Side side, int cell) = 0;
  virtual void DrawEventIcon(int cell) = 0;
  // The player's planet, with or without its overlay (the two phases of the selection blink);
  // shows the result at once.
  virtual void DrawPlayerPlanet(int cell, bool withOverlay) = 0;
  virtual void DrawFleetIcon(int cell) = 0;
  virtual void DrawRouteMark(int cell, int frame) = 0;
  virtual void EraseCell(int cell) = 0;
  // Sprite and owner overlay of every cell with a planet, then CopyBoard.
  virtual void DrawAllPlanets() = 0;
  virtual void CopyBoard() = 0;
};

}  // namespace quorvane
