/*
 * Tests how editor maps are saved to and loaded from the maps folder, as a .qvm package that holds
 * the map file with a .qvo description beside it. The tests share one five-planet map and check
 * the folder's listing as well as the loaded board, so a leftover working file fails a test just
 * as a wrong value does. One test runs two threads in the same folder, and two exchange packages
 * with the Info-ZIP programs, one in each direction. Expected map bytes come from WriteMapFile, so
 * those comparisons show that packing keeps the bytes, not that the bytes themselves are right.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <atomic>
#include <thread>

#include "InfoZip.h"
#include "RecordingMapView.h"
#include "SaveFolder.h"
#include "ZipFixtures.h"
#include "maps/MapDescription.h"
#include "maps/MapSave.h"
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
  // Set by hand to match the five PutPlanet calls below, so keep the two in step.
  map->PlanetCount = 5;
  map->StartShips = {25, 15, 20, 0, 0, 0, 0};
  testing::PutPlanet(*map, 2, 10, Side::Player, 30, "Гея");
  testing::PutPlanet(*map, 22, 10, Side::Opponent1, 30, "Марр");
  testing::PutPlanet(*map, 12, 3, Side::Independents, 12, "Вега");
  // Other tests find this planet again with CellAt(12, 10), so its position and their arguments
  // must change together.
  testing::PutPlanet(*map, 12, 10, Side::Independents, 20, "Центр");
  testing::PutPlanet(*map, 12, 18, Side::Independents, 12, "Нокс");
  return map;
}

// The map file the editor writes for the map, as bytes.
QByteArray MapFileOf(const GameState& map) {
  // Writing needs a view to call. This one is dropped on return, so its counts never mix with
  // those of a test's own view.
  RecordingMapView view;
  return WriteMapFile(map, view);
}

// Walks every slot, empty ones included, so a planet that turns up in the wrong cell is caught
// too. The first differing cell ends this function but not the calling test. ActiveSides,
// PlanetCount and TurnNumber are not compared.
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

// SaveMap is handed this text ready made. The tests compare the .qvo file with what
// DescriptionFileBytes makes of it, not with the text itself.
const QString kDescription = "Оппонентов: 2, уровень: нормальный, планет: 5.\nДва мира друг против друга.";

TEST(SaveMap, WritesPackageAndDescriptionAndLeavesNoMapFile) {
  SaveFolder folder;
  const auto map = DuelMap();
  RecordingMapView view;

  const MapCommandResult result = SaveMap(*map, view, folder.Path(), "duel", kDescription);

  EXPECT_TRUE(result.done) << result.problem.toStdString();
  // ElementsAre checks the order and allows no extra entry, so an unpacked map file left behind
  // would fail here.
  EXPECT_THAT(folder.Files("maps"), ::testing::ElementsAre("duel.qvm", "duel.qvo"));
  EXPECT_EQ(folder.Read("maps/duel.qvo"), DescriptionFileBytes(kDescription).toStdString());
  // Loading goes into a fresh state, so whatever matches the saved map must have come from the
  // package.
  auto loaded = std::make_unique<GameState>();
  RecordingMapView loadView;
  ASSERT_TRUE(LoadMap(*loaded, loadView, folder.Path(), "duel").done);
  ExpectSameBoard(*map, *loaded);
  EXPECT_EQ(loadView.loadForms, 1);
  // Listed again because loading has to unpack the package, and that must leave nothing in the
  // folder either.
  EXPECT_THAT(folder.Files("maps"), ::testing::ElementsAre("duel.qvm", "duel.qvo"));
}

// A description of the earlier map in another language would tell of a map that is no more: the
// save removes it with the replacement; other maps' descriptions and files of other names stay.
TEST(SaveMap, RemovesTheReplacedMapsDescriptionsInOtherLanguages) {
  SaveFolder folder;
  // The names differ in small ways: duel.en.qvo and duel.pt_BR.qvo carry a language code and go,
  // duel.2.qvo has a digit in that place and stays, and duelist.en.qvo merely begins with the same
  // letters. Of the ten files, eight remain.
  for (const char* file : {"duel.qvm", "duel.qvo", "duel.en.qvo", "duel.pt_BR.qvo", "ring.qvm", "ring.qvo",
                           "ring.en.qvo", "duel.notes.txt", "duel.2.qvo", "duelist.en.qvo"})
    folder.Write(QString("maps/") + file, "earlier");
  RecordingMapView view;

  ASSERT_TRUE(SaveMap(*DuelMap(), view, folder.Path(), "duel", kDescription).done);

  EXPECT_THAT(folder.Files("maps"),
              ::testing::ElementsAre("duel.2.qvo", "duel.notes.txt", "duel.qvm", "duel.qvo", "duelist.en.qvo",
                                     "ring.en.qvo", "ring.qvm", "ring.qvo"));
  // The old content shows that the other map's description was left alone, not removed and written
  // anew.
  EXPECT_EQ(folder.Read("maps/ring.en.qvo"), "earlier");
  EXPECT_EQ(folder.Read("maps/duel.qvo"), DescriptionFileBytes(kDescription).toStdString());
}

TEST(SaveMap, CreatesAMissingMapsFolder) {
  SaveFolder folder;
  // rmdir takes only an empty directory, so this has to happen before anything is written to maps.
  QDir(folder.Path()).rmdir("maps");
  RecordingMapView view;
  EXPECT_TRUE(SaveMap(*DuelMap(), view, folder.Path(), "duel", kDescription).done);
  EXPECT_THAT(folder.Files("maps"), ::testing::ElementsAre("duel.qvm", "duel.qvo"));
}

TEST(SaveMap, RefusesANameThatIsNoPlainShortFileName) {
  // "123456789" is one character over the limit of 8. "../duel" has only 7, so it is refused for
  // its dots and slash, not for its length.
  const std::pair<QString, QString> cases[] = {
      {"", "Введите имя карты."},
      {"123456789", "Имя карты длиннее 8 символов."},
      {"../duel", "Имя карты не может содержать точку, «/» или «\\»."},
      {"a.b", "Имя карты не может содержать точку, «/» или «\\»."},
  };
  for (const auto& [name, problem] : cases) {
    SCOPED_TRACE(name.toStdString());
    // A folder for each case, so that files left by one name cannot show up in the listing of the
    // next.
    SaveFolder folder;
    RecordingMapView view;
    const MapCommandResult result = SaveMap(*DuelMap(), view, folder.Path(), name, kDescription);
    EXPECT_FALSE(result.done);
    EXPECT_EQ(result.problem, problem);
    EXPECT_THAT(folder.Files("maps"), ::testing::IsEmpty());
    // The folder above maps is checked as well, because "../duel" taken literally would put its
    // files there.
    EXPECT_THAT(folder.Files(), ::testing::IsEmpty());
  }
}

// A later step that cannot be done keeps the earlier package whole: a folder in place of the
// description is found before the package is replaced.
TEST(SaveMap, AFailedStepKeepsTheEarlierMap) {
  SaveFolder folder;
  folder.Write("maps/duel.qvm", "old package");
  // A directory now holds the name of the description file, so that file cannot be written.
  ASSERT_TRUE(QDir(folder.Path()).mkpath("maps/duel.qvo"));
  RecordingMapView view;

  const MapCommandResult result = SaveMap(*DuelMap(), view, folder.Path(), "duel", kDescription);

  EXPECT_FALSE(result.done);
  EXPECT_EQ(result.problem, "Не удалось записать карту в папку maps.");
  EXPECT_EQ(folder.Read("maps/duel.qvm"), "old package");
  EXPECT_THAT(folder.Files("maps"), ::testing::ElementsAre("duel.qvm"));
}

TEST(LoadMap, APackageThatDoesNotUnpackLeavesTheMapAsItWas) {
  SaveFolder folder;
  folder.Write("maps/bad.qvm", "not a zip archive");
  auto map = DuelMap();
  RecordingMapView view;

  const MapCommandResult result = LoadMap(*map, view, folder.Path(), "bad");

  EXPECT_FALSE(result.done);
  EXPECT_EQ(result.problem, "Пакет карты «bad.qvm» поврежден.");
  // The state was filled before the call, so equality with a fresh DuelMap shows that the failed
  // load changed none of the compared fields.
  ExpectSameBoard(*map, *DuelMap());
  EXPECT_EQ(view.loadForms, 0);
  EXPECT_THAT(folder.Files("maps"), ::testing::ElementsAre("bad.qvm"));
}

// The editor saving and loading one map while the game unpacks another in the same folder, over
// and over: neither ever gets the other's map.
TEST(MapFiles, TwoProgramsPackingAndUnpackingInOneFolderEachGetTheirOwnMap) {
  SaveFolder folder;
  const auto edited = DuelMap();
  auto played = DuelMap();
  // The two maps differ in exactly the values the editor thread compares, a planet's name and the
  // difficulty (2 against 3), so a mix-up shows.
  played->Planets[CellAt(12, 10)].Name = "Другой";
  played->Difficulty = 3;
  RecordingMapView view;
  ASSERT_TRUE(SaveMap(*played, view, folder.Path(), "played", "Игра").done);
  const QByteArray playedFile = MapFileOf(*played);
  constexpr int kRounds = 20;

  std::atomic<int> editorMismatches = 0;
  std::atomic<int> gameMismatches = 0;
  // One thread writes this flag while the other polls it, so it must be atomic. The threads only
  // count mismatches; the counts are checked after both have been joined.
  std::atomic<bool> editing = true;
  std::thread editor([&] {
    RecordingMapView editorView;
    for (int round = 0; round < kRounds; ++round) {
      // A failed save and a failed load are counted separately, so one round can add two.
      if (!SaveMap(*edited, editorView, folder.Path(), "edited", "Правка").done) ++editorMismatches;
      auto loaded = std::make_unique<GameState>();
      if (!LoadMap(*loaded, editorView, folder.Path(), "edited").done ||
          loaded->Planets[CellAt(12, 10)].Name != edited->Planets[CellAt(12, 10)].Name ||
          loaded->Difficulty != edited->Difficulty)
        ++editorMismatches;
    }
    // The game thread loops until this is false. Leaving the rounds early without reaching it
    // would make game.join() wait forever.
    editing = false;
  });
  // The game unpacks for as long as the editor works.
  std::thread game([&] {
    while (editing) {
      QByteArray unpacked;
      // The whole file is compared, so a truncated map counts as a mismatch just as the other
      // program's map does.
      if (UnpackMap(folder.Path(), "played", unpacked) != PackageResult::Done || unpacked != playedFile)
        ++gameMismatches;
    }
  });
  editor.join();
  game.join();

  EXPECT_EQ(editorMismatches, 0);
  EXPECT_EQ(gameMismatches, 0);
  EXPECT_THAT(folder.Files("maps"),
              ::testing::UnorderedElementsAre("edited.qvm", "edited.qvo", "played.qvm", "played.qvo"));
}

TEST(MapPackageInfoZip, AnEditorPackageOpensWithUnzip) {
  SKIP_WITHOUT_INFO_ZIP();
  SaveFolder folder;
  const auto map = DuelMap();
  RecordingMapView view;
  ASSERT_TRUE(SaveMap(*map, view, folder.Path(), "duel", kDescription).done);

  // The parts are joined without a separator, so Path() has to end in one.
  const QString maps = folder.Path() + "maps";
  // With unzip, -tq tests the archive quietly, -Z1 prints just the entry names, one to a line, and
  // -p writes an entry's bytes to standard output.
  EXPECT_TRUE(RunInfoZip("unzip", {"-tq", "duel.qvm"}, maps).has_value());
  const std::optional<QByteArray> listing = RunInfoZip("unzip", {"-Z1", "duel.qvm"}, maps);
  ASSERT_TRUE(listing.has_value());
  EXPECT_EQ(*listing, "maps.sav\n");
  // An empty optional never equals a value, so a failed unzip run fails this check too.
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
  // zip runs inside work, so the entry is named KARTA/MAPS.SAV and the package path climbs one
  // level. With -r the directory KARTA/ gets an entry of its own, so the map is not the only entry
  // in the archive.
  ASSERT_TRUE(RunInfoZip("zip", {"-q", "-r", "../maps/zipped.qvm", "KARTA"}, folder.Path() + "work"));

  TestGame game;
  QByteArray unpacked;
  // The game's path is in two steps: unpack to bytes in memory, then read those bytes like a saved
  // game. The editor's path below does it all through LoadMap.
  ASSERT_EQ(UnpackMap(folder.Path(), "zipped", unpacked), PackageResult::Done);
  ASSERT_EQ(ReadSaveFile(game.game, unpacked), FileResult::Done);
  ExpectSameBoard(*map, *game.state);
  EXPECT_EQ(game.state->TurnNumber, 0);

  auto edited = std::make_unique<GameState>();
  RecordingMapView view;
  ASSERT_TRUE(LoadMap(*edited, view, folder.Path(), "zipped").done);
  ExpectSameBoard(*map, *edited);
  EXPECT_FALSE(QFile::exists(folder.Path() + "maps/maps.sav"));
}

}  // namespace
}  // namespace quorvane
