#include "BoardPainter.h"

#include <QPainter>
#include <functional>
#include <numeric>

namespace quorvane {

namespace {

struct SideLook {
  int overlay;  // index into picCrL
  const char16_t* letter;
  QRgb colour;
};

// By owner code.
constexpr std::array<SideLook, kSideCount> kSideLooks = {{
    {1, u"B", qRgb(128, 128, 255)},
    {0, u"Н", qRgb(224, 214, 182)},
    {2, u"O1", qRgb(255, 0, 0)},
    {3, u"O2", qRgb(255, 255, 192)},
    {4, u"O3", qRgb(255, 192, 255)},
    {5, u"O4", qRgb(0, 200, 255)},
    {6, u"O5", qRgb(152, 196, 124)},
}};

constexpr int kNumberLineOffset = 19;
// More areas than this are copied as the one area around them.
constexpr std::size_t kMostCopiedAreas = 32;

// Raster operations work bit by bit only on pictures of the board's own format.
void ToBoardFormat(QImage& picture) {
  if (!picture.isNull() && picture.format() != QImage::Format_RGB32) {
    picture = picture.convertToFormat(QImage::Format_RGB32);
  }
}

template <std::size_t N>
void ToBoardFormat(std::array<QImage, N>& pictures) {
  for (QImage& picture : pictures) ToBoardFormat(picture);
}

QImage EmptyBoard() {
  QImage board(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
  board.fill(Qt::black);
  return board;
}

template <std::size_t N>
const QImage* PictureAt(const std::array<QImage, N>& pictures, int index) {
  if (index < 0 || index >= static_cast<int>(N)) return nullptr;
  return &pictures[index];
}

}  // namespace

QColor SideColour(Side side) {
  return QColor(kSideLooks[OwnerCode(side)].colour);
}

BoardPainter::BoardPainter(const GameState& state, BoardPictures pictures)
    : state_(state), pictures_(std::move(pictures)) {
  BindBoardPictures();
}

void BoardPainter::BindBoardPictures() {
  ToBoardFormat(pictures_.picPl);
  ToBoardFormat(pictures_.picCrL);
  ToBoardFormat(pictures_.picMesI);
  ToBoardFormat(pictures_.picPath);
  ToBoardFormat(pictures_.picNull);
  ToBoardFormat(pictures_.imgDesk);
  if (picSourB_.isNull()) picSourB_ = EmptyBoard();
  if (picGameB_.isNull()) picGameB_ = EmptyBoard();
}

void BoardPainter::ClearBoards() {
  for (QImage* board : {&picSourB_, &picGameB_}) {
    board->fill(Qt::black);
    if (pictures_.imgDesk.isNull()) continue;
    QPainter painter(board);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, pictures_.imgDesk);
  }
  // Both boards now agree: nothing waits for CopyBoard.
  changed_.clear();
  if (onCopy_) onCopy_(QRegion(0, 0, kBoardWidth, kBoardHeight));
}

void BoardPainter::Put(QPainter& painter, int cell, const QImage& picture, Blend blend) {
  if (!IsSlot(cell) || picture.isNull()) return;
  const Planet& planet = state_.Planets[cell];
  switch (blend) {
    case Blend::Copy:
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      break;
    case Blend::Mask:
      painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
      break;
    case Blend::Paint:
      painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
      break;
  }
  painter.drawImage(QPoint(planet.X, planet.Y), picture, QRect(0, 0, kSpriteSize, kSpriteSize));
  MarkChanged(QRect(planet.X, planet.Y, kSpriteSize, kSpriteSize));
}

void BoardPainter::MarkChanged(const QRect& area) {
  // A redraw paints its cell several times over; keep one area for it.
  if (!changed_.empty() && changed_.back().contains(area)) return;
  if (!changed_.empty() && area.contains(changed_.back())) changed_.pop_back();
  changed_.push_back(area);
}

void BoardPainter::PutSprite(QPainter& painter, int cell) {
  if (!IsSlot(cell)) return;
  if (const QImage* sprite = PictureAt(pictures_.picPl, state_.Planets[cell].Picture)) {
    Put(painter, cell, *sprite, Blend::Copy);
  }
}

void BoardPainter::PutOverlay(QPainter& painter, Side side, int cell) {
  Put(painter, cell, pictures_.picCrL[kCommonMask], Blend::Mask);
  Put(painter, cell, pictures_.picCrL[kSideLooks[OwnerCode(side)].overlay], Blend::Paint);
}

void BoardPainter::PutEventIcon(QPainter& painter, int cell) {
  if (!IsSlot(cell)) return;
  const EventMark& mark = state_.EventMarks[cell];
  if (!mark.Used || mark.Cell != cell || mark.Kind < 1 || mark.Kind > 3) return;
  Put(painter, cell, pictures_.picMesI[kEventMask], Blend::Mask);
  Put(painter, cell, pictures_.picMesI[mark.Kind - 1], Blend::Paint);
}

const QStaticText& BoardPainter::LabelText(const QString& text) {
  auto found = labelTexts_.find(text);
  if (found == labelTexts_.end()) {
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), pictures_.labelFont);
    found = labelTexts_.emplace(text, std::move(laidOut)).first;
  }
  return found->second;
}

