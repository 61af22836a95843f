/*
 * Writes generated pictures with WritePictureFile, reads them back through Qt's own PNG reader and
 * expects the same pixels, then checks that a null picture and an impossible path are refused.
 */
#include "board/PictureFile.h"

#include <gtest/gtest.h>

#include <QImageReader>
#include <QTemporaryDir>

namespace quorvane::art {
namespace {

// Every pixel set from its position, so a shifted, swapped or truncated row shows.
QImage Pattern(QSize size, QImage::Format format) {
  // QImage leaves new pixels uninitialised, so the loops must reach them all. At (2, 1) the colour
  // is red 15, green 13, blue 3, with alpha 5 in ARGB32; RGB32 gets 255, as it has no transparency
  // to keep.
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
    // The subfolders do not exist at first, so the writer has to create them; later cases write
    // over the earlier file.
    const QString file = dir.path() + "/sub/folder/picture.png";
    ASSERT_TRUE(WritePictureFile(picture, file));
    QImageReader reader(file);
    EXPECT_EQ(reader.format(), "png");
    const QImage read = reader.read();
    ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
    // An opaque picture has to come back without an alpha channel, not merely with alpha 255
    // throughout.
    EXPECT_EQ(read.format(), c.format == QImage::Format_RGB32 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    EXPECT_EQ(read.convertToFormat(c.format), picture) << c.size.width() << "x" << c.size.height();
  }
}

TEST(PictureFile, ANullPictureOrAnUnwritableFolderIsNotWritten) {
  QTemporaryDir dir;
  EXPECT_FALSE(WritePictureFile(QImage(), dir.path() + "/null.png"));
  EXPECT_FALSE(QFile::exists(dir.path() + "/null.png"));
  // A regular file stands where the path needs a folder.
  QFile blocker(dir.path() + "/file");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  EXPECT_FALSE(WritePictureFile(Pattern({2, 2}, QImage::Format_RGB32), dir.path() + "/file/picture.png"));
}

}  // namespace
}  // namespace quorvane::art
