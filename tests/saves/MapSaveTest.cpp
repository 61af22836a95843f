#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "InfoZip.h"
#include "RecordingMapView.h"
#include "SaveFolder.h"
#include "ZipFixtures.h"
#include "saves/MapDescription.h"
#include "saves/MapSave.h"
#include "saves/SaveFile.h"
#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using testing::ArchiveOf;
using testing::RecordingMapView;
using testing::RunInfoZip;
using testing::SaveFolder;
using testing::TestGame;

// A small duel map: the player and opponent 1 with three independents between them.
std::unique_ptr<GameState> DuelMap() {
  auto map = std::make_unique<GameState>();
  map->ActiveSides = 2;
  map->Difficulty = 2;
  map->PlanetCount = 5;
  map->StartShips = {25, 15, 20, 0, 0, 0, 0};
  testing::PutPlanet(*map, 2, 10, Side::Player, 30, "Гея");
  testing::PutPlanet(*map, 22, 10, Side::Opponent1, 30, "Марр");
  testing::PutPlanet(*map, 12, 3, Side::Independents, 12, "Вега");
  testing::PutPlanet(*map, 12, 10, Side::Independents, 20, "Центр");
  testing::PutPlanet(*map, 12, 18, Side::Independents, 12, "Нокс");
  return map;
}

// The map file the editor writes for the map, as bytes.
QByteArray MapFileOf(const GameState& map) {
  SaveFolder folder;
  RecordingMapView view;
  EXPECT_EQ(WriteMapFile(map, view, folder.Path()), FileResult::Done);
  return QByteArray::fromStdString(folder.Read("maps/maps.sav"));
}

void ExpectSameBoard(const GameState& a, const GameState& b) {
  for (int cell = 0; cell < kSlotCount; ++cell) {
    const Planet& p = a.Planets[cell];
    const Planet& q = b.Planets[cell];
    ASSERT_EQ(std::tie(p.Name, p.Present, p.Picture, p.X, p.Y, p.Owner, p.Ships),
              std::tie(q.Name, q.Present, q.Picture, q.X, q.Y, q.Owner, q.Ships))
        << "cell " << cell;
  }
  EXPECT_EQ(a.StartShips, b.StartShips);
  EXPECT_EQ(a.Difficulty, b.Difficulty);
}

const QString kDescription = "Оппонентов: 2, уровень: нормальный, планет: 5.\nДва мира друг против друга.";

TEST(SaveMap, WritesPackageAndDescriptionAndDeletesTheMapFile) {
  SaveFolder folder;
  const auto map = DuelMap();
  RecordingMapView view;

  const MapCommandResult result = SaveMap(*map, view, folder.Path(), "duel", kDescription);

  EXPECT_TRUE(result.done) << result.problem.toStdString();
  EXPECT_THAT(folder.Files("maps"), ::testing::ElementsAre("duel.qvm", "duel.qvo"));
  EXPECT_EQ(folder.Read("maps/duel.qvo"), DescriptionFileBytes(kDescription).toStdString());
  auto loaded = std::make_unique<GameState>();
  RecordingMapView loadView;
  ASSERT_TRUE(LoadMap(*loaded, loadView, folder.Path(), folder.Path(), "duel").done);
  ExpectSameBoard(*map, *loaded);
  EXPECT_EQ(loadView.loadForms, 1);
  EXPECT_THAT(folder.Files("maps"), ::testing::ElementsAre("duel.qvm", "duel.qvo"));
}

TEST(SaveMap, CreatesAMissingMapsFolder) {
  SaveFolder folder;
  QDir(folder.Path()).rmdir("maps");
  RecordingMapView view;
  EXPECT_TRUE(SaveMap(*DuelMap(), view, folder.Path(), "duel", kDescription).done);
  EXPECT_THAT(folder.Files("maps"), ::testing::ElementsAre("duel.qvm", "duel.qvo"));
}

TEST(SaveMap, RefusesANameThatIsNoPlainShortFileName) {
  const std::pair<QString, QString> cases[] = {
      {"", "Введите имя карты."},
      {"123456789", "Имя карты длиннее 8 символов."},
      {"../duel", "Имя карты не может содержать точку, «/» или «\\»."},
      {"a.b", "Имя карты не может содержать точку, «/» или «\\»."},
  };
  for (const auto& [name, problem] : cases) {
    SCOPED_TRACE(name.toStdString());
    SaveFolder folder;
    RecordingMapView view;
    const MapCommandResult result = SaveMap(*DuelMap(), view, folder.Path(), name, kDescription);
    EXPECT_FALSE(result.done);
    EXPECT_EQ(result.problem, problem);
    EXPECT_THAT(folder.Files("maps"), ::testing::IsEmpty());
    EXPECT_THAT(folder.Files(), ::testing::IsEmpty());
  }
}

