#include "board/BoardPainter.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QStaticText>
#include <memory>

#include "rules/NewGame.h"
#include "rules/SilentViews.h"
#include "turn/Turn.h"

namespace quorvane {
namespace {

const QRgb kDesk = qRgb(10, 20, 30);
const QRgb kNull = qRgb(40, 40, 40);
const QRgb kSprite = qRgb(0x30, 0x60, 0x90);
const QRgb kOverlay = qRgb(0x80, 0x00, 0x40);  // the player's overlay colour in these pictures
const QRgb kIcon = qRgb(0x0f, 0xf0, 0x0f);

QImage Filled(QRgb colour, int width = kSpriteSize, int height = kSpriteSize) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// Black (shows) on the rows [top, bottom), white elsewhere.
QImage Mask(int top, int bottom) {
  QImage image = Filled(qRgb(255, 255, 255));
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < kSpriteSize; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
  return image;
}

// Colour on the rows [top, bottom), black (lets the sprite through) elsewhere.
QImage Paint(QRgb colour, int top, int bottom) {
  QImage image = Filled(qRgb(0, 0, 0));
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < kSpriteSize; ++x) image.setPixel(x, y, colour);
  return image;
}

// Pictures whose overlays cover rows 10..13 and whose event icons cover rows 14..17, well clear of
// both label lines (rows 0..9 and 19..27), so compositing can be checked exactly.
BoardPictures TestPictures() {
  BoardPictures p;
  for (auto& sprite : p.picPl) sprite = Filled(kSprite);
  for (std::size_t i = 0; i < 7; ++i)
    p.picCrL[i] = Paint(i == 1 ? kOverlay : qRgb(1, 2, static_cast<int>(i)), 10, 14);
  p.picCrL[kCommonMask] = Mask(10, 14);
  for (std::size_t i = 0; i < 3; ++i) p.picMesI[i] = Paint(i == 2 ? kIcon : qRgb(9, 9, 9), 14, 18);
  p.picMesI[kEventMask] = Mask(14, 18);
  for (std::size_t i = 0; i < p.picPath.size(); ++i) p.picPath[i] = Filled(qRgb(200, 0, static_cast<int>(i)));
  p.picNull = Filled(kNull);
  p.imgDesk = Filled(kDesk, kBoardWidth, kBoardHeight);
  p.labelFont = LoadLabelFont(QStringLiteral(QUORVANE_PROGRAM_DIR));
  return p;
}

class BoardPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int column = 0; column < kColumns; ++column)
      for (int row = 0; row < kRows; ++row) {
        Planet& p = state->Planets[CellAt(column, row)];
        p.X = static_cast<std::int16_t>(CornerX(column));
        p.Y = static_cast<std::int16_t>(CornerY(row));
      }
    painter.ClearBoards();
  }

  void PlacePlanet(int cell, int owner, int ships) {
    Planet& p = state->Planets[cell];
    p.Present = true;
    p.Owner = static_cast<std::uint8_t>(owner);
    p.Ships = static_cast<std::int16_t>(ships);
  }

  QRgb At(int cell, int dx, int dy) const {
    const Planet& p = state->Planets[cell];
    return painter.SourceBoard().pixel(p.X + dx, p.Y + dy);
  }

  // Pixels of the off-screen board that differ from `before`, split into inside and outside the cell's
  // sprite.
  std::pair<int, int> ChangedPixels(const QImage& before, int cell) const {
    const Planet& p = state->Planets[cell];
    const QRect area(p.X, p.Y, kSpriteSize, kSpriteSize);
    int inside = 0, outside = 0;
    const QImage& after = painter.SourceBoard();
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x)
        if (after.pixel(x, y) != before.pixel(x, y)) ++(area.contains(x, y) ? inside : outside);
    return {inside, outside};
  }

  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  BoardPainter painter{*state, TestPictures()};
};

