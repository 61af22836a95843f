#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QStaticText>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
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
  // Without kept cell pictures every cell is composed step by step on the board, as a reference
  // for what the kept pictures must look like.
  enum class CellPictures { Kept, Composed };
  BoardPainter(const GameState& state, BoardPictures pictures,
               CellPictures cellPictures = CellPictures::Kept);

  // The boards are drawn at the pictures' ratio: `Ratio()` device pixels for each board pixel.
  const QImage& SourceBoard() const { return picSourB_; }
  const QImage& VisibleBoard() const { return picGameB_; }
  int Ratio() const { return ratio_; }
  // Called after every CopyBoard with the areas of the visible board it changed (in board pixels),
  // so the window repaints only those; after ClearBoards with the whole board.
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
  // The steps that draw a cell, from its first copy on. When that first copy covers the whole cell
  // the result depends on nothing else, so it is composed once and afterwards copied in one go.
  struct CellLook {
    bool empty = false;  // starts with picNull
    int sprite = -1;     // picPl index copied next, or -1
    int overlay = -1;    // owner code whose overlay is masked and painted, or -1
    int event = 0;       // event kind whose icon is masked and painted, or 0
    int label = -1;      // owner code whose letter and count are written, or -1
    int ships = 0;
    bool letterOnly = false;  // a kept picture with the label's letter but not its count
  };
  struct LabelText {
    QStaticText text;
    QRect ink;  // every pixel the text touches, from where it is drawn
  };
  // The off-screen board with a painter opened only when a step needs one: most cells are copied
  // in whole, and opening a painter costs more than copying a cell.
  class Canvas {
   public:
    Canvas(QImage& board, const QFont& font) : board_(board), font_(font) {}
    QImage& Board() { return board_; }
    QPainter& Painter();

   private:
    QImage& board_;
    const QFont& font_;
    std::optional<QPainter> painter_;
  };

  // Every operation paints through one painter on the off-screen board. Each returns whether it
  // drew.
  bool Put(QPainter& painter, QPoint corner, const QImage& picture, Blend blend);
  void MarkChanged(const QRect& area);
  bool PutOverlay(QPainter& painter, int ownerCode, QPoint corner);
  bool PutEventIcon(QPainter& painter, int kind, QPoint corner);
  void PutText(QPainter& painter, int ownerCode, const QStaticText& text, QPoint at);
  // The area the label drew on.
  QRect PutLabel(QPainter& painter, int ownerCode, int ships, QPoint corner);
  // Draws the cell's steps at its corner and marks what they changed.
  void PutCell(Canvas& canvas, int cell, const CellLook& look);
  // Draws the steps at the corner; returns the area they changed, empty when none drew.
  QRect PutSteps(QPainter& painter, QPoint corner, const CellLook& look);
  // The cell's whole picture, or null when the steps depend on what is already on the board.
  const QImage* KeptPicture(const CellLook& look);
  const QImage& ComposedPicture(const CellLook& look);
  // The key of a kept picture.
  static std::uint64_t KeyOf(const CellLook& look);
  int EventKindAt(int cell) const;
  // Every board pixel a device area touches.
  QRect ToBoardPixels(const QRect& deviceArea) const;
  // Empty cell, sprite, the overlay (none for -1), the event icon if asked, the label of the side.
  void Redraw(int cell, int overlay, int label, bool withEvent);
  LabelText LaidOutLabel(const QString& text) const;
  const LabelText& LetterOf(int ownerCode);
  const LabelText& CountOf(int ships);
  Canvas SourceCanvas() { return Canvas(picSourB_, pictures_.labelFont); }

  const GameState& state_;
  BoardPictures pictures_;
  // Everything below is in device pixels.
  int ratio_;
  QRect cellArea_;
  QImage picSourB_;
  QImage picGameB_;
  std::function<void(const QRegion&)> onCopy_;
  // Where picSourB_ was drawn on since the last CopyBoard.
  std::vector<QRect> changed_;
  CellPictures cellPictures_;
  // Laid-out label texts: a board shows few distinct letters and counts.
  std::array<std::optional<LabelText>, kSideCount> letters_;
  std::unordered_map<int, LabelText> counts_;
  // Composed cell pictures by their packed CellLook.
  std::unordered_map<std::uint64_t, QImage> keptPictures_;
  // Where cell pictures are composed, through a painter kept open: the picture is never shared,
  // each composed one leaves as a copy.
  QImage scratch_;
  Canvas scratchCanvas_;
};

}  // namespace quorvane