// A later step that cannot be done keeps the earlier package and description whole.
TEST(SaveMap, AFailedStepKeepsTheEarlierMap) {
  const char* obstacles[] = {"maps/maps.sav", "maps/duel.qvo"};
  for (const char* obstacle : obstacles) {
    SCOPED_TRACE(obstacle);
    SaveFolder folder;
    folder.Write("maps/duel.qvm", "old package");
    if (QString(obstacle) != "maps/duel.qvo") folder.Write("maps/duel.qvo", "\"old\"\r\n");
    ASSERT_TRUE(QDir(folder.Path()).mkpath(obstacle));
    RecordingMapView view;

    const MapCommandResult result = SaveMap(*DuelMap(), view, folder.Path(), "duel", kDescription);

    EXPECT_FALSE(result.done);
    EXPECT_EQ(result.problem, "Не удалось записать карту в папку maps.");
    EXPECT_EQ(folder.Read("maps/duel.qvm"), "old package");
  }
}

TEST(LoadMap, APackageThatDoesNotUnpackLeavesTheMapAsItWas) {
  SaveFolder folder;
  folder.Write("maps/bad.qvm", "not a zip archive");
  auto map = DuelMap();
  RecordingMapView view;

  const MapCommandResult result = LoadMap(*map, view, folder.Path(), folder.Path(), "bad");

  EXPECT_FALSE(result.done);
  EXPECT_EQ(result.problem, "Пакет карты «bad.qvm» поврежден.");
  ExpectSameBoard(*map, *DuelMap());
  EXPECT_EQ(view.loadForms, 0);
  EXPECT_THAT(folder.Files("maps"), ::testing::ElementsAre("bad.qvm"));
}

TEST(MapPackageInfoZip, AnEditorPackageOpensWithUnzip) {
  SKIP_WITHOUT_INFO_ZIP();
  SaveFolder folder;
  const auto map = DuelMap();
  RecordingMapView view;
  ASSERT_TRUE(SaveMap(*map, view, folder.Path(), "duel", kDescription).done);

  const QString maps = folder.Path() + "maps";
  EXPECT_TRUE(RunInfoZip("unzip", {"-tq", "duel.qvm"}, maps).has_value());
  const std::optional<QByteArray> listing = RunInfoZip("unzip", {"-Z1", "duel.qvm"}, maps);
  ASSERT_TRUE(listing.has_value());
  EXPECT_EQ(*listing, "maps.sav\n");
  EXPECT_EQ(RunInfoZip("unzip", {"-p", "duel.qvm", "maps.sav"}, maps), MapFileOf(*map));
}

TEST(MapPackageInfoZip, APackageMadeWithZipPlaysInTheGameAndOpensInTheEditor) {
  SKIP_WITHOUT_INFO_ZIP();
  SaveFolder folder;
  const auto map = DuelMap();
  const QByteArray mapFile = MapFileOf(*map);
  // Stored in a folder and in upper case, as other packers do.
  ASSERT_TRUE(QDir(folder.Path()).mkpath("work/KARTA"));
  folder.Write("work/KARTA/MAPS.SAV", mapFile.toStdString());
  ASSERT_TRUE(RunInfoZip("zip", {"-q", "-r", "../maps/zipped.qvm", "KARTA"}, folder.Path() + "work"));

  TestGame game;
  ASSERT_EQ(UnpackMap(folder.Path(), folder.Path(), "zipped"), PackageResult::Done);
  ASSERT_EQ(ReadSaveFile(game.game, folder.Path(), kMapFileName), FileResult::Done);
  ExpectSameBoard(*map, *game.state);
  EXPECT_EQ(game.state->TurnNumber, 0);

  auto edited = std::make_unique<GameState>();
  RecordingMapView view;
  ASSERT_TRUE(LoadMap(*edited, view, folder.Path(), folder.Path(), "zipped").done);
  ExpectSameBoard(*map, *edited);
  EXPECT_FALSE(QFile::exists(folder.Path() + "maps/maps.sav"));
}

}  // namespace
}  // namespace quorvane