TEST_F(BoardPainterTest, OverlayIsMaskedThenPaintedOverTheSprite) {
  PlacePlanet(100, 0, 5);
  painter.DrawPlanetSprite(100);
  painter.DrawOwnerOverlay(Side::Player, 100);
  EXPECT_EQ(At(100, 20, 12), kOverlay);  // where the mask is black the overlay replaces the sprite
  EXPECT_EQ(At(100, 20, 15), kSprite);   // where it is white the sprite shows through unchanged
  // The sprite's bits under the overlay are gone: AND with black, then OR.
  EXPECT_NE(At(100, 20, 12), kSprite | kOverlay);
}

TEST_F(BoardPainterTest, LabelLinesStayInsideTheSprite) {
  PlacePlanet(300, OwnerCode(Side::Opponent1), 99);
  painter.DrawPlanetSprite(300);
  const QImage before = painter.SourceBoard().copy();
  painter.DrawPlanetLabel(Side::Opponent1, 300);
  const auto [inside, outside] = ChangedPixels(before, 300);
  EXPECT_GT(inside, 0);
  EXPECT_EQ(outside, 0);
  // Something is written on the letter line and on the number line 19 pixels lower.
  auto rowsTouched = [&](int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < kSpriteSize; ++x) n += At(300, x, y) != kSprite;
    return n;
  };
  EXPECT_GT(rowsTouched(0, 10), 0);
  EXPECT_GT(rowsTouched(19, 28), 0);
  EXPECT_EQ(rowsTouched(10, 19), 0);
}

TEST_F(BoardPainterTest, LabelTakesTheSideColour) {
  PlacePlanet(5, OwnerCode(Side::Opponent1), 7);
  painter.DrawPlanetSprite(5);
  painter.DrawPlanetLabel(Side::Opponent1, 5);
  bool sawRed = false;
  for (int y = 0; y < kSpriteSize; ++y)
    for (int x = 0; x < kSpriteSize; ++x) sawRed |= At(5, x, y) == qRgb(255, 0, 0);
  EXPECT_TRUE(sawRed);
}

TEST_F(BoardPainterTest, VisibleBoardChangesOnlyAtCopyBoard) {
  int copies = 0;
  painter.SetOnCopy([&](const QRegion&) { ++copies; });
  const QImage shown = painter.VisibleBoard().copy();
  PlacePlanet(42, 1, 15);
  painter.RedrawPlanet(Side::Independents, 42);
  painter.DrawFleetIcon(43);
  painter.DrawRouteMark(44, 3);
  painter.EraseCell(45);
  EXPECT_EQ(painter.VisibleBoard(), shown);
  EXPECT_EQ(copies, 0);
  painter.CopyBoard();
  EXPECT_EQ(copies, 1);
  EXPECT_NE(painter.VisibleBoard(), shown);
  EXPECT_EQ(painter.VisibleBoard().copy(1, 1, 750, 660), painter.SourceBoard().copy(1, 1, 750, 660));
}

// Each copy brings over only what was drawn since the one before; the visible board must still
// end up as the off-screen board, also for sprites and labels that a file puts across the edge.
TEST_F(BoardPainterTest, EveryCopyShowsAllThatWasDrawnSinceTheLast) {
  const auto expectShown = [&] {
    EXPECT_EQ(painter.VisibleBoard().copy(1, 1, 750, 660), painter.SourceBoard().copy(1, 1, 750, 660));
  };
  PlacePlanet(1, 2, 5);
  PlacePlanet(550, 6, 12345);
  state->Planets[550].X = kBoardWidth - 10;
  state->Planets[300].X = -12;
  PlacePlanet(300, 1, 99);
  painter.RedrawPlanet(Side::Opponent1, 1);
  painter.RedrawPlanet(Side::Opponent5, 550);
  painter.CopyBoard();
  expectShown();

  painter.RedrawPlanet(Side::Independents, 300);
  painter.DrawFleetIcon(120);
  painter.CopyBoard();
  expectShown();
  painter.EraseCell(120);
  painter.DrawRouteMark(121, 7);
  painter.CopyBoard();
  expectShown();
  painter.DrawPlanetLabel(Side::Opponent1, 1);
  painter.CopyBoard();
  expectShown();

  // Nothing drawn: the copy changes nothing and still tells the window.
  int copies = 0;
  painter.SetOnCopy([&](const QRegion&) { ++copies; });
  const QImage shown = painter.VisibleBoard().copy();
  painter.CopyBoard();
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(painter.VisibleBoard(), shown);

  // Drawn, then both boards cleared: the next copy shows the cleared board.
  painter.RedrawPlanet(Side::Opponent1, 1);
  painter.ClearBoards();
  painter.CopyBoard();
  expectShown();
  EXPECT_EQ(painter.VisibleBoard().pixel(state->Planets[1].X + 5, state->Planets[1].Y + 5), kDesk);
}

