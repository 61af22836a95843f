/*
 * Checks how file names in the maps folder turn into the names a player picks from, and which
 * typed names may become file names. ListMapNames runs against real files in a temporary
 * SaveFolder, while CheckMapName, MapNameProblem and IsLoadableMapName work on the text alone.
 * Listing and loading accept longer names than saving does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>

#include "SaveFolder.h"
#include "maps/MapNames.h"

namespace quorvane {
namespace {

using testing::SaveFolder;

// The files are created under maps/ and the listed names are compared in order; what labels a
// failing case.
struct ListingCase {
  const char* what;
  std::vector<const char*> files;
  std::vector<const char*> listed;
};

// The name is cut at the first full stop and then trimmed, so "big.map.qvm" gives "big" and "
// spaced .qvm" gives "spaced". Sorting comes after that: " z.qvm" would otherwise lead the list,
// but as "z" it ends it.
TEST(ListMapNames, ListsWhatTheMapWindowsShow) {
  const ListingCase cases[] = {
      {"packages, descriptions, the map file and the credits",
       {"duel.qvm", "duel.qvo", "notes.txt", "maps.sav", "aprog.qvp"},
       {"duel", "notes"}},
      {"a name with two full stops", {"big.map.qvm"}, {"big"}},
      {"endings p, v and o in any case are skipped", {"A.QVO", "B.SAV", "C.QVP", "D.QVM"}, {"D"}},
      {"blanks around the name are trimmed", {" spaced .qvm"}, {"spaced"}},
      {"a file without a full stop", {"plain"}, {"plain"}},
      {"hidden files and empty names are no maps", {".qvm", ".hidden", " .qvm"}, {}},
      {"a name longer than eight characters is listed whole", {"verylongname.qvm"}, {"verylongname"}},
      {"Cyrillic names", {"Дуэль.qvm", "Кольцо.qvm"}, {"Дуэль", "Кольцо"}},
      {"the list is sorted by the names it shows, in any letter case",
       {" z.qvm", "ab.qvm", "a b.qvm", "A.qvm", "b.map.qvm"},
       {"A", "a b", "ab", "b", "z"}},
  };
  for (const ListingCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case keeps the files of one case out of the next list.
    SaveFolder folder;
    for (const char* file : c.files) folder.Write(QString("maps/") + file, "x");
    QStringList expected;
    for (const char* name : c.listed) expected.append(name);
    EXPECT_EQ(ListMapNames(folder.Path() + "maps/"), expected);
  }
}

TEST(ListMapNames, FoldersAreNotListedAndAMissingFolderListsNothing) {
  SaveFolder folder;
  // Listed by mistake, this folder would show up as "sub".
  QDir(folder.Path()).mkpath("maps/sub.qvm");
  EXPECT_THAT(ListMapNames(folder.Path() + "maps/"), ::testing::IsEmpty());
  EXPECT_THAT(ListMapNames(folder.Path() + "nothing/"), ::testing::IsEmpty());
}

TEST(CheckMapName, OnlyPlainShortNamesBecomeFileNames) {
  // The limit of eight counts characters, not bytes: "Дуэль 2" has 7 characters but 12 bytes in
  // UTF-8. The name with a zero character needs its explicit length of 3, or it would end after
  // "a".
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
    EXPECT_EQ(MapNameProblem(expected).isEmpty(), expected == MapNameCheck::Usable);
  }
  // Loading has no limit of eight, so a long name that ListMapNames shows can also be opened.
  EXPECT_TRUE(IsLoadableMapName("verylongname"));
  EXPECT_FALSE(IsLoadableMapName("../x"));
}

}  // namespace
}  // namespace quorvane
