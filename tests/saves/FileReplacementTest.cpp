/*
 * Checks that saving puts a whole new file at the target's name instead of writing through
 * whatever stands there. A table pairs each target with the command that writes it, and three of
 * the tests run all rows: they plant a link, leftovers or an earlier file, save, then inspect the
 * folder. Each round gets its own SaveFolder, so nothing carries over between rows. The remaining
 * tests cover the map list, a folder standing at the save's name, and how a failed write is turned
 * into a WriteProblem.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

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

bool SaveGame(const SaveFolder& folder) {
  TestGame game;
  game.state->TurnNumber = 7;
  return WriteSaveFile(game.game, folder.Path()) == FileResult::Done;
}

// What the map holds plays no part here: a board with one planet.
bool SaveSmallMap(const SaveFolder& folder) {
  auto map = std::make_unique<GameState>();
  testing::PutPlanet(*map, 2, 10, Side::Player, 30, "Гея");
  RecordingMapView view;
  // One call writes both the package and its description, so two rows of the table below share
  // this command.
  return SaveMap(*map, view, folder.Path(), "duel", "Дуэль").done;
}

// Each file the programs write, with the command that writes it.
struct WrittenFile {
  const char* file;
  // Returns false when the save fails, which the tests assert on before they look at the folder.
  bool (*save)(const SaveFolder&);
  QStringList written;  // what the command leaves in the file's folder
};
// The two map rows differ only in which file is tampered with before the save; both files are
// expected afterwards either way.
const WrittenFile kWrittenFiles[] = {
    {"game.sav", SaveGame, {"game.sav"}},
    {"maps/duel.qvm", SaveSmallMap, {"duel.qvm", "duel.qvo"}},
    {"maps/duel.qvo", SaveSmallMap, {"duel.qvm", "duel.qvo"}},
};

TEST(FileReplacement, ALinkInPlaceOfAWrittenFileIsReplacedAndItsTargetLeftAlone) {
  for (const WrittenFile& written : kWrittenFiles) {
    // A dangling link needs its own round: writing through it would create "victim" in the other
    // folder rather than change a file already there.
    for (const bool dangling : {false, true}) {
      SCOPED_TRACE(std::string(written.file) + (dangling ? " dangling" : " to a file"));
      SaveFolder outside;
      if (!dangling) outside.Write("victim", "kept");
      SaveFolder folder;
      const QString path = folder.Path() + written.file;
      ASSERT_TRUE(QFile::link(outside.Path() + "victim", path));

      ASSERT_TRUE(written.save(folder));

      EXPECT_EQ(outside.Files(), dangling ? QStringList() : QStringList{"victim"});
      EXPECT_EQ(outside.Read("victim"), dangling ? "" : "kept");
      const QFileInfo info(path);
      // isFile() follows links and would be true for a link to a file as well, so isSymLink() has
      // to rule that out first.
      EXPECT_FALSE(info.isSymLink());
      EXPECT_TRUE(info.isFile());
      EXPECT_GT(info.size(), 0);
    }
  }
}

// A program killed between writing its temporary and renaming it leaves the temporary behind.
TEST(FileReplacement, LeftoversOfAKilledSaveAreRemovedAtTheNextSaveOfThatFile) {
  for (const WrittenFile& written : kWrittenFiles) {
    SCOPED_TRACE(written.file);
    SaveFolder folder;
    const QFileInfo target(folder.Path() + written.file);
    const QString folderOf = target.path() + '/';
    const QString name = target.fileName();
    const QString leftover = "." + name + ".Ab12xY.part";
    // Files of the user's that only look alike stay.
    const QStringList kept = {name + ".backup", "." + name + ".copy-1.part", "." + name + ".Ab12x.part",
                              ".other.sav.Ab12xY.part"};
    // The leftover is a dot, the full file name, six letters or digits and ".part". Each kept name
    // misses by one point: no leading dot and another ending, a hyphen among the six characters
    // ("copy-1"), five characters instead of six ("Ab12x"), or another file's name. Loosening the
    // match would delete one of them.
    const QStringList planted = kept + QStringList{leftover};
    for (const QString& file : planted) {
      QFile out(folderOf + file);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write("x");
    }

    ASSERT_TRUE(written.save(folder));

    // The leftover is gone, and so is the save's own temporary.
    EXPECT_THAT(QDir(folderOf).entryList(QDir::Files | QDir::Hidden),
                ::testing::UnorderedElementsAreArray(kept + written.written));
  }
}

TEST(FileReplacement, AReplacedFileKeepsItsPermissions) {
  for (const WrittenFile& written : kWrittenFiles) {
    SCOPED_TRACE(written.file);
    SaveFolder folder;
    const QString path = folder.Path() + written.file;
    folder.Write(written.file, "earlier");
    // Owner-only rights differ from what a new file gets under a usual umask, so a replacement
    // created with default rights would show.
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path, owner));

    ASSERT_TRUE(written.save(folder));

    // Without this check, a save that left the old file untouched would pass the permission test
    // too.
    EXPECT_NE(folder.Read(written.file), "earlier");
    // Qt also reports the rights of the current user, which repeat the owner's here; they are
    // masked out so that only owner, group and others are compared.
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), owner);
  }
}

TEST(FileReplacement, ALeftoverTemporaryIsNeverListedAsAMap) {
  SaveFolder folder;
  ASSERT_TRUE(SaveSmallMap(folder));
  folder.Write("maps/.duel.qvm.Ab12xY.part", "x");
  folder.Write("maps/.duel.qvo.Zz99aa.part", "x");
  EXPECT_THAT(ListMapNames(MapsFolder(folder.Path())), ::testing::ElementsAre("duel"));
}

TEST(FileReplacement, AFolderInPlaceOfTheSaveIsNotReplacedAndNoTemporaryStays) {
  SaveFolder folder;
  ASSERT_TRUE(QDir(folder.Path()).mkdir("game.sav"));
  TestGame game;
  EXPECT_EQ(WriteSaveFile(game.game, folder.Path()), FileResult::NotOpened);
  EXPECT_TRUE(QFileInfo(folder.Path() + "game.sav").isDir());
  // Files() leaves folders out, so the list is empty although the game.sav folder still stands.
  EXPECT_THAT(folder.Files(), ::testing::IsEmpty());
}

// What a failed write tells the player: the disk is full, the folder takes no file, or neither.
TEST(WriteProblem, TheFailingCallsErrorNamesTheReason) {
  SaveFolder folder;
  // A read-only file system counts as missing permission, and an error of 0 still gives Other, not
  // None.
  const std::pair<int, WriteProblem> cases[] = {
      {ENOSPC, WriteProblem::NoSpace},
      {EDQUOT, WriteProblem::NoSpace},
      {EACCES, WriteProblem::NoPermission},
      {EPERM, WriteProblem::NoPermission},
      {EROFS, WriteProblem::NoPermission},
      {EIO, WriteProblem::Other},
      {0, WriteProblem::Other},
  };
  for (const auto& [error, problem] : cases)
    EXPECT_EQ(WriteProblemOf(error, folder.Path()), problem) << error;
}

TEST(WriteProblem, ASaveThatCannotBeWrittenSaysWhy) {
  SaveFolder folder;
  folder.Write("blocked", "a file where the folder should be");
  TestGame game;
  WriteProblem problem = WriteProblem::None;
  EXPECT_EQ(
      WriteSaveFile(game.game, folder.Path() + "blocked/", QString::fromLatin1(kSaveFileName), &problem),
      FileResult::NotOpened);
  EXPECT_EQ(problem, WriteProblem::Other);
  // Reset because the failed save left Other here; after a successful save the value has to be
  // None.
  problem = WriteProblem::None;
  EXPECT_EQ(WriteSaveFile(game.game, folder.Path(), QString::fromLatin1(kSaveFileName), &problem),
            FileResult::Done);
  EXPECT_EQ(problem, WriteProblem::None);
}

}  // namespace
}  // namespace quorvane