// The window repaints only what a copy tells it: a one-cell change is that cell's area.
TEST_F(BoardPainterTest, CopyBoardTellsTheAreasItChanged) {
  PlacePlanet(42, 1, 15);
  painter.CopyBoard();
  QRegion told;
  painter.SetOnCopy([&](const QRegion& copied) { told = copied; });
  const QRect cell(state->Planets[42].X, state->Planets[42].Y, kSpriteSize, kSpriteSize);
  painter.DrawPlayerPlanet(42, false);
  // The label's glyphs may reach a pixel or two past the sprite.
  EXPECT_TRUE(told.contains(cell));
  EXPECT_TRUE(cell.marginsAdded(QMargins(2, 2, 2, 2)).contains(told.boundingRect()));
  painter.DrawRouteMark(43, 2);
  painter.CopyBoard();
  EXPECT_EQ(told, QRegion(state->Planets[43].X, state->Planets[43].Y, kSpriteSize, kSpriteSize));
  painter.CopyBoard();
  EXPECT_TRUE(told.isEmpty());
  painter.ClearBoards();
  EXPECT_EQ(told, QRegion(0, 0, kBoardWidth, kBoardHeight));
}

TEST_F(BoardPainterTest, DrawAllPlanetsSkipsCellsWithoutPlanetsAndCopiesOnce) {
  PlacePlanet(10, 0, 3);
  Planet& ghost = state->Planets[11];  // every field set but Present
  ghost.Owner = 2;
  ghost.Ships = 50;
  ghost.Picture = 4;
  int copies = 0;
  painter.SetOnCopy([&](const QRegion&) { ++copies; });
  painter.DrawAllPlanets();
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(At(10, 20, 12), kOverlay);
  for (int y = 0; y < kSpriteSize; ++y)
    for (int x = 0; x < kSpriteSize; ++x) ASSERT_EQ(At(11, x, y), kDesk);
  EXPECT_EQ(painter.VisibleBoard().pixel(state->Planets[10].X + 20, state->Planets[10].Y + 12), kOverlay);
}

TEST_F(BoardPainterTest, APlanetInRecordZeroIsNotDrawn) {
  // Record 0 is no cell; its corner, where a file puts it, lies on cell 1's.
  Planet& mud = state->Planets[0];
  mud = Planet{"Mud", true, 3, 1, 1, 5, 5, 1, 10, false, false, false};
  const QImage before = painter.SourceBoard().copy();
  painter.DrawAllPlanets();
  EXPECT_EQ(painter.SourceBoard(), before);
}

TEST_F(BoardPainterTest, EventIconShowsOnlyForTheMarkOfItsCell) {
  PlacePlanet(200, 0, 9);
  state->EventMarks[200] = EventMark{true, 200, 3};
  painter.RedrawPlanet(Side::Player, 200);
  EXPECT_EQ(At(200, 5, 15), kIcon);
  EXPECT_EQ(At(200, 5, 12), kOverlay);

  state->EventMarks[200] = EventMark{};  // cleared at the start of the next turn
  painter.RedrawPlanet(Side::Player, 200);
  EXPECT_EQ(At(200, 5, 15), kSprite);

  state->EventMarks[200] = EventMark{true, 201, 3};  // a mark stored for another cell
  painter.RedrawPlanet(Side::Player, 200);
  EXPECT_EQ(At(200, 5, 15), kSprite);

  state->EventMarks[200] = EventMark{true, 200, 3};  // other sides' planets never show icons
  painter.RedrawPlanet(Side::Opponent2, 200);
  EXPECT_EQ(At(200, 5, 15), kSprite);
}

