/*
 * Checks which files in the maps folder are offered as maps and which typed names are accepted for
 * a new one. Listing goes by file name and file type, not by content, so the fixtures hold a
 * single "x". Listing and loading accept names longer than eight characters, while CheckMapName
 * refuses them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "SaveFolder.h"
#include "maps/MapNames.h"

namespace quorvane {
namespace {

using testing::SaveFolder;

// The names in listed are in the order expected on screen, without the extension.
struct ListingCase {
  const char* what;
  std::vector<const char*> files;
  std::vector<const char*> listed;
};

TEST(ListMapNames, ListsWhatTheMapWindowsShow) {
  // The sort row tells sorting by shown name from sorting by file name: ignoring case, "a b.qvm"
  // comes before "A.qvm" because a blank sorts before a full stop, yet "A" has to come before "a
  // b".
  const ListingCase cases[] = {
      {"packages only: not descriptions, notes, the map file or the credits",
       {"duel.qvm", "duel.qvo", "notes.txt", "maps.sav", "aprog.qvp"},
       {"duel"}},
      {"a name with two full stops would open another package", {"big.map.qvm", "a.b.qvm"}, {}},
      {"the extension as the windows open it", {"A.QVO", "B.SAV", "C.QVP", "D.QVM", "e.qvm"}, {"e"}},
      {"blanks around the name would open another package", {" spaced .qvm", "  spaced  .qvm"}, {}},
      {"blanks inside the name stay", {"a b.qvm"}, {"a b"}},
      {"a file without a full stop", {"plain"}, {}},
      {"hidden files and empty names are no maps", {".qvm", ".hidden", " .qvm"}, {}},
      {"a name with a backslash or a control character", {"a\\b.qvm", "tab\t.qvm"}, {}},
      {"a name longer than eight characters is listed whole", {"verylongname.qvm"}, {"verylongname"}},
      {"Cyrillic names", {"Дуэль.qvm", "Кольцо.qvm"}, {"Дуэль", "Кольцо"}},
      {"the list is sorted by the names it shows, in any letter case",
       {"z.qvm", "ab.qvm", "a b.qvm", "A.qvm", "b.qvm"},
       {"A", "a b", "ab", "b", "z"}},
  };
  for (const ListingCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder for each row, so files of earlier rows cannot appear in the list.
    SaveFolder folder;
    for (const char* file : c.files) folder.Write(QString("maps/") + file, "x");
    QStringList expected;
    for (const char* name : c.listed) expected.append(name);
    EXPECT_EQ(ListMapNames(folder.Path() + "maps/"), expected);
  }
}

// Only what a map window can open is listed: a regular file, or a link to one.
TEST(ListMapNames, SpecialFilesAndLinksToThemAreNotListed) {
  SaveFolder folder;
  const QString maps = folder.Path() + "maps/";
  folder.Write("maps/duel.qvm", "x");
  ASSERT_TRUE(QFile::link(maps + "duel.qvm", maps + "linked.qvm"));
  ASSERT_TRUE(QFile::link("/dev/zero", maps + "zero.qvm"));
  ASSERT_TRUE(QFile::link(maps + "gone", maps + "broken.qvm"));
  ASSERT_TRUE(QFile::link(folder.Path(), maps + "folder.qvm"));
  // Opening a pipe for reading waits for a writer, so the listing has to decide by file type
  // without opening anything.
  ASSERT_EQ(mkfifo(QFile::encodeName(maps + "pipe.qvm").constData(), 0600), 0);
  folder.Write("maps/locked.qvm", "x");
  ASSERT_TRUE(QFile::setPermissions(maps + "locked.qvm", QFileDevice::WriteOwner));
  // An unreadable package is listed, so that loading it can say why it does not open.
  EXPECT_EQ(ListMapNames(maps), QStringList({"duel", "linked", "locked"}));
}

TEST(ListMapNames, FoldersAreNotListedAndAMissingFolderListsNothing) {
  SaveFolder folder;
  // The folder carries the package extension, so only its type can keep it out of the list.
  QDir(folder.Path()).mkpath("maps/sub.qvm");
  EXPECT_THAT(ListMapNames(folder.Path() + "maps/"), ::testing::IsEmpty());
  EXPECT_THAT(ListMapNames(folder.Path() + "nothing/"), ::testing::IsEmpty());
}

TEST(CheckMapName, OnlyPlainShortNamesBecomeFileNames) {
  // Length counts characters, not bytes: "Дуэль 2" has 7 characters but 12 bytes in UTF-8 and
  // passes. Eight characters are the longest accepted, nine are TooLong. The name with a zero
  // character is built with an explicit length, as the literal would otherwise end at the zero.
  const std::pair<QString, MapNameCheck> cases[] = {
      {"duel", MapNameCheck::Usable},
      {"Дуэль 2", MapNameCheck::Usable},
      {"12345678", MapNameCheck::Usable},
      {"", MapNameCheck::Empty},
      {"123456789", MapNameCheck::TooLong},
      {"a/b", MapNameCheck::NotAFileName},
      {"a\\b", MapNameCheck::NotAFileName},
      {".", MapNameCheck::NotAFileName},
      {"..", MapNameCheck::NotAFileName},
      {"big.map", MapNameCheck::NotAFileName},
      {QString::fromLatin1("a\0b", 3), MapNameCheck::NotAFileName},
      {"a\tb", MapNameCheck::NotAFileName},
  };
  for (const auto& [name, expected] : cases) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(CheckMapName(name), expected);
    // The message is empty exactly when the name is usable, so a caller can take an empty text as
    // consent.
    EXPECT_EQ(MapNameProblem(expected).isEmpty(), expected == MapNameCheck::Usable);
  }
  // Loading has no length limit, so a long name that the list shows can still be opened; a path
  // out of the folder is refused.
  EXPECT_TRUE(IsLoadableMapName("verylongname"));
  EXPECT_FALSE(IsLoadableMapName("../x"));
}

}  // namespace
}  // namespace quorvane
