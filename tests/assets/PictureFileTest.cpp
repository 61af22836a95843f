/*
 * Writes pictures with WritePictureFile and reads them back both with Qt's own PNG reader and with
 * ReadPictureFile, expecting the same pixels from each. Pattern and the flat, gradient and noise
 * images supply content that exposes misplaced rows and wrong filtering. Another test draws window
 * and board pictures again and compares them with the files in the program folder, so those files
 * must already have been built.
 */
#include "board/PictureFile.h"

#include <gtest/gtest.h>

#include <QImageReader>
#include <QTemporaryDir>

#include "WindowArtwork.h"
#include "WindowPictureTable.h"
#include "board/BoardArtwork.h"
#include "board/BoardPictures.h"
#include "files/PictureFileReading.h"
#include "ui/PictureRatio.h"
#include "ui/WindowStyle.h"

namespace quorvane::art {
namespace {

// Every pixel set from its position, so a shifted, swapped or truncated row shows.
QImage Pattern(QSize size, QImage::Format format) {
  // In ARGB32 the pixel at (1, 2) gets red 7 + 2 = 9, green 26, blue 1 ^ 2 = 3 and alpha 1 + 6 =
  // 7. RGB32 has no alpha to test, so it stays at 255.
  QImage picture(size, format);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      picture.setPixel(x, y,
                       qRgba((x * 7 + y) & 0xff, (y * 13) & 0xff, (x ^ y) & 0xff,
                             format == QImage::Format_RGB32 ? 255 : (x + 3 * y) & 0xff));
  return picture;
}

TEST(PictureFile, ReadsBackAsThePictureItWasWrittenFrom) {
  QTemporaryDir dir;
  struct Case {
    QSize size;
    QImage::Format format;
  };
  // One pixel; a sprite; more than one stored block of rows (751 x 661 is the board); with and
  // without transparency.
  for (const Case& c : {Case{{1, 1}, QImage::Format_RGB32}, Case{{28, 28}, QImage::Format_RGB32},
                        Case{{751, 661}, QImage::Format_RGB32}, Case{{200, 30}, QImage::Format_ARGB32},
                        Case{{130, 140}, QImage::Format_ARGB32}}) {
    const QImage picture = Pattern(c.size, c.format);
    // The subfolders do not exist at first, so writing has to create them. Later cases overwrite
    // the same file, which must leave nothing of the previous picture.
    const QString file = dir.path() + "/sub/folder/picture.png";
    ASSERT_TRUE(WritePictureFile(picture, file));
    QImageReader reader(file);
    EXPECT_EQ(reader.format(), "png");
    const QImage read = reader.read();
    ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
    // An opaque picture must come back without an alpha channel, not as ARGB32 with alpha 255
    // throughout.
    EXPECT_EQ(read.format(), c.format == QImage::Format_RGB32 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    EXPECT_EQ(read.convertToFormat(c.format), picture) << c.size.width() << "x" << c.size.height();
    EXPECT_EQ(ReadPictureFile(file), read) << c.size.width() << "x" << c.size.height();
  }
}

// A flat colour, a gradient and noise: each row filter and the choice between them give the same
// pixels back, and the flat picture is stored in a small fraction of its pixels' bytes.
TEST(PictureFile, FiltersChosenForThePictureKeepEveryPixel) {
  QTemporaryDir dir;
  QImage flat(300, 200, QImage::Format_RGB32), gradient(300, 200, QImage::Format_ARGB32),
      noise(300, 200, QImage::Format_ARGB32);
  flat.fill(qRgb(20, 40, 90));
  // A fixed seed makes the noise the same in each run. The unsigned multiplication below wraps on
  // overflow by definition, which the generator depends on.
  unsigned state = 12345;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) {
      gradient.setPixel(x, y, qRgba(x * 255 / 299, y * 255 / 199, (x + y) / 2, 128 + y / 2));
      state = state * 1103515245u + 12345u;
      noise.setPixel(x, y, qRgba(state >> 24, (state >> 16) & 0xff, (state >> 8) & 0xff, state & 0xff));
    }
  for (const QImage& picture : {flat, gradient, noise}) {
    const QString file = dir.path() + "/picture.png";
    ASSERT_TRUE(WritePictureFile(picture, file));
    EXPECT_EQ(ReadPictureFile(file), picture);
    EXPECT_EQ(QImage(file).convertToFormat(picture.format()), picture);
  }
  // The flat picture holds 300 * 200 * 3 = 180000 bytes of colour, so its encoded form must stay
  // under 1800.
  EXPECT_LT(EncodePicture(flat).size(), 300 * 200 * 3 / 100);
}

// What the build stored is, pixel for pixel, what the generators draw, in both sets.
TEST(PictureFile, TheStoredPicturesAreTheGeneratorsImages) {
  const QString folder = QStringLiteral(QUORVANE_PROGRAM_DIR);
  // The fonts have to be loaded before anything is drawn, or captions could come out in a
  // substitute font and differ from the stored files.
  ASSERT_TRUE(LoadWindowFonts(folder));
  const auto same = [](const QImage& drawn, const QImage& read) {
    return read.convertToFormat(QImage::Format_ARGB32) == drawn.convertToFormat(QImage::Format_ARGB32);
  };
  for (const int ratio : {1, kSharpPictureRatio}) {
    for (const WindowPicture& picture : WindowPictures()) {
      // Pictures that do not come sharp are compared at ratio 1 only.
      if (ratio != 1 && !ComesSharp(picture)) continue;
      const std::vector<QImage> drawn = DrawWindowPicture(picture, ratio);
      const std::vector<WindowPictureFile> files = FilesOf(picture, ratio);
      ASSERT_EQ(drawn.size(), files.size());
      // Drawn images and file entries are matched by index, so both lists must keep the same
      // order.
      for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_TRUE(same(drawn[i], ReadPictureFile(folder + files[i].path))) << files[i].path.toStdString();
    }
    const BoardPictures board = DrawBoardPictures(ratio);
    const auto stored = [&](const QString& file) {
      return ReadPictureFile(folder + PictureFileAtRatio(file, ratio));
    };
    for (std::size_t i = 0; i < board.picPl.size(); ++i)
      EXPECT_TRUE(same(board.picPl[i], stored(BoardPictureFile("picPl", static_cast<int>(i))))) << ratio;
    for (std::size_t i = 0; i < board.picPath.size(); ++i)
      EXPECT_TRUE(same(board.picPath[i], stored(BoardPictureFile("picPath", static_cast<int>(i))))) << ratio;
    EXPECT_TRUE(same(board.imgDesk, stored(BoardPictureFile("imgDesk")))) << ratio;
  }
}

TEST(PictureFile, ANullPictureOrAnUnwritableFolderIsNotWritten) {
  QTemporaryDir dir;
  EXPECT_FALSE(WritePictureFile(QImage(), dir.path() + "/null.png"));
  // A refused picture must not leave an empty file behind either.
  EXPECT_FALSE(QFile::exists(dir.path() + "/null.png"));
  // An ordinary file stands where the path needs a folder, so the folder cannot be created.
  QFile blocker(dir.path() + "/file");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  EXPECT_FALSE(WritePictureFile(Pattern({2, 2}, QImage::Format_RGB32), dir.path() + "/file/picture.png"));
}

}  // namespace
}  // namespace quorvane::art