TEST_F(BoardPainterTest, BlinkPhasesDifferOnlyByTheOverlay) {
  PlacePlanet(60, 0, 12);
  painter.DrawPlayerPlanet(60, true);
  EXPECT_EQ(painter.VisibleBoard().pixel(state->Planets[60].X + 20, state->Planets[60].Y + 12), kOverlay);
  painter.DrawPlayerPlanet(60, false);
  EXPECT_EQ(painter.VisibleBoard().pixel(state->Planets[60].X + 20, state->Planets[60].Y + 12), kSprite);
}

TEST_F(BoardPainterTest, FleetIconAndRouteMarkSitOnTheEmptyCell) {
  painter.DrawFleetIcon(70);
  EXPECT_EQ(At(70, 3, 12), kOverlay);
  EXPECT_EQ(At(70, 3, 2), kNull);
  painter.DrawRouteMark(71, 10);
  EXPECT_EQ(At(71, 3, 3), qRgb(200, 0, 10));
  painter.EraseCell(71);
  EXPECT_EQ(At(71, 3, 3), kNull);
}

TEST_F(BoardPainterTest, ValuesWithoutPicturesDrawNothing) {
  // A file can hold any value its field allows.
  Planet& p = state->Planets[80];
  p.Present = true;
  p.Picture = 200;
  p.Owner = 9;
  state->EventMarks[80] = EventMark{true, 80, 7};
  const QImage before = painter.SourceBoard().copy();
  painter.DrawAllPlanets();
  painter.DrawEventIcon(80);
  EXPECT_EQ(ChangedPixels(before, 80), std::make_pair(0, 0));

  for (int frame : {11, -1}) {
    painter.DrawRouteMark(90, frame);
    EXPECT_EQ(At(90, 3, 3), kNull) << frame;
  }
  const QImage marked = painter.SourceBoard().copy();
  for (int cell : {-1, 551, 30000}) {
    painter.DrawFleetIcon(cell);
    painter.RedrawPlanet(Side::Player, cell);
  }
  EXPECT_EQ(painter.SourceBoard(), marked);
}

TEST_F(BoardPainterTest, CornersOffTheBoardAreClipped) {
  Planet& p = state->Planets[5];
  p.X = 740;
  p.Y = -10;
  p.Present = true;
  painter.RedrawPlanet(Side::Player, 5);
  EXPECT_EQ(painter.SourceBoard().pixel(745, 2), kOverlay);  // sprite row 12
}

// Whole games drawn through the painter: after every turn the player sees exactly what was drawn.
TEST(BoardPainterGame, TheVisibleBoardShowsTheWholeOffScreenBoardAfterEveryTurn) {
  auto state = std::make_unique<GameState>();
  BoardPainter painter(*state, TestPictures());
  SilentView view;
  SeededRandom random(11);
  Game game{*state, painter, view, random};
  StartNewGame(game, 3, 5, 200);
  const QRect shown(1, 1, kBoardWidth - 1, kBoardHeight - 1);
  for (int turn = 0; turn < 120; ++turn) {
    RunTurn(game);
    ASSERT_EQ(painter.VisibleBoard().copy(shown), painter.SourceBoard().copy(shown)) << "turn " << turn;
  }
}

// The same game drawn twice with the real pictures and font of a set: once from kept cell pictures,
// once step by step on the board. Every pixel must agree.
struct TwinBoards {
  struct Drawn {
    Drawn(BoardPainter::CellPictures cellPictures, int ratio)
        : painter(*state, BoardPictures::Load(QStringLiteral(QUORVANE_PROGRAM_DIR), ratio), cellPictures) {}
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    BoardPainter painter;
    SilentView view;
    SeededRandom random{5};
    Game game{*state, painter, view, random};
  };

  template <typename Step>
  void Both(Step step) {
    step(kept);
    step(composed);
  }
  void ExpectSame(const char* when) const {
    ASSERT_EQ(kept.painter.SourceBoard(), composed.painter.SourceBoard()) << when;
    ASSERT_EQ(kept.painter.VisibleBoard(), composed.painter.VisibleBoard()) << when;
  }

  explicit TwinBoards(int ratio)
      : kept{BoardPainter::CellPictures::Kept, ratio},
        composed{BoardPainter::CellPictures::Composed, ratio} {}

  Drawn kept;
  Drawn composed;
};

