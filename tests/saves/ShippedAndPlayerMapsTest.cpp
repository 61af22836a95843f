// The shipped maps and the player's: one list, the player's map winning, and nothing ever written
// where the shipped maps are.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>

#include "RecordingMapView.h"
#include "SaveFolder.h"
#include "maps/MapNames.h"
#include "maps/MapSave.h"
#include "saves/SaveFile.h"
#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using testing::RecordingMapView;
using testing::SaveFolder;
using testing::TestGame;

struct TwoFoldersCase {
  const char* what;
  std::vector<const char*> shipped;
  std::vector<const char*> player;
  std::vector<const char*> listed;
};

TEST(ListMapNamesOfBothFolders, ShowsEveryMapOnceSortedThePlayersWinning) {
  const TwoFoldersCase cases[] = {
      {"names in one place or the other, sorted together",
       {"duel.qvm", "duel.qvo", "ring.qvm", "aprog.qvp"},
       {"mine.qvm", "mine.qvo", "alpha.qvm"},
       {"alpha", "duel", "mine", "ring"}},
      {"a name in both places is listed once, as the player spells it",
       {"duel.qvm", "five.qvm"},
       {"Duel.qvm", "five.qvm"},
       {"Duel", "five"}},
      {"no player's maps", {"duel.qvm"}, {}, {"duel"}},
      {"no shipped maps", {}, {"mine.qvm"}, {"mine"}},
  };
  for (const TwoFoldersCase& c : cases) {
    SCOPED_TRACE(c.what);
    SaveFolder shipped;
    SaveFolder player;
    for (const char* file : c.shipped) shipped.Write(QString("maps/") + file, "x");
    for (const char* file : c.player) player.Write(QString("maps/") + file, "x");
    QStringList expected;
    for (const char* name : c.listed) expected.append(name);
    EXPECT_EQ(ListMapNames(shipped.Path(), player.Path()), expected);
  }
}

TEST(ListMapNamesOfBothFolders, APortableFolderIsListedOnceAsItStands) {
  SaveFolder folder;
  for (const char* file : {"duel.qvm", "Duel.qvm", "ring.qvm"}) folder.Write(QString("maps/") + file, "x");
  EXPECT_EQ(ListMapNames(folder.Path(), folder.Path()), ListMapNames(folder.Path() + "maps/"));
}

TEST(ListMapNamesOfBothFolders, AMissingOrUnmakeablePlayerFolderStillListsTheShippedMaps) {
  SaveFolder shipped;
  shipped.Write("maps/duel.qvm", "x");
  shipped.Write("blocker", "x");
  for (const QString& player : {shipped.Path() + "nobody/", shipped.Path() + "blocker/sub/"}) {
    SCOPED_TRACE(player.toStdString());
    EXPECT_THAT(ListMapNames(shipped.Path(), player), ::testing::ElementsAre("duel"));
    EXPECT_EQ(MapFolderOf(shipped.Path(), player, "duel"), shipped.Path());
  }
}

TEST(MapFolderOf, ThePlayersMapOfTheNameInAnyCaseElseTheShippedOne) {
  SaveFolder shipped;
  SaveFolder player;
  shipped.Write("maps/duel.qvm", "x");
  shipped.Write("maps/ring.qvm", "x");
  player.Write("maps/Duel.qvm", "x");
  EXPECT_EQ(MapFolderOf(shipped.Path(), player.Path(), "Duel"), player.Path());
  EXPECT_EQ(MapFolderOf(shipped.Path(), player.Path(), "duel"), player.Path());
  EXPECT_EQ(MapFolderOf(shipped.Path(), player.Path(), "ring"), shipped.Path());
}

// A map whose one player planet carries `ships`, so two maps of one name tell apart.
std::unique_ptr<GameState> MapWithShips(int ships) {
  auto map = std::make_unique<GameState>();
  map->ActiveSides = 2;
  map->PlanetCount = 2;
  testing::PutPlanet(*map, 2, 10, Side::Player, ships, "Гея");
  testing::PutPlanet(*map, 22, 10, Side::Opponent1, 30, "Марр");
  return map;
}

