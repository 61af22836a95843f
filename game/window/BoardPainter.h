#pragma once

#include <QImage>
#include <functional>

#include "BoardPictures.h"
#include "rules/BoardView.h"
#include "rules/GameState.h"

namespace quorvane {

// Draws the board of a game (or of the editor's map) with copy, AND-mask and OR-paint compositing
// into the off-screen board picSourB; CopyBoard alone moves the result to the visible board
// picGameB, which a window repaints from as it is.
class BoardPainter final : public BoardView {
 public:
  BoardPainter(const GameState& state, BoardPictures pictures);

  const QImage& SourceBoard() const { return picSourB_; }
  const QImage& VisibleBoard() const { return picGameB_; }
  // Called after every CopyBoard, so the window can repaint.
  void SetOnCopy(std::function<void()> onCopy) { onCopy_ = std::move(onCopy); }

  void BindBoardPictures() override;
  void ClearBoards() override;
  void DrawPlanetSprite(int cell) override;
  void DrawOwnerOverlay(Side side, int cell) override;
  void RedrawPlanet(Side side, int cell) override;
  void RedrawPlanetKeepingEvent(Side side, int cell) override;
  void DrawEventIcon(int cell) override;
  void DrawPlayerPlanet(int cell, bool withOverlay) override;
  void DrawFleetIcon(int cell) override;
  void DrawRouteMark(int cell, int frame) override;
  void EraseCell(int cell) override;
  void DrawAllPlanets() override;
  void CopyBoard() override;

  void DrawPlanetLabel(Side side, int cell);

 private:
  enum class Blend { Copy, Mask, Paint };
  void Put(int cell, const QImage& picture, Blend blend);
  void PutSprite(int cell);
  void PutOverlay(Side side, int cell);
  void Redraw(Side side, int cell, bool withEvent);

  const GameState& state_;
  BoardPictures pictures_;
  QImage picSourB_;
  QImage picGameB_;
  std::function<void()> onCopy_;
};

}  // namespace quorvane