// Both picture sets: as laid out, and the 2x set composed in device pixels.
class BoardPainterCellPictures : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Ratios, BoardPainterCellPictures, ::testing::Values(1, 2));

TEST_P(BoardPainterCellPictures, FullDrawTurnsBlinkAndRoutePreviewMatchTheStepByStepDrawing) {
  TwinBoards twins(GetParam());
  twins.Both([](TwinBoards::Drawn& d) { StartNewGame(d.game, 3, 5, kCellCount); });
  twins.ExpectSame("new game");
  twins.Both([](TwinBoards::Drawn& d) { d.painter.DrawAllPlanets(); });
  twins.ExpectSame("full draw");
  int captures = 0;
  for (int turn = 0; turn < 40; ++turn) {
    const GameState before = *twins.kept.state;
    twins.Both([](TwinBoards::Drawn& d) { RunTurn(d.game); });
    twins.ExpectSame("turn");
    for (int cell = 0; cell < kSlotCount; ++cell)
      captures += before.Planets[cell].Owner != twins.kept.state->Planets[cell].Owner;
  }
  EXPECT_GT(captures, 0);

  int own = 0;
  while (own < kSlotCount &&
         !(twins.kept.state->Planets[own].Present && twins.kept.state->Planets[own].Owner == 0))
    ++own;
  ASSERT_LT(own, kSlotCount);
  for (bool withOverlay : {false, true, false}) {
    twins.Both([&](TwinBoards::Drawn& d) { d.painter.DrawPlayerPlanet(own, withOverlay); });
    twins.ExpectSame("blink");
  }
  for (int frame = 0; frame <= kRouteFrames; ++frame) {
    twins.Both([&](TwinBoards::Drawn& d) {
      for (int cell = 1; cell < kSlotCount; cell += 37) d.painter.DrawRouteMark(cell, frame);
      d.painter.CopyBoard();
    });
    twins.ExpectSame("route preview");
  }
}

// Cells a file can hold: counts too wide for the sprite, negative counts, corners across the edge,
// pictures and owners without pictures, marks of other kinds.
TEST_P(BoardPainterCellPictures, UnusualCellsMatchTheStepByStepDrawing) {
  TwinBoards twins(GetParam());
  twins.Both([](TwinBoards::Drawn& d) {
    d.painter.ClearBoards();
    struct Odd {
      int cell, x, y, picture, owner, ships, mark;
    };
    for (const Odd& odd :
         {Odd{1, 740, -10, 3, 0, 5, 3}, Odd{2, -12, 300, 4, 2, 12345, 2}, Odd{3, 60, 60, 200, 3, 99, 7},
          Odd{4, 90, 60, 5, 9, 7, 1}, Odd{5, 120, 60, 6, 4, -32768, 2}, Odd{6, 150, 60, 7, 6, 999, 3},
          Odd{7, 735, 650, 8, 5, 42, 0}, Odd{8, -32768, 32767, 9, 1, 3, 1}}) {
      Planet& p = d.state->Planets[odd.cell];
      p = Planet{};
      p.Present = true;
      p.X = static_cast<std::int16_t>(odd.x);
      p.Y = static_cast<std::int16_t>(odd.y);
      p.Picture = static_cast<std::uint8_t>(odd.picture);
      p.Owner = static_cast<std::uint8_t>(odd.owner);
      p.Ships = static_cast<std::int16_t>(odd.ships);
      d.state->EventMarks[odd.cell] =
          EventMark{odd.mark != 0, static_cast<std::int16_t>(odd.cell), static_cast<std::uint8_t>(odd.mark)};
    }
    d.painter.DrawAllPlanets();
    for (int cell = 1; cell <= 8; ++cell) {
      d.painter.RedrawPlanetKeepingEvent(Side::Opponent3, cell);
      d.painter.DrawPlayerPlanet(cell, cell % 2 == 0);
      d.painter.DrawEventIcon(cell);
      d.painter.DrawFleetIcon(cell + 20);
    }
    d.painter.CopyBoard();
  });
  twins.ExpectSame("unusual cells");
}

