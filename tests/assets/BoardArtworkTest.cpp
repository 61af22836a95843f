/*
 * Draws the board's pictures at single and double density and checks them by pixel statistics
 * instead of stored reference images. Pictures keeps one drawn copy of each set for the tests to
 * share, and AllPictures flattens a set into a list so that two sets can be compared index by
 * index. BoardArtworkSets runs a test once per density and scales laid-out coordinates by Ratio.
 * The last tests send the pictures through WriteBoardPictures and BoardPictures::Load in a
 * temporary folder, including the fallback to single density and a failed write.
 */
#include "board/BoardArtwork.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "rules/BoardGeometry.h"

namespace quorvane::art {
namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// Both sets are drawn on the first call, whichever ratio is asked for, and then reused. A ratio
// other than 2 gives the single-density set.
const BoardPictures& Pictures(int ratio = 1) {
  static const BoardPictures laidOut = DrawBoardPictures(1);
  static const BoardPictures sharp = DrawBoardPictures(2);
  return ratio == 2 ? sharp : laidOut;
}

template <typename Check>
void ForEachPixel(const QImage& image, Check check) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) check(x, y, image.pixel(x, y));
}

// The mean absolute difference per colour channel, from 0 to 255, with alpha left out. In a
// picture of 10 pixels, one pixel that is 30 off in red alone gives 30 / (3 * 10) = 1. b must be
// at least as large as a.
double MeanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  ForEachPixel(a, [&](int x, int y, QRgb p) {
    const QRgb q = b.pixel(x, y);
    sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
  });
  return sum / (3.0 * a.width() * a.height());
}

double MeanBrightness(const QImage& image, const QRect& area) {
  double sum = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) sum += qGray(image.pixel(x, y));
  return sum / (area.width() * area.height());
}

// The order is fixed, so index i means the same picture in any two sets. The desk is left out for
// its different size and has to be compared separately. The pointers are valid only as long as p
// lives.
std::vector<const QImage*> AllPictures(const BoardPictures& p) {
  std::vector<const QImage*> all;
  for (const QImage& i : p.picPl) all.push_back(&i);
  for (const QImage& i : p.picCrL) all.push_back(&i);
  for (const QImage& i : p.picMesI) all.push_back(&i);
  for (const QImage& i : p.picPath) all.push_back(&i);
  all.push_back(&p.picNull);
  return all;
}