int PlayerShipsOfLoaded(const QString& shipped, const QString& player, const QString& name) {
  auto loaded = std::make_unique<GameState>();
  RecordingMapView view;
  EXPECT_TRUE(LoadMap(*loaded, view, MapFolderOf(shipped, player, name), name).done);
  return loaded->Planets[CellAt(2, 10)].Ships;
}

TEST(SaveMapOverAShippedName, GoesToThePlayerAndLeavesTheShippedMapAlone) {
  SaveFolder shipped;
  SaveFolder player;
  RecordingMapView view;
  // The shipped folder is writable here: the save must still not touch it.
  ASSERT_TRUE(SaveMap(*MapWithShips(10), view, shipped.Path(), "duel", "shipped").done);
  const std::string shippedPackage = shipped.Read("maps/duel.qvm");
  const std::string shippedDescription = shipped.Read("maps/duel.qvo");
  EXPECT_EQ(PlayerShipsOfLoaded(shipped.Path(), player.Path(), "duel"), 10);
  // Loading the shipped map wrote nothing, neither beside it nor in the player's folder.
  EXPECT_THAT(shipped.Files("maps"), ::testing::ElementsAre("duel.qvm", "duel.qvo"));
  EXPECT_THAT(player.Files("maps"), ::testing::IsEmpty());

  ASSERT_TRUE(SaveMap(*MapWithShips(77), view, player.Path(), "duel", "mine").done);

  EXPECT_EQ(shipped.Read("maps/duel.qvm"), shippedPackage);
  EXPECT_EQ(shipped.Read("maps/duel.qvo"), shippedDescription);
  EXPECT_THAT(shipped.Files("maps"), ::testing::ElementsAre("duel.qvm", "duel.qvo"));
  EXPECT_THAT(player.Files("maps"), ::testing::ElementsAre("duel.qvm", "duel.qvo"));
  EXPECT_THAT(ListMapNames(shipped.Path(), player.Path()), ::testing::ElementsAre("duel"));
  EXPECT_EQ(PlayerShipsOfLoaded(shipped.Path(), player.Path(), "duel"), 77);
  // Loading the player's map left both folders as they were.
  EXPECT_THAT(shipped.Files("maps"), ::testing::ElementsAre("duel.qvm", "duel.qvo"));
  EXPECT_THAT(player.Files("maps"), ::testing::ElementsAre("duel.qvm", "duel.qvo"));
}

TEST(UnwritablePlayerFolder, SavesFailAndTheShippedMapsStayListedAndUntouched) {
  SaveFolder shipped;
  RecordingMapView view;
  ASSERT_TRUE(SaveMap(*MapWithShips(10), view, shipped.Path(), "duel", "shipped").done);
  // A file where the player's folder would be made: no user, root included, can create it.
  shipped.Write("blocker", "x");
  const QString player = shipped.Path() + "blocker/Quorvane/";

  TestGame game;
  EXPECT_EQ(WriteSaveFile(game.game, player), FileResult::NotOpened);
  EXPECT_FALSE(SaveMap(*MapWithShips(77), view, player, "mine", "mine").done);
  EXPECT_THAT(ListMapNames(shipped.Path(), player), ::testing::ElementsAre("duel"));
  // A map is unpacked in memory, so a shipped one still loads whole without a player's folder.
  auto loaded = std::make_unique<GameState>();
  EXPECT_TRUE(LoadMap(*loaded, view, MapFolderOf(shipped.Path(), player, "duel"), "duel").done);
  EXPECT_EQ(loaded->Planets[CellAt(2, 10)].Ships, 10);
  EXPECT_THAT(shipped.Files("maps"), ::testing::ElementsAre("duel.qvm", "duel.qvo"));
}

}  // namespace
}  // namespace quorvane
