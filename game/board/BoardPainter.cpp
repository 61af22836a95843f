#include "BoardPainter.h"

#include <QPainter>
#include <functional>

#include "texts/BoardLetters.h"
#include "texts/SideColours.h"
#include "ui/PixelCopy.h"

namespace quorvane {

namespace {

// The owner overlay of each side (index into picCrL), by owner code.
constexpr std::array<int, kSideCount> kOverlays = {1, 0, 2, 3, 4, 5, 6};

constexpr int kNumberLineOffset = 19;
// Glyphs may reach past their laid-out size by a pixel or two.
constexpr int kGlyphSlack = 2;
// Of more copied areas than this the window is told as of the one area around them.
constexpr std::size_t kMostCopiedAreas = 32;
// About 13 MB of composed cells; every turn brings new counts, so old ones are dropped now and then.
constexpr std::size_t kMostKeptPictures = 4096;

// Raster operations work bit by bit only on pictures of the board's own format. The board is
// composed in device pixels, so a picture is drawn pixel for pixel whatever ratio it carries.
void ToBoardFormat(QImage& picture) {
  if (!picture.isNull() && picture.format() != QImage::Format_RGB32) {
    picture = picture.convertToFormat(QImage::Format_RGB32);
  }
  picture.setDevicePixelRatio(1);
}

template <std::size_t N>
void ToBoardFormat(std::array<QImage, N>& pictures) {
  for (QImage& picture : pictures) ToBoardFormat(picture);
}

QImage EmptyBoard(int ratio) {
  QImage board(kBoardWidth * ratio, kBoardHeight * ratio, QImage::Format_RGB32);
  board.fill(Qt::black);
  return board;
}

QRect CellArea(int ratio) {
  return QRect(0, 0, kSpriteSize * ratio, kSpriteSize * ratio);
}

bool CountFits(const QStaticText& count, int ratio) {
  return count.size().width() <= kSpriteSize * ratio &&
         count.size().height() <= (kSpriteSize - kNumberLineOffset) * ratio;
}

bool InsideCell(const QRect& ink, int ratio) {
  return ink.isNull() || CellArea(ratio).contains(ink);
}

bool CoversCell(const QImage* picture, int ratio) {
  return picture && picture->width() >= kSpriteSize * ratio && picture->height() >= kSpriteSize * ratio;
}

template <std::size_t N>
const QImage* PictureAt(const std::array<QImage, N>& pictures, int index) {
  if (index < 0 || index >= static_cast<int>(N)) return nullptr;
  return &pictures[index];
}

}  // namespace

QColor SideColour(Side side) {
  return QColor::fromRgba(kSideColours[OwnerCode(side)]);
}

BoardPainter::BoardPainter(const GameState& state, BoardPictures pictures, CellPictures cellPictures)
    : state_(state),
      pictures_(std::move(pictures)),
      ratio_(std::max(1, pictures_.ratio)),
      cellArea_(CellArea(ratio_)),
      cellPictures_(cellPictures),
      scratch_(cellArea_.size(), QImage::Format_RGB32),
      scratchCanvas_(scratch_, pictures_.labelFont) {
  BindBoardPictures();
}

void BoardPainter::BindBoardPictures() {
  ToBoardFormat(pictures_.picPl);
  ToBoardFormat(pictures_.picCrL);
  ToBoardFormat(pictures_.picMesI);
  ToBoardFormat(pictures_.picPath);
  ToBoardFormat(pictures_.picNull);
  ToBoardFormat(pictures_.imgDesk);
  keptPictures_.clear();
  if (picSourB_.isNull()) picSourB_ = EmptyBoard(ratio_);
  if (picGameB_.isNull()) picGameB_ = EmptyBoard(ratio_);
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

bool BoardPainter::Put(QPainter& painter, QPoint corner, const QImage& picture, Blend blend) {
  if (picture.isNull()) return false;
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
  painter.drawImage(corner, picture, cellArea_);
  return true;
}

void BoardPainter::MarkChanged(const QRect& area) {
  if (area.isEmpty()) return;
  // A redraw paints its cell several times over; keep one area for it.
  if (!changed_.empty() && changed_.back().contains(area)) return;
  if (!changed_.empty() && area.contains(changed_.back())) changed_.pop_back();
  changed_.push_back(area);
}

bool BoardPainter::PutOverlay(QPainter& painter, int ownerCode, QPoint corner) {
  const bool masked = Put(painter, corner, pictures_.picCrL[kCommonMask], Blend::Mask);
  return Put(painter, corner, pictures_.picCrL[kOverlays[ownerCode]], Blend::Paint) || masked;
}

bool BoardPainter::PutEventIcon(QPainter& painter, int kind, QPoint corner) {
  if (kind < 1 || kind > 3) return false;
  const bool masked = Put(painter, corner, pictures_.picMesI[kEventMask], Blend::Mask);
  return Put(painter, corner, pictures_.picMesI[kind - 1], Blend::Paint) || masked;
}

int BoardPainter::EventKindAt(int cell) const {
  const EventMark& mark = state_.EventMarks[cell];
  return mark.Used && mark.Cell == cell && mark.Kind >= 1 && mark.Kind <= 3 ? mark.Kind : 0;
}

BoardPainter::LabelText BoardPainter::LaidOutLabel(const QString& text) const {
  LabelText label{QStaticText(text), QRect()};
  label.text.setTextFormat(Qt::PlainText);
  label.text.prepare(QTransform(), pictures_.labelFont);
  // Where the glyphs really reach, found once by drawing the text on a clear picture with room
  // around it; ink at that picture's edge counts as reaching anywhere.
  const int room = 8 * ratio_;
  QImage ink(label.text.size().toSize() + QSize(2 * room, 2 * room), QImage::Format_ARGB32_Premultiplied);
  ink.fill(Qt::transparent);
  {
    QPainter painter(&ink);
    painter.setFont(pictures_.labelFont);
    painter.setPen(Qt::white);
    painter.drawStaticText(QPoint(room, room), label.text);
  }
  for (int y = 0; y < ink.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
    for (int x = 0; x < ink.width(); ++x)
      if (qAlpha(line[x]) != 0) label.ink |= QRect(x - room, y - room, 1, 1);
  }
  if (label.ink.left() <= -room || label.ink.top() <= -room || label.ink.right() >= ink.width() - room - 1 ||
      label.ink.bottom() >= ink.height() - room - 1)
    label.ink = QRect(-kBoardWidth * ratio_, -kBoardHeight * ratio_, 3 * kBoardWidth * ratio_,
                      3 * kBoardHeight * ratio_);
  return label;
}

const BoardPainter::LabelText& BoardPainter::LetterOf(int ownerCode) {
  std::optional<LabelText>& letter = letters_[ownerCode];
  if (!letter) letter = LaidOutLabel(BoardLetter(ownerCode));
  return *letter;
}

const BoardPainter::LabelText& BoardPainter::CountOf(int ships) {
  auto found = counts_.find(ships);
  if (found == counts_.end()) found = counts_.emplace(ships, LaidOutLabel(QString::number(ships))).first;
  return found->second;
}

void BoardPainter::PutText(QPainter& painter, int ownerCode, const QStaticText& text, QPoint at) {
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setPen(QColor::fromRgba(kSideColours[ownerCode]));
  painter.drawStaticText(at, text);
}

QRect BoardPainter::PutLabel(QPainter& painter, int ownerCode, int ships, QPoint corner) {
  const QRect area(corner, cellArea_.size());
  const QStaticText& letter = LetterOf(ownerCode).text;
  const QStaticText& count = CountOf(ships).text;
  // A count from a file can be wider than the sprite; the label never leaves it.
  const bool fits = CountFits(count, ratio_);
  if (!fits) painter.setClipRect(area);
  const QPoint numberLine = area.topLeft() + QPoint(0, kNumberLineOffset * ratio_);
  PutText(painter, ownerCode, letter, area.topLeft());
  PutText(painter, ownerCode, count, numberLine);
  if (!fits) painter.setClipping(false);
  const QMargins glyphSlack = QMargins(kGlyphSlack, kGlyphSlack, kGlyphSlack, kGlyphSlack) * ratio_;
  return fits ? (QRect(area.topLeft(), letter.size().toSize()) | QRect(numberLine, count.size().toSize()))
                    .marginsAdded(glyphSlack)
              : area;
}

QRect BoardPainter::PutSteps(QPainter& painter, QPoint corner, const CellLook& look) {
  bool drew = look.empty && Put(painter, corner, pictures_.picNull, Blend::Copy);
  if (const QImage* sprite = PictureAt(pictures_.picPl, look.sprite)) {
    drew = Put(painter, corner, *sprite, Blend::Copy) || drew;
  }
  if (look.overlay >= 0) drew = PutOverlay(painter, look.overlay, corner) || drew;
  drew = PutEventIcon(painter, look.event, corner) || drew;
  QRect changed = drew ? QRect(corner, cellArea_.size()) : QRect();
  if (look.label >= 0) changed |= PutLabel(painter, look.label, look.ships, corner);
  return changed;
}

const QImage* BoardPainter::KeptPicture(const CellLook& look) {
  if (cellPictures_ == CellPictures::Composed) return nullptr;
  const QImage* first = PictureAt(pictures_.picPl, look.sprite);
  CellLook kept = look;
  // A sprite that covers the cell hides the empty cell under it.
  if (CoversCell(first, ratio_)) {
    kept.empty = false;
  } else if (look.empty && CoversCell(&pictures_.picNull, ratio_)) {
    first = &pictures_.picNull;
  } else {
    return nullptr;
  }
  if (!PictureAt(pictures_.picPl, kept.sprite)) kept.sprite = -1;
  if (kept.label < 0) kept.ships = 0;
  if (kept.sprite < 0 || first == &pictures_.picPl[kept.sprite]) {
    // Nothing drawn over the first copy: it is the picture.
    if (kept.overlay < 0 && kept.event == 0 && kept.label < 0) return first;
  }
  // A picture kept before passed the checks below.
  if (auto found = keptPictures_.find(KeyOf(kept)); found != keptPictures_.end()) return &found->second;
  if (kept.label >= 0) {
    const LabelText& letter = LetterOf(kept.label);
    const LabelText& count = CountOf(kept.ships);
    // A label with a count too wide for the cell is clipped to it; other glyphs off the cell would
    // fall on the board around it, which a cell picture does not hold.
    if (CountFits(count.text, ratio_) &&
        (!InsideCell(letter.ink, ratio_) ||
         !InsideCell(count.ink.translated(0, kNumberLineOffset * ratio_), ratio_)))
      return nullptr;
  }
  return &ComposedPicture(kept);
}

std::uint64_t BoardPainter::KeyOf(const CellLook& look) {
  return std::uint64_t{look.empty} | std::uint64_t(look.sprite + 1) << 1 |
         std::uint64_t(look.overlay + 1) << 9 | std::uint64_t(look.event) << 13 |
         std::uint64_t(look.label + 1) << 15 | std::uint64_t{look.letterOnly} << 19 |
         std::uint64_t(std::uint16_t(look.ships)) << 20;
}

const QImage& BoardPainter::ComposedPicture(const CellLook& look) {
  const std::uint64_t key = KeyOf(look);
  auto found = keptPictures_.find(key);
  if (found != keptPictures_.end()) return found->second;
  // Counts change every turn, the cell under them seldom: a count is written on a kept picture of
  // the cell with its letter, that on one of the cell without label. Text is written on such a
  // small picture much faster than on the board; the picture's edge clips as the label's clip
  // to the cell does.
  if (look.label >= 0) {
    CellLook under = look;
    if (look.letterOnly) {
      under.label = -1;
      under.letterOnly = false;
    } else {
      under.letterOnly = true;
      under.ships = 0;
    }
    CopyPixels(scratch_, QPoint(0, 0), ComposedPicture(under), cellArea_);
    const LabelText& text = look.letterOnly ? LetterOf(look.label) : CountOf(look.ships);
    PutText(scratchCanvas_.Painter(), look.label, text.text,
            QPoint(0, look.letterOnly ? 0 : kNumberLineOffset * ratio_));
  } else {
    PutSteps(scratchCanvas_.Painter(), QPoint(0, 0), look);
  }
  if (keptPictures_.size() >= kMostKeptPictures) keptPictures_.clear();
  return keptPictures_.emplace(key, scratch_.copy()).first->second;
}

QPainter& BoardPainter::Canvas::Painter() {
  if (!painter_) {
    painter_.emplace(&board_);
    painter_->setFont(font_);
  }
  return *painter_;
}

void BoardPainter::PutCell(Canvas& canvas, int cell, const CellLook& look) {
  if (!IsSlot(cell)) return;
  const Planet& planet = state_.Planets[cell];
  const QPoint corner = QPoint(planet.X, planet.Y) * ratio_;
  if (const QImage* picture = KeptPicture(look)) {
    CopyPixels(canvas.Board(), corner, *picture, cellArea_);
    MarkChanged(QRect(corner, cellArea_.size()));
  } else {
    MarkChanged(PutSteps(canvas.Painter(), corner, look));
  }
}

void BoardPainter::DrawPlanetLabel(Side side, int cell) {
  Canvas canvas = SourceCanvas();
  PutCell(canvas, cell,
          CellLook{.label = OwnerCode(side), .ships = IsSlot(cell) ? state_.Planets[cell].Ships : 0});
}

void BoardPainter::DrawPlanetSprite(int cell) {
  Canvas canvas = SourceCanvas();
  if (IsSlot(cell)) PutCell(canvas, cell, CellLook{.sprite = state_.Planets[cell].Picture});
}

void BoardPainter::DrawOwnerOverlay(Side side, int cell) {
  if (!IsSlot(cell)) return;
  Canvas canvas = SourceCanvas();
  PutCell(
      canvas, cell,
      CellLook{.overlay = OwnerCode(side), .label = OwnerCode(side), .ships = state_.Planets[cell].Ships});
}

void BoardPainter::Redraw(int cell, int overlay, int label, bool withEvent) {
  if (!IsSlot(cell)) return;
  const Planet& planet = state_.Planets[cell];
  Canvas canvas = SourceCanvas();
  PutCell(canvas, cell,
          CellLook{.empty = true,
                   .sprite = planet.Picture,
                   .overlay = overlay,
                   .event = withEvent ? EventKindAt(cell) : 0,
                   .label = label,
                   .ships = planet.Ships});
}

void BoardPainter::RedrawPlanet(Side side, int cell) {
  Redraw(cell, OwnerCode(side), OwnerCode(side), side == Side::Player);
}

void BoardPainter::RedrawPlanetKeepingEvent(Side side, int cell) {
  Redraw(cell, OwnerCode(side), OwnerCode(side), true);
}

void BoardPainter::DrawEventIcon(int cell) {
  if (!IsSlot(cell)) return;
  Canvas canvas = SourceCanvas();
  PutCell(canvas, cell, CellLook{.event = EventKindAt(cell)});
}

void BoardPainter::DrawPlayerPlanet(int cell, bool withOverlay) {
  const int player = OwnerCode(Side::Player);
  Redraw(cell, withOverlay ? player : -1, player, true);
  CopyBoard();
}

void BoardPainter::DrawFleetIcon(int cell) {
  Canvas canvas = SourceCanvas();
  PutCell(canvas, cell, CellLook{.empty = true, .overlay = OwnerCode(Side::Player)});
}

void BoardPainter::DrawRouteMark(int cell, int frame) {
  if (!IsSlot(cell)) return;
  const Planet& planet = state_.Planets[cell];
  const QPoint corner = QPoint(planet.X, planet.Y) * ratio_;
  QPainter painter(&picSourB_);
  bool drew = Put(painter, corner, pictures_.picNull, Blend::Copy);
  if (const QImage* picture = PictureAt(pictures_.picPath, frame))
    drew = Put(painter, corner, *picture, Blend::Copy) || drew;
  if (drew) MarkChanged(QRect(corner, cellArea_.size()));
}

void BoardPainter::EraseCell(int cell) {
  Canvas canvas = SourceCanvas();
  PutCell(canvas, cell, CellLook{.empty = true});
}

void BoardPainter::DrawAllPlanets() {
  {
    Canvas canvas = SourceCanvas();
    // Record 0 is no cell: a planet a file put there is not drawn.
    for (int cell = 1; cell <= kCellCount; ++cell) {
      const Planet& planet = state_.Planets[cell];
      if (!planet.Present) continue;
      const auto side = SideOfOwner(planet.Owner);
      const int owner = side ? OwnerCode(*side) : -1;
      PutCell(canvas, cell,
              CellLook{.sprite = planet.Picture, .overlay = owner, .label = owner, .ships = planet.Ships});
    }
  }
  CopyBoard();
}

void BoardPainter::CopyBoard() {
  // The visible board takes the off-screen board from (1, 1) on. Elsewhere the two still agree
  // since the last copy, so only the areas drawn since then need copying: a turn copies the board
  // dozens of times but changes a few cells each time.
  const QRect board(ratio_, ratio_, kBoardWidth * ratio_, kBoardHeight * ratio_);
  // Each area is copied on its own; after a redraw of many cells the window is told of the area
  // around them all, which it repaints faster than it takes in a region of many.
  const bool tellAround = changed_.size() > kMostCopiedAreas;
  QRegion copied;
  QRect around;
  for (const QRect& changed : changed_) {
    const QRect area = changed & board;
    if (area.isEmpty()) continue;
    if (tellAround) {
      around |= area;
      continue;
    }
    CopyPixels(picGameB_, area.topLeft(), picSourB_, area);
    if (onCopy_) copied += ToBoardPixels(area);
  }
  // Between the areas the boards agree already: the area around them goes in one copy, row after
  // whole row, which takes less than the many small ones.
  if (tellAround) CopyPixels(picGameB_, around.topLeft(), picSourB_, around);
  changed_.clear();
  if (!onCopy_) return;
  onCopy_(tellAround ? QRegion(ToBoardPixels(around)) : copied);
}

QRect BoardPainter::ToBoardPixels(const QRect& deviceArea) const {
  if (ratio_ == 1 || deviceArea.isEmpty()) return deviceArea;
  const int left = deviceArea.left() / ratio_, top = deviceArea.top() / ratio_;
  const int right = (deviceArea.right() + ratio_) / ratio_, bottom = (deviceArea.bottom() + ratio_) / ratio_;
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace quorvane
