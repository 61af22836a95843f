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

// The copied rows must give the programs exactly the images Qt's reader gave them: same format,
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

  // After the signature, the header chunk and the rows chunk's length and type: the zlib header,
  // then the first block's type and its length.
  constexpr int kFirstBlock = 8 + 25 + 8 + 2;
  QByteArray wrongLength = shipped;
  wrongLength[kFirstBlock + 1] = static_cast<char>(wrongLength[kFirstBlock + 1] ^ 0x10);
  QByteArray filteredRow = shipped;
  filteredRow[kFirstBlock + 5] = 1;
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  for (const Case& c :
       {Case{"compressed by Qt", compressed}, Case{"cut in its header", shipped.left(20)},
        Case{"cut in its rows", shipped.left(shipped.size() / 2)},
        Case{"without its end", shipped.left(shipped.size() - 12)},
        Case{"a stored block's length changed", wrongLength}, Case{"a row filtered", filteredRow},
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