// The board of a new game after the full draw, against its pictures composed straight: each
// sprite copied to its corner, ANDed with the common mask and ORed with its side's overlay, the
// label written over it, all in device pixels.
TEST_P(BoardPainterCellPictures, TheFullDrawIsThePicturesComposedStraightAtTheirRatio) {
  const int ratio = GetParam();
  const BoardPictures pictures = BoardPictures::Load(QStringLiteral(QUORVANE_PROGRAM_DIR), ratio);
  ASSERT_EQ(pictures.picNull.size(), QSize(kSpriteSize, kSpriteSize) * ratio);
  auto state = std::make_unique<GameState>();
  BoardPainter painter(*state, pictures);
  SilentView view;
  SeededRandom random(8);
  Game game{*state, painter, view, random};
  StartNewGame(game, 3, 5, kCellCount);
  painter.ClearBoards();
  painter.DrawAllPlanets();

  QImage straight = pictures.imgDesk.convertToFormat(QImage::Format_RGB32);
  const QImage mask = pictures.picCrL[kCommonMask].convertToFormat(QImage::Format_RGB32);
  const int side = kSpriteSize * ratio;
  const std::array<int, kSideCount> overlayOf = {1, 0, 2, 3, 4, 5, 6};  // by owner code
  const std::array<const char*, kSideCount> letterOf = {"B", "Н", "O1", "O2", "O3", "O4", "O5"};
  int owned = 0;
  for (int cell = 0; cell < kSlotCount; ++cell) {
    const Planet& planet = state->Planets[cell];
    if (!planet.Present) continue;
    const QPoint corner = QPoint(planet.X, planet.Y) * ratio;
    const QImage sprite = pictures.picPl[planet.Picture].convertToFormat(QImage::Format_RGB32);
    const auto owner = SideOfOwner(planet.Owner);
    const QImage overlay =
        owner ? pictures.picCrL[overlayOf[OwnerCode(*owner)]].convertToFormat(QImage::Format_RGB32)
              : QImage();
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        QRgb pixel = sprite.pixel(x, y);
        if (owner) pixel = (pixel & mask.pixel(x, y)) | overlay.pixel(x, y);
        straight.setPixel(corner.x() + x, corner.y() + y, pixel);
      }
    if (!owner) continue;
    ++owned;
    QPainter label(&straight);
    label.setFont(pictures.labelFont);
    label.setPen(SideColour(*owner));
    for (const auto& [text, at] :
         {std::pair{QString::fromUtf8(letterOf[OwnerCode(*owner)]), corner},
          std::pair{QString::number(planet.Ships), corner + QPoint(0, 19 * ratio)}}) {
      QStaticText line(text);
      line.setTextFormat(Qt::PlainText);
      line.prepare(QTransform(), pictures.labelFont);
      label.drawStaticText(at, line);
    }
  }
  EXPECT_GT(owned, 5);
  EXPECT_EQ(painter.SourceBoard(), straight);
  EXPECT_EQ(painter.VisibleBoard(), straight);
}

// At ratio 2 the board is composed in device pixels but tells the window of board pixels.
TEST(BoardPainterRatio, CopiesAreToldInBoardPixels) {
  auto state = std::make_unique<GameState>();
  Planet& planet = state->Planets[42];
  planet.Present = true;
  planet.X = static_cast<std::int16_t>(CornerX(ColumnOfCell(42)));
  planet.Y = static_cast<std::int16_t>(CornerY(RowOfCell(42)));
  BoardPainter painter(*state, BoardPictures::Load(QStringLiteral(QUORVANE_PROGRAM_DIR), 2));
  EXPECT_EQ(painter.Ratio(), 2);
  EXPECT_EQ(painter.VisibleBoard().size(), QSize(kBoardWidth, kBoardHeight) * 2);
  QRegion told;
  painter.SetOnCopy([&](const QRegion& copied) { told = copied; });
  painter.ClearBoards();
  EXPECT_EQ(told, QRegion(0, 0, kBoardWidth, kBoardHeight));
  painter.DrawRouteMark(42, 3);
  painter.CopyBoard();
  EXPECT_EQ(told, QRegion(planet.X, planet.Y, kSpriteSize, kSpriteSize));
}

}  // namespace
}  // namespace quorvane
