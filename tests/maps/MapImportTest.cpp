/*
 * Checks how a map package from outside becomes one of the player's maps. ReadPackageFromOutside
 * reads the file and hands back a name, a description, the unpacked map bytes and a problem text.
 * AddPackageFromOutside then takes that result, the player's folder and a name chosen separately,
 * and writes the package and its description there. One SaveFolder stands for the place the
 * package came from, another for the player's folder, so that a test can look at both afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "maps/MapDescription.h"
#include "maps/MapImport.h"
#include "maps/MapNames.h"
#include "maps/MapPackage.h"
#include "maps/MapSave.h"
#include "saves/RecordingMapView.h"
#include "saves/SaveFile.h"
#include "saves/SaveFolder.h"
#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using testing::RecordingMapView;
using testing::SaveFolder;

// A map of two planets, as the editor writes it.
QByteArray TwoPlanetMap() {
  GameState map;
  map.ActiveSides = 1;
  map.Difficulty = 2;
  map.PlanetCount = 2;
  testing::PutPlanet(map, 2, 10, Side::Player, 40, "Гея");
  testing::PutPlanet(map, 22, 10, Side::Opponent1, 30, "Марр");
  RecordingMapView view;
  return WriteMapFile(map, view);
}

// Makes the parent folder first, since QFile does not create missing folders when it opens a file.
// A failed ASSERT ends this helper and not the test that called it.
void Put(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A file that cannot be opened reads as empty bytes, the same as an empty file.
QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PackageFromOutside, IsCheckedWholeBeforeItCanBeAdded) {
  SaveFolder outside;
  const QByteArray map = TwoPlanetMap();
  struct Case {
    const char* file;
    QByteArray bytes;
    QString problem;  // empty when the package can be added
  };
  // "half.qvm" is a properly packed archive around half a map, so it is refused for what it holds
  // and not for its packing. The two name cases hold a whole map and fail by their names alone.
  const Case cases[] = {
      {"duel.qvm", *PackMap(map, "duel.qvm"), ""},
      {"big.map.qvm", *PackMap(map, "big.qvm"), ""},
      {"broken.qvm", "not a zip", "Пакет карты «broken.qvm» поврежден."},
      {"half.qvm", *PackMap(map.left(map.size() / 2), "half.qvm"), "Пакет карты «half.qvm» поврежден."},
      {"much-too-long.qvm", *PackMap(map, "x.qvm"), MapNameProblem(MapNameCheck::TooLong)},
      {".qvm", *PackMap(map, ".qvm"), MapNameProblem(MapNameCheck::Empty)},
  };
  for (const Case& c : cases) {
    const QString path = outside.Path() + c.file;
    Put(path, c.bytes);
    const PackageFromOutside package = ReadPackageFromOutside(path);
    // The name ends at the first dot, not the last: "big.map.qvm" gives "big", and ".qvm" gives an
    // empty name.
    const QString name = QString::fromUtf8(c.file).section('.', 0, 0);
    EXPECT_EQ(package.name, name) << c.file;
    EXPECT_EQ(package.problem, c.problem) << c.file;
    // A refused package hands over no map bytes, even where the map inside is whole, as in
    // "much-too-long.qvm".
    EXPECT_EQ(package.mapFile, c.problem.isEmpty() ? map : QByteArray()) << c.file;
  }
}

TEST(PackageFromOutside, IsAddedWithTheDescriptionBesideItReplacingAMapOfThatName) {
  SaveFolder outside;
  SaveFolder player;
  const QByteArray map = TwoPlanetMap();
  Put(outside.Path() + "duel.qvm", *PackMap(map, "duel.qvm"));
  Put(outside.Path() + "duel.qvo", DescriptionFileBytes("Дуэль\nдвух миров"));
  // The older pair differs from the new one in both files, so a package or description left
  // unreplaced would show in the comparisons below.
  Put(PackageFile(player.Path(), "Duel"), "an older package");
  Put(DescriptionFile(player.Path(), "Duel"), "\"older\"\r\n");

  const PackageFromOutside package = ReadPackageFromOutside(outside.Path() + "duel.qvm");
  ASSERT_EQ(package.problem, QString());
  EXPECT_EQ(package.description, "Дуэль\nдвух миров");
  ASSERT_TRUE(AddPackageFromOutside(package, player.Path(), "Duel").done);

  // The exact list also shows that the incoming "duel" took the name passed in, "Duel", and that
  // no temporary file stayed behind.
  EXPECT_THAT(player.Files("maps"), ::testing::UnorderedElementsAre("Duel.qvm", "Duel.qvo"));
  QByteArray unpacked;
  ASSERT_EQ(UnpackMap(player.Path(), "Duel", unpacked), PackageResult::Done);
  EXPECT_EQ(unpacked, map);
  EXPECT_EQ(Read(DescriptionFile(player.Path(), "Duel")), DescriptionFileBytes("Дуэль\nдвух миров"));
  // The package sent is left where it was.
  EXPECT_EQ(Read(outside.Path() + "duel.qvm"), *PackMap(map, "duel.qvm"));
}

TEST(PackageFromOutside, ARefusedPackageWritesNothing) {
  SaveFolder outside;
  SaveFolder player;
  Put(outside.Path() + "broken.qvm", "not a zip");
  const PackageFromOutside package = ReadPackageFromOutside(outside.Path() + "broken.qvm");
  EXPECT_FALSE(AddPackageFromOutside(package, player.Path(), "broken").done);
  EXPECT_THAT(player.Files("maps"), ::testing::IsEmpty());
}

}  // namespace
}  // namespace quorvane