void BoardPainter::PutLabel(QPainter& painter, Side side, int cell) {
  if (!IsSlot(cell)) return;
  const Planet& planet = state_.Planets[cell];
  const QRect area(planet.X, planet.Y, kSpriteSize, kSpriteSize);
  const QStaticText& letter = LabelText(QString::fromUtf16(kSideLooks[OwnerCode(side)].letter));
  const QStaticText& count = LabelText(QString::number(planet.Ships));
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setPen(QColor(kSideLooks[OwnerCode(side)].colour));
  // A count from a file can be wider than the sprite; the label never leaves it.
  const bool fits =
      count.size().width() <= kSpriteSize && count.size().height() <= kSpriteSize - kNumberLineOffset;
  if (!fits) painter.setClipRect(area);
  const QPoint numberLine = area.topLeft() + QPoint(0, kNumberLineOffset);
  painter.drawStaticText(area.topLeft(), letter);
  painter.drawStaticText(numberLine, count);
  if (!fits) painter.setClipping(false);
  // Glyphs may reach past their laid-out size by a pixel or two.
  const QMargins glyphSlack(2, 2, 2, 2);
  MarkChanged(fits
                  ? (QRect(area.topLeft(), letter.size().toSize()) | QRect(numberLine, count.size().toSize()))
                        .marginsAdded(glyphSlack)
                  : area);
}

void BoardPainter::PutOwnerOverlay(QPainter& painter, Side side, int cell) {
  PutOverlay(painter, side, cell);
  PutLabel(painter, side, cell);
}

void BoardPainter::DrawPlanetLabel(Side side, int cell) {
  QPainter painter(&picSourB_);
  painter.setFont(pictures_.labelFont);
  PutLabel(painter, side, cell);
}

void BoardPainter::DrawPlanetSprite(int cell) {
  QPainter painter(&picSourB_);
  PutSprite(painter, cell);
}

void BoardPainter::DrawOwnerOverlay(Side side, int cell) {
  QPainter painter(&picSourB_);
  painter.setFont(pictures_.labelFont);
  PutOwnerOverlay(painter, side, cell);
}

void BoardPainter::Redraw(Side side, int cell, bool withEvent) {
  QPainter painter(&picSourB_);
  painter.setFont(pictures_.labelFont);
  Put(painter, cell, pictures_.picNull, Blend::Copy);
  PutSprite(painter, cell);
  PutOverlay(painter, side, cell);
  if (withEvent) PutEventIcon(painter, cell);
  PutLabel(painter, side, cell);
}

void BoardPainter::RedrawPlanet(Side side, int cell) {
  Redraw(side, cell, side == Side::Player);
}

void BoardPainter::RedrawPlanetKeepingEvent(Side side, int cell) {
  Redraw(side, cell, true);
}

void BoardPainter::DrawEventIcon(int cell) {
  QPainter painter(&picSourB_);
  PutEventIcon(painter, cell);
}

void BoardPainter::DrawPlayerPlanet(int cell, bool withOverlay) {
  {
    QPainter painter(&picSourB_);
    painter.setFont(pictures_.labelFont);
    Put(painter, cell, pictures_.picNull, Blend::Copy);
    PutSprite(painter, cell);
    if (withOverlay) PutOverlay(painter, Side::Player, cell);
    PutEventIcon(painter, cell);
    PutLabel(painter, Side::Player, cell);
  }
  CopyBoard();
}

void BoardPainter::DrawFleetIcon(int cell) {
  QPainter painter(&picSourB_);
  Put(painter, cell, pictures_.picNull, Blend::Copy);
  PutOverlay(painter, Side::Player, cell);
}

void BoardPainter::DrawRouteMark(int cell, int frame) {
  QPainter painter(&picSourB_);
  Put(painter, cell, pictures_.picNull, Blend::Copy);
  if (const QImage* picture = PictureAt(pictures_.picPath, frame)) Put(painter, cell, *picture, Blend::Copy);
}

void BoardPainter::EraseCell(int cell) {
  QPainter painter(&picSourB_);
  Put(painter, cell, pictures_.picNull, Blend::Copy);
}

void BoardPainter::DrawAllPlanets() {
  {
    QPainter painter(&picSourB_);
    painter.setFont(pictures_.labelFont);
    for (int cell = 0; cell < kSlotCount; ++cell) {
      const Planet& planet = state_.Planets[cell];
      if (!planet.Present) continue;
      PutSprite(painter, cell);
      if (const auto side = SideOfOwner(planet.Owner)) PutOwnerOverlay(painter, *side, cell);
    }
  }
  CopyBoard();
}

void BoardPainter::CopyBoard() {
  // The visible board takes the off-screen board from (1, 1) on. Elsewhere the two still agree
  // since the last copy, so only the areas drawn since then need copying: a turn copies the board
  // dozens of times but changes a few cells each time.
  const QRect board(1, 1, kBoardWidth, kBoardHeight);
  // After a redraw of many cells one copy of the area around them all is cheaper.
  if (changed_.size() > kMostCopiedAreas) {
    const QRect around = std::accumulate(changed_.begin(), changed_.end(), QRect(), std::bit_or<>());
    changed_.assign(1, around);
  }
  QRegion copied;
  if (!changed_.empty()) {
    QPainter painter(&picGameB_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& changed : changed_) {
      const QRect area = changed & board;
      if (area.isEmpty()) continue;
      painter.drawImage(area.topLeft(), picSourB_, area);
      copied += area;
    }
    changed_.clear();
  }
  if (onCopy_) onCopy_(copied);
}

}  // namespace quorvane