// Both sets: as laid out, and at twice the density, where every size and place is twice as large.
class BoardArtworkSets : public ::testing::TestWithParam<int> {
 protected:
  const BoardPictures& Set() const { return Pictures(GetParam()); }
  int Ratio() const { return GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Ratios, BoardArtworkSets, ::testing::Values(1, 2));

TEST_P(BoardArtworkSets, EverySpriteIsAnOpaque28By28PictureAndTheDeskFillsTheBoard) {
  for (const QImage* picture : AllPictures(Set())) {
    EXPECT_EQ(picture->size(), QSize(kSpriteSize, kSpriteSize) * Ratio());
    EXPECT_EQ(picture->format(), QImage::Format_RGB32);
    EXPECT_FALSE(picture->hasAlphaChannel());
  }
  EXPECT_EQ(Set().imgDesk.size(), QSize(kBoardWidth, kBoardHeight) * Ratio());
  EXPECT_FALSE(Set().imgDesk.hasAlphaChannel());
}

// AND and OR work bit by bit: a grey mask pixel or a coloured paint pixel outside the mask would
// leave a smear of mixed bits on the sprite below.
void ExpectMaskAndPaintFit(const QImage& mask, const QImage& paint, const char* what) {
  int shown = 0;
  ForEachPixel(mask, [&](int x, int y, QRgb m) {
    ASSERT_TRUE(m == kBlack || m == kWhite) << what << " mask at " << x << "," << y;
    // A white mask bit keeps the sprite's bit under AND, and OR then adds the paint's bit, so only
    // black paint leaves the sprite as it was.
    if (m == kWhite) {
      ASSERT_EQ(paint.pixel(x, y), kBlack) << what << " at " << x << "," << y;
    }
    shown += m == kBlack;
  });
  // An entirely white mask with black paint would pass the checks above, so some black pixels are
  // required too.
  EXPECT_GT(shown, 20) << what;
}

TEST_P(BoardArtworkSets, OverlaysAndIconsArePureBlackWhereverTheirMaskIsWhite) {
  const BoardPictures& p = Set();
  // kCommonMask is both the number of overlays and the index of the mask they share, which follows
  // them in the array. kEventMask does the same for the icons.
  for (int i = 0; i < kCommonMask; ++i)
    ExpectMaskAndPaintFit(p.picCrL[kCommonMask], p.picCrL[i], ("overlay " + std::to_string(i)).c_str());
  for (int i = 0; i < kEventMask; ++i)
    ExpectMaskAndPaintFit(p.picMesI[kEventMask], p.picMesI[i], ("icon " + std::to_string(i)).c_str());
}

TEST_P(BoardArtworkSets, EachOverlayShowsItsSidesColour) {
  // By overlay index: independents, player, opponents 1 to 5.
  const QRgb colours[] = {qRgb(224, 214, 182), qRgb(128, 128, 255), qRgb(255, 0, 0),    qRgb(255, 255, 192),
                          qRgb(255, 192, 255), qRgb(0, 200, 255),   qRgb(152, 196, 124)};
  for (int i = 0; i < kCommonMask; ++i) {
    bool found = false;
    // One pixel of the exact colour is enough, so shading and blended edges elsewhere in the
    // overlay do not matter.
    ForEachPixel(Set().picCrL[i], [&](int, int, QRgb p) { found |= p == colours[i]; });
    EXPECT_TRUE(found) << "overlay " << i;
  }
}

TEST_P(BoardArtworkSets, OverlaysAndIconsKeepClearOfTheLabel) {
  // The letter line takes rows 0..9 from the left edge, the ship count rows 19..27; "O1" and "99"
  // are the widest labels.
  const QRect letter(0, 0, 13 * Ratio(), 10 * Ratio()), number(0, 19 * Ratio(), 12 * Ratio(), 9 * Ratio());
  // Checking the masks covers the paint as well, because the paint is required to be black
  // wherever its mask is white. The two areas scale with the ratio: the letter's 13 by 10 pixels
  // become 26 by 20 in the sharp set.
  for (const QImage* mask : {&Set().picCrL[kCommonMask], &Set().picMesI[kEventMask]})
    ForEachPixel(*mask, [&](int x, int y, QRgb m) {
      if (letter.contains(x, y) || number.contains(x, y)) {
        EXPECT_EQ(m, kWhite) << x << "," << y;
      }
    });
}

TEST(BoardArtworkTest, OverlaysIconsAndPlanetsDifferFromEachOther) {
  const BoardPictures& p = Pictures();
  for (int i = 0; i < kCommonMask; ++i)
    for (int j = i + 1; j < kCommonMask; ++j)
      EXPECT_GT(MeanDifference(p.picCrL[i], p.picCrL[j]), 1.0) << i << j;
  for (int i = 0; i < kEventMask; ++i)
    for (int j = i + 1; j < kEventMask; ++j)
      EXPECT_GT(MeanDifference(p.picMesI[i], p.picMesI[j]), 2.0) << i << j;
  for (int i = 0; i < kPlanetSprites; ++i)
    for (int j = i + 1; j < kPlanetSprites; ++j)
      EXPECT_GT(MeanDifference(p.picPl[i], p.picPl[j]), 6.0) << "planets " << i << " and " << j;
}

TEST_P(BoardArtworkSets, PlanetsStandOnTheEmptyCellAndAreLitFromTheUpperRight) {
  const BoardPictures& p = Set();
  const int last = kSpriteSize * Ratio() - 1;
  for (int i = 0; i < kPlanetSprites; ++i) {
    const QImage& planet = p.picPl[i];
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
      EXPECT_EQ(planet.pixel(corner), p.picNull.pixel(corner)) << "planet " << i;
    // Compares two 6 by 6 patches in laid-out pixels: columns 15 to 20, rows 6 to 11 against
    // columns 7 to 12, rows 15 to 20. At ratio 2 the first one starts at (30, 12) and is 12 wide.
    const double upperRight = MeanBrightness(planet, QRect(QPoint(15, 6) * Ratio(), QSize(6, 6) * Ratio()));
    const double lowerLeft = MeanBrightness(planet, QRect(QPoint(7, 15) * Ratio(), QSize(6, 6) * Ratio()));
    // Lava glows on its night side too, so the margin is modest.
    EXPECT_GT(upperRight, lowerLeft + 10) << "planet " << i;
    EXPECT_GT(MeanDifference(planet, p.picNull), 10.0) << "planet " << i;
  }
}

TEST_P(BoardArtworkSets, RouteFramesMoveEveryStepOnTheEmptyCell) {
  const BoardPictures& p = Set();
  for (int i = 0; i < kRouteFrames; ++i) {
    const QImage& frame = p.picPath[i];
    EXPECT_EQ(frame.pixel(0, 0), p.picNull.pixel(0, 0));
    EXPECT_GT(MeanDifference(frame, p.picNull), 2.0) << "frame " << i;
    // The animation wraps from 10 to 0, so that step must move as well.
    EXPECT_GT(MeanDifference(frame, p.picPath[(i + 1) % kRouteFrames]), 0.2) << "frame " << i;
  }
}

TEST_P(BoardArtworkSets, DeskIsDarkWithAFaintGridAndLooksLikeAnEmptyCell) {
  const QImage& desk = Set().imgDesk;
  double inside = 0, onGrid = 0;
  int insideCount = 0, gridCount = 0;
  ForEachPixel(desk, [&](int deviceX, int deviceY, QRgb pixel) {
    // Integer division folds device pixels back to laid-out ones: at ratio 2, device columns 60
    // and 61 both become 30, so a grid line two device pixels wide counts as grid in full.
    const int x = deviceX / Ratio(), y = deviceY / Ratio();
    // Pixels with a remainder of 29 in either direction, unless they lie on a grid line, go into
    // neither mean.
    if (x % kCellPitch == 0 || y % kCellPitch == 0) {
      onGrid += qGray(pixel);
      ++gridCount;
    } else if (x % kCellPitch != 29 && y % kCellPitch != 29) {
      inside += qGray(pixel);
      ++insideCount;
    }
  });
  inside /= insideCount;
  onGrid /= gridCount;
  EXPECT_LT(inside, 20.0);
  EXPECT_GT(onGrid, inside + 4);   // the grid shows...
  EXPECT_LT(onGrid, inside + 30);  // ...but faintly
  EXPECT_NEAR(MeanBrightness(Set().picNull, Set().picNull.rect()), inside, 3.0);
}

TEST(BoardArtworkTest, DrawingIsRepeatable) {
  // A fresh drawing is compared with the shared one, so any random or leftover state in the
  // drawing code would show. PictureFileTest relies on this when it compares stored files with
  // newly drawn pictures.
  const BoardPictures again = DrawBoardPictures();
  const std::vector<const QImage*> first = AllPictures(Pictures()), second = AllPictures(again);
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(*first[i], *second[i]) << "picture " << i;
  EXPECT_EQ(Pictures().imgDesk, again.imgDesk);
}

TEST_P(BoardArtworkSets, WrittenPicturesLoadBackUnchanged) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString programFolder = folder.path() + QLatin1Char('/');
  ASSERT_TRUE(WriteBoardPictures(Set(), programFolder));
  const BoardPictures loaded = BoardPictures::Load(programFolder, Ratio());
  // Load can fall back to the single-density set, so this shows that the set just written is the
  // one that was read.
  EXPECT_EQ(loaded.ratio, Ratio());
  const std::vector<const QImage*> drawn = AllPictures(Set()), read = AllPictures(loaded);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    ASSERT_FALSE(read[i]->isNull()) << "picture " << i;
    // QImage equality also compares formats, and a decoded file may come back in another one, so
    // the picture is converted first.
    EXPECT_EQ(read[i]->convertToFormat(QImage::Format_RGB32), *drawn[i]) << "picture " << i;
  }
  EXPECT_EQ(loaded.imgDesk.convertToFormat(QImage::Format_RGB32), Set().imgDesk);
}

