/*
 * Puts things that are not ordinary files of a sensible size where a saved game, a map package or
 * a description is expected, and checks that the readers turn them down. A reader that opened the
 * FIFO would wait for a writer, and one that read /dev/zero to its end would never finish. The
 * kPlanted table supplies the cases for two of the tests; a dangling link has a test of its own
 * because it counts as missing, not damaged.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "SaveFolder.h"
#include "saves/MapDescription.h"
#include "saves/MapNames.h"
#include "saves/MapPackage.h"
#include "saves/SaveFile.h"
#include "saves/SaveFileCheck.h"
#include "support/RecordingViews.h"
#include "support/Within.h"

namespace quorvane {
namespace {

using testing::SaveFolder;
using testing::TestGame;
using testing::Within;

// Something in place of a file that is no regular file of a sensible size.
struct Planted {
  const char* what;
  // Returns void because the ASSERT macros used in the table's lambdas need a function without a
  // return value.
  std::function<void(const QString& path)> plant;
  bool regular = false;  // a description shows the beginning of any regular file
};

const Planted kPlanted[] = {
    {"a FIFO", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
    {"a link to /dev/zero", [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); }},
    {"a link to /dev/urandom", [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/urandom", path)); }},
    {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }},
    {"a file larger than any game",
     [](const QString& path) {
       QFile file(path);
       ASSERT_TRUE(file.open(QIODevice::WriteOnly));
       // One byte over the limit is the smallest size that must be refused.
       ASSERT_TRUE(file.resize(kSaveFileLimit + 1));  // sparse: takes no room on disk
     },
     true},
};

TEST(SpecialFiles, ASaveFileThatIsNoRegularFileIsDamagedAndNeverRead) {
  for (const Planted& planted : kPlanted) {
    SCOPED_TRACE(planted.what);
    SaveFolder folder;
    planted.plant(folder.Path() + "game.sav");
    TestGame game;
    // A value other than the default shows that a refused read leaves the state as it was.
    game.state->TurnNumber = 9;

    EXPECT_EQ(Within<SaveFileState>(planted.what, [&] { return CheckSaveFile(folder.Path(), "game.sav"); }),
              SaveFileState::Damaged);
    EXPECT_EQ(
        Within<FileResult>(planted.what, [&] { return ReadSaveFile(game.game, folder.Path(), "game.sav"); }),
        FileResult::NotOpened);
    EXPECT_EQ(game.state->TurnNumber, 9);
    EXPECT_FALSE(game.state->LoadedGame);
  }
}

TEST(SpecialFiles, ALinkToNothingIsNoSavedGame) {
  SaveFolder folder;
  // QFile::link takes the target first and the link's name second; "gone" is never created.
  ASSERT_TRUE(QFile::link(folder.Path() + "gone", folder.Path() + "game.sav"));
  EXPECT_EQ(CheckSaveFile(folder.Path(), "game.sav"), SaveFileState::Missing);
}

TEST(SpecialFiles, APackageOrDescriptionThatIsNoRegularFileShowsNothing) {
  for (const Planted& planted : kPlanted) {
    SCOPED_TRACE(planted.what);
    SaveFolder folder;
    planted.plant(PackageFile(folder.Path(), "duel"));
    planted.plant(DescriptionFile(folder.Path(), "duel"));
    QByteArray mapFile;

    const PackageResult unpacked =
        Within<PackageResult>(planted.what, [&] { return UnpackMap(folder.Path(), "duel", mapFile); });
    EXPECT_NE(unpacked, PackageResult::Done);
    EXPECT_TRUE(mapFile.isEmpty());
    const QStringList description = Within<QStringList>(
        planted.what, [&] { return ReadDescriptionLines(DescriptionFile(folder.Path(), "duel")); });
    // The oversized file is the one regular case: its package is still refused, but its
    // description may show lines, so nothing is expected of them.
    if (!planted.regular) {
      EXPECT_TRUE(description.isEmpty());
    }
  }
}

}  // namespace
}  // namespace quorvane
