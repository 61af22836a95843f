#include "files/PictureFileReading.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "support/Within.h"

namespace quorvane {
namespace {

const QString kFolder = QStringLiteral(QUORVANE_PROGRAM_DIR);

QImage QtRead(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  return QImageReader(&buffer, "png").read();
}

QByteArray Contents(const QString& file) {
  QFile in(file);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The inflated rows must give the programs exactly the images Qt's reader gave them: same format,
// size and every pixel, for every picture the generator writes.
TEST(PictureFileReading, EveryShippedPictureReadsAsQtReadsIt) {
  int pictures = 0;
  for (QDirIterator it(kFolder + "pictures", {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString file = it.next();
    const QImage expected = QtRead(Contents(file));
    ASSERT_FALSE(expected.isNull()) << file.toStdString();
    const QImage read = ReadPictureFile(file);
    EXPECT_EQ(read.format(), expected.format()) << file.toStdString();
    EXPECT_EQ(read, expected) << file.toStdString();
    ++pictures;
  }
  // Both window and board pictures were compared.
  EXPECT_TRUE(QFile::exists(kFolder + "pictures/board/imgDesk.png"));
  EXPECT_GT(pictures, 100);
}

// Files the generator did not write, or damaged ones, read as Qt's reader reads them (a null image
// where it gives none), never past their end.
TEST(PictureFileReading, OtherOrDamagedFilesReadAsQtReadsThem) {
  QTemporaryDir dir;
  const QByteArray shipped = Contents(kFolder + "pictures/board/picPl-3.png");
  ASSERT_FALSE(shipped.isEmpty());

  QImage picture(40, 30, QImage::Format_ARGB32);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) picture.setPixel(x, y, qRgba(x * 6, y * 8, x ^ y, (x + y) * 3));
  QByteArray compressed;
  QBuffer out(&compressed);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly) && picture.save(&out, "png"));

  // After the signature and the header chunk, the rows chunk's length and type, then its deflated
  // rows: a byte in their middle changed, and the zlib header's compression method changed.
  constexpr int kRows = 8 + 25 + 8;
  QByteArray changedRows = shipped;
  changedRows[kRows + (shipped.size() - kRows - 24) / 2] =
      static_cast<char>(changedRows[kRows + (shipped.size() - kRows - 24) / 2] ^ 0x5a);
  QByteArray changedMethod = shipped;
  changedMethod[kRows] = static_cast<char>(changedMethod[kRows] ^ 0x01);
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  for (const Case& c :
       {Case{"compressed by Qt", compressed}, Case{"cut in its header", shipped.left(20)},
        Case{"cut in its rows", shipped.left(shipped.size() / 2)},
        Case{"without its end", shipped.left(shipped.size() - 12)},
        Case{"a byte of its rows changed", changedRows}, Case{"its rows' method changed", changedMethod},
        Case{"empty", {}}, Case{"no picture", "text\n"}}) {
    const QString file = dir.path() + "/picture.png";
    QFile::remove(file);
    QFile write(file);
    ASSERT_TRUE(write.open(QIODevice::WriteOnly) && write.write(c.bytes) == c.bytes.size());
    write.close();
    const QImage expected = QtRead(c.bytes);
    const QImage read = ReadPictureFile(file);
    EXPECT_EQ(read.isNull(), expected.isNull()) << c.what;
    EXPECT_EQ(read, expected) << c.what;
  }
  EXPECT_TRUE(ReadPictureFile(dir.path() + "/missing.png").isNull());
}

// A pipe or a device in a picture's place would be read for ever: it is no picture.
TEST(PictureFileReading, APipeOrDeviceInAPicturesPlaceIsNoPicture) {
  QTemporaryDir dir;
  const QString fifo = dir.path() + "/pipe.png";
  const QString zero = dir.path() + "/zero.png";
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", zero));
  for (const QString& file : {fifo, zero}) {
    EXPECT_TRUE(testing::Within<bool>("reading a picture", [&] { return ReadPictureFile(file).isNull(); }))
        << file.toStdString();
  }
}

}  // namespace
}  // namespace quorvane