// The 2x set is the same art drawn finer: shrunk to the laid-out size it is close to the 1x
// picture, and it is not that picture doubled pixel for pixel.
TEST(BoardArtworkTest, TheSharpSetIsTheSamePicturesAtTwiceTheDensity) {
  const std::vector<const QImage*> laidOut = AllPictures(Pictures(1)), sharp = AllPictures(Pictures(2));
  ASSERT_EQ(laidOut.size(), sharp.size());
  for (std::size_t i = 0; i < laidOut.size(); ++i) {
    // Smooth scaling averages neighbouring pixels, which brings the sharp picture down to what the
    // laid-out one should roughly show. The scaling to double size further down uses the default
    // fast mode, which just repeats pixels.
    const QImage shrunk = sharp[i]
                              ->scaled(laidOut[i]->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    EXPECT_LT(MeanDifference(shrunk, *laidOut[i]), 8.0) << "picture " << i;
    const QImage doubled = laidOut[i]->scaled(sharp[i]->size()).convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(MeanDifference(doubled, *sharp[i]), 0.05) << "picture " << i;
  }
}

// A folder without the 2x set (an older copy) still shows its board: the laid-out set is read.
TEST(BoardArtworkTest, WithoutTheSharpSetTheLaidOutOneIsRead) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString programFolder = folder.path() + QLatin1Char('/');
  ASSERT_TRUE(WriteBoardPictures(Pictures(1), programFolder));
  const BoardPictures loaded = BoardPictures::Load(programFolder, 2);
  EXPECT_EQ(loaded.ratio, 1);
  EXPECT_EQ(loaded.picNull.size(), QSize(kSpriteSize, kSpriteSize));
  // The label font has to follow the ratio that was loaded, not the 2 that was asked for, or the
  // labels would not match the smaller sprites.
  EXPECT_EQ(loaded.labelFont.pixelSize(), 8);
}

TEST(BoardArtworkTest, WritingIntoABlockedFolderFails) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // A file of that name keeps the folder from being created even for a user whom permission bits
  // would not stop.
  QFile blocker(folder.path() + QStringLiteral("/pictures"));  // a file where the folder should go
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(WriteBoardPictures(Pictures(), folder.path() + QLatin1Char('/')));
}

}  // namespace
}  // namespace quorvane::art
