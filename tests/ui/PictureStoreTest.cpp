#include "files/PictureStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "files/PictureFileReading.h"

namespace quorvane {
namespace {

const QString kFolder = QStringLiteral(QUORVANE_PROGRAM_DIR);

QByteArray Contents(const QString& file) {
  QFile in(file);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Every picture's name, as the windows ask for it.
QStringList AllNames() {
  QStringList names;
  const QDir pictures(kFolder + "pictures");
  for (QDirIterator it(pictures.path(), {"*.png"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
    names.append(pictures.relativeFilePath(it.next()).chopped(4));
  return names;
}

// Through the table, the pictures are held by files no two of which have the same bytes, and each
// name still reads as the picture the generator wrote under it.
TEST(PictureStore, EachPictureIsStoredOnceAndEveryNameReadsItsOwnPicture) {
  PictureStore store(kFolder);
  QSet<QString> stored;
  int shared = 0;
  for (const QString& name : AllNames()) {
    const QString file = store.StoredFile(name);
    if (file != "pictures/" + name + ".png") ++shared;
    stored.insert(file);
    EXPECT_EQ(store.Read(name), ReadPictureFile(kFolder + "pictures/" + name + ".png")) << name.toStdString();
  }
  QSet<QByteArray> contents;
  for (const QString& file : stored) contents.insert(Contents(kFolder + file));
  EXPECT_EQ(contents.size(), stored.size());
  // The buttons and scroll bars that several windows share are among them.
  EXPECT_GT(shared, 20);
  EXPECT_EQ(store.StoredFile("editor/scrPlUr-thumb"), "pictures/editor/scrLev-thumb.png");
}

// Lines that are not two plain names below pictures/ are ignored: no name leaves the folder.
TEST(PictureStore, ATableLineOutsideThePicturesIsIgnored) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir().mkpath(dir.path() + "/pictures"));
  QFile table(dir.path() + "/pictures/shared.txt");
  ASSERT_TRUE(table.open(QIODevice::WriteOnly));
  table.write(
      "a/up.png ../../etc/x.png\n"
      "a/abs.png /etc/x.png\n"
      "a/back.png a\\..\\x.png\n"
      "a/three.png b/x.png c/y.png\n"
      "a/text.png b/x.txt\n"
      "\n"
      "a/good.png b/x.png\n");
  table.close();
  const PictureStore store(dir.path() + "/");
  for (const char* name : {"a/up", "a/abs", "a/back", "a/three", "a/text"})
    EXPECT_EQ(store.StoredFile(name), QStringLiteral("pictures/%1.png").arg(QLatin1String(name))) << name;
  EXPECT_EQ(store.StoredFile("a/good"), "pictures/b/x.png");
}

}  // namespace
}  // namespace quorvane
