#pragma once

#include <QImage>
#include <QRegion>
#include <QStaticText>
#include <functional>
#include <map>
#include <vector>

#include "BoardPictures.h"
#include "rules/BoardView.h"
#include "rules/GameState.h"

namespace quorvane {

// The colour of a side's letter and ship counts on the board, by which windows tell the sides apart.
QColor SideColour(Side side);

// Draws the board of a game (or of the editor's map) with copy, AND-mask and OR-paint compositing
// into the off-screen board picSourB; CopyBoard alone moves the result to the visible board
// picGameB, which a window repaints from as it is.
class BoardPainter final : public BoardView {
 public:
  BoardPainter(const GameState& state, BoardPictures pictures);

  const QImage& SourceBoard() const { return picSourB_; }
  const QImage& VisibleBoard() const { return picGameB_; }
  // Called after every CopyBoard with the areas of the visible board it changed, so the window
  // repaints only those; after ClearBoards with the whole board.
  void SetOnCopy(std::function<void(const QRegion&)> onCopy) { onCopy_ = std::move(onCopy); }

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
  // Every operation paints through one painter on the off-screen board; opening one is costly.
  void Put(QPainter& painter, int cell, const QImage& picture, Blend blend);
  void MarkChanged(const QRect& area);
  void PutSprite(QPainter& painter, int cell);
  void PutOverlay(QPainter& painter, Side side, int cell);
  void PutEventIcon(QPainter& painter, int cell);
  void PutLabel(QPainter& painter, Side side, int cell);
  void PutOwnerOverlay(QPainter& painter, Side side, int cell);
  void Redraw(Side side, int cell, bool withEvent);
  const QStaticText& LabelText(const QString& text);

  const GameState& state_;
  BoardPictures pictures_;
  QImage picSourB_;
  QImage picGameB_;
  std::function<void(const QRegion&)> onCopy_;
  // Where picSourB_ was drawn on since the last CopyBoard.
  std::vector<QRect> changed_;
  // Laid-out label texts by their string: a board shows few distinct letters and counts.
  std::map<QString, QStaticText> labelTexts_;
};

}  // namespace quorvane
