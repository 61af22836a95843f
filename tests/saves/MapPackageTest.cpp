/*
 * Checks packing a map file into a zip package and reading it back, with sound, broken and
 * misleading packages. PackMap returns the package bytes and UnpackMap fills a byte array, so
 * neither needs a map file on disk; the tests place packages in the maps folder themselves. The
 * unpacking tests compare the result code, the output array and often the folder's files, since a
 * refusal must leave both array and folder as they were.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <utility>

#include "SaveFolder.h"
#include "ZipFixtures.h"
#include "maps/MapPackage.h"

namespace quorvane {
namespace {

using testing::ArchiveOf;
using testing::FixtureMember;
using testing::kFolderMode;
using testing::kLinkMode;
using testing::SaveFolder;
using testing::WithStatedSize;

const QByteArray kMap = "\"Begin Save\"\r\n\"Game Set\"\r\n\"Set\",2,1,2,25,15,20,0,0,0,0\r\n";
// Stands for what was there before, both on disk and in the output array, so that any unwanted
// write shows.
const QByteArray kEarlier = "earlier map file\r\n";

// Every file below the folder, with its path relative to it.
QStringList AllFiles(const QString& folder) {
  QStringList files;
  // Hidden and System bring in dot files, pipes and broken links, which a plain listing of files
  // would pass over.
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) files.append(QDir(folder).relativeFilePath(it.next()));
  // The iterator promises no order, while the tests compare the list in order.
  files.sort();
  return files;
}

void Put(const SaveFolder& folder, const QString& name, const QByteArray& bytes) {
  // The length is passed along because archives contain zero bytes, at which a plain C string
  // would end.
  folder.Write(name, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

TEST(PackMap, UnpacksToTheSameMapFileReportingItsProgress) {
  SaveFolder folder;
  // PackMap takes the file name with its extension, UnpackMap below the bare map name.
  const std::optional<QByteArray> package = PackMap(kMap, "duel.qvm");
  ASSERT_TRUE(package.has_value());
  Put(folder, "maps/duel.qvm", *package);

  std::vector<std::pair<int, QString>> reports;
  QByteArray unpacked;
  EXPECT_EQ(UnpackMap(folder.Path(), "duel", unpacked,
                      [&](int n, const QString& text) { reports.emplace_back(n, text); }),
            PackageResult::Done);

  EXPECT_EQ(unpacked, kMap);
  // Has to stop the test, as front() and back() on an empty vector are undefined.
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front(), std::make_pair(0, QString("Загрузка карты: duel.qvm")));
  EXPECT_EQ(reports.back(), std::make_pair(100, QString("Загрузка карты: duel.qvm")));
}

TEST(PackMap, ReportsItsProgressUnderThePackageName) {
  QStringList texts;
  int last = -1;
  ASSERT_TRUE(PackMap(QByteArray(200000, 'x'), "ring.qvm", [&](int n, const QString& text) {
                last = n;
                texts.append(text);
              }).has_value());
  EXPECT_EQ(last, 100);
  // Leaves a single text only if every report carried the same one.
  texts.removeDuplicates();
  EXPECT_THAT(texts, ::testing::ElementsAre("Упаковка карты: ring.qvm"));
}

// The package is a function, so its bytes are built only when its case runs. The unpacked field
// counts only for cases that expect Done.
struct HostileCase {
  const char* what;
  std::function<QByteArray()> package;
  PackageResult expected;
  QByteArray unpacked;  // the map file after a successful unpacking
};

QByteArray Flipped(QByteArray bytes, qsizetype at) {
  // XOR with a non-zero value changes the byte whatever it was: 0x00 becomes 0x55 and 0x55 becomes
  // 0x00. The index has to lie inside the array.
  bytes[at] = static_cast<char>(bytes[at] ^ 0x55);
  return bytes;
}

// 20 MiB of zeros deflate to a small package but exceed the map limit once unpacked.
const QByteArray kZeros(20 * 1024 * 1024, '\0');

std::vector<HostileCase> HostileCases() {
  // Captured by value in the cases below, because they run after this function has returned. The
  // damaged case flips byte 40: a zip local header takes 30 bytes and the name "maps.sav" 8, so
  // without extra fields the data starts at 38 and the third data byte is hit.
  const QByteArray good = ArchiveOf({{"maps.sav", kMap}});
  return {
      {"random bytes", [] { return QByteArray(300, 'Z'); }, PackageResult::Damaged, {}},
      {"empty file", [] { return QByteArray(); }, PackageResult::NoMap, {}},
      {"cut in half", [good] { return good.left(good.size() / 2); }, PackageResult::Damaged, {}},
      {"member data damaged", [good] { return Flipped(good, 40); }, PackageResult::Damaged, {}},
      {"no member", [] { return ArchiveOf({}); }, PackageResult::NoMap, {}},
      {"only a folder",
       [] {
         return ArchiveOf({{"maps/", {}, kFolderMode}});
       },
       PackageResult::NoMap,
       {}},
      {"only a symbolic link",
       [] {
         // A link member holds its target path as content; it is neither followed nor taken for a
         // map.
         return ArchiveOf({{"maps.sav", "/etc/passwd", kLinkMode, ZIP_CM_STORE}});
       },
       PackageResult::NoMap,
       {}},
      {"climbing member name",
       [] {
         // The member's name is not used as a path, as the content goes to memory. Being the only
         // regular member, it is taken as the map whatever its name.
         return ArchiveOf({{"../x", kMap}});
       },
       PackageResult::Done, kMap},
      {"absolute member name",
       [] {
         return ArchiveOf({{"/etc/x", kMap}});
       },
       PackageResult::Done, kMap},
      {"map in a folder, other case, beside a note",
       [] {
         // With several members the one named maps.sav is chosen, ignoring its folder and letter
         // case.
         return ArchiveOf({{"readme.txt", "note"}, {"Maps/MAPS.SAV", kMap}});
       },
       PackageResult::Done, kMap},
      {"link named maps.sav beside the map",
       [] {
         // The link is left out before names are compared, so duel.sav remains as the only
         // candidate.
         return ArchiveOf({{"maps.sav", "/etc/passwd", kLinkMode, ZIP_CM_STORE}, {"duel.sav", kMap}});
       },
       PackageResult::Done, kMap},
      {"two members named maps.sav",
       [] {
         // Both match once folder and case are ignored, and neither is preferred.
         return ArchiveOf({{"a/maps.sav", kMap}, {"b/Maps.sav", kMap}});
       },
       PackageResult::SeveralMaps,
       {}},
      {"two members, none named maps.sav",
       [] {
         return ArchiveOf({{"x", kMap}, {"y", kMap}});
       },
       PackageResult::SeveralMaps,
       {}},
      {"compression bomb",
       [] {
         return ArchiveOf({{"maps.sav", kZeros}});
       },
       PackageResult::TooLarge,
       {}},
      {"bomb stating a small size",
       [] {
         // The header claims 100 bytes while the data inflates to 20 MiB. Expecting TooLarge means
         // the limit has to hold for the bytes actually unpacked, not just for the stated size.
         return WithStatedSize(ArchiveOf({{"maps.sav", kZeros}}), 100);
       },
       PackageResult::TooLarge,
       {}},
      {"stored member above the limit",
       [] {
         // One byte above the limit, stored without compression, checks the boundary itself.
         return ArchiveOf({{"maps.sav", QByteArray(kMapFileLimit + 1, 'x'), 0100644, ZIP_CM_STORE}});
       },
       PackageResult::TooLarge,
       {}},
  };
}

TEST(UnpackMap, HostileOrBrokenPackagesWriteNothingAndGiveAMapOnlyWhenWhole) {
  for (const HostileCase& c : HostileCases()) {
    SCOPED_TRACE(c.what);
    SaveFolder folder;
    Put(folder, "maps/maps.sav", kEarlier);
    Put(folder, "maps/bad.qvm", c.package());
    QByteArray unpacked = kEarlier;

    EXPECT_EQ(UnpackMap(folder.Path(), "bad", unpacked), c.expected);

    // Also shows that no temporary file is left in the folder.
    EXPECT_THAT(AllFiles(folder.Path()), ::testing::ElementsAre("maps/bad.qvm", "maps/maps.sav"));
    EXPECT_EQ(QByteArray::fromStdString(folder.Read("maps/maps.sav")), kEarlier);
    // The output array is replaced only on success; after a failure the caller still holds its
    // earlier map.
    EXPECT_EQ(unpacked, c.expected == PackageResult::Done ? c.unpacked : kEarlier);
  }
}

TEST(UnpackMap, AMissingPackageOrFolderWritesNothing) {
  SaveFolder folder;
  QByteArray unpacked;
  EXPECT_EQ(UnpackMap(folder.Path(), "duel", unpacked), PackageResult::NotFound);
  // rmdir removes only an empty folder, so this also relies on the first call having written
  // nothing.
  QDir(folder.Path()).rmdir("maps");
  EXPECT_EQ(UnpackMap(folder.Path(), "duel", unpacked), PackageResult::NotFound);
  EXPECT_TRUE(unpacked.isEmpty());
  EXPECT_THAT(AllFiles(folder.Path()), ::testing::IsEmpty());
  EXPECT_FALSE(QDir(folder.Path() + "maps").exists());
}

TEST(UnpackMap, APipeOrFolderInPlaceOfThePackageIsNoPackage) {
  SaveFolder folder;
  // Reading a pipe without a writer would hang and /dev/zero has no end, so the type has to be
  // checked before any reading.
  ASSERT_EQ(mkfifo(QFile::encodeName(folder.Path() + "maps/pipe.qvm").constData(), 0600), 0);
  ASSERT_TRUE(QDir(folder.Path()).mkpath("maps/folder.qvm"));
  ASSERT_TRUE(QFile::link("/dev/zero", folder.Path() + "maps/zero.qvm"));
  QByteArray unpacked;
  for (const char* name : {"pipe", "folder", "zero"}) {
    EXPECT_EQ(UnpackMap(folder.Path(), name, unpacked), PackageResult::NotAFile) << name;
    EXPECT_EQ(PackageProblem(PackageResult::NotAFile, name),
              QString("Пакет карты «%1.qvm» не является файлом.").arg(name));
  }
  EXPECT_TRUE(unpacked.isEmpty());
}

// Missing, unreadable and damaged packages are told apart.
TEST(UnpackMap, TheReasonAPackageDoesNotOpenIsNamed) {
  SaveFolder folder;
  Put(folder, "maps/broken.qvm", "no archive");
  Put(folder, "maps/locked.qvm", ArchiveOf({{"maps.sav", kMap}}));
  ASSERT_TRUE(QFile::setPermissions(folder.Path() + "maps/locked.qvm", QFileDevice::WriteOwner));
  // A link is judged by its target: one that leads to no file counts as a missing package.
  ASSERT_TRUE(QFile::link(folder.Path() + "maps/gone.qvm", folder.Path() + "maps/dangling.qvm"));
  QByteArray unpacked;
  EXPECT_EQ(UnpackMap(folder.Path(), "absent", unpacked), PackageResult::NotFound);
  EXPECT_EQ(UnpackMap(folder.Path(), "dangling", unpacked), PackageResult::NotFound);
  EXPECT_EQ(UnpackMap(folder.Path(), "broken", unpacked), PackageResult::Damaged);
  // The wording is checked apart from the unpacking, so it is covered even when the tests run as
  // superuser.
  EXPECT_EQ(PackageProblem(PackageResult::Unreadable, "locked"),
            "Пакет карты «locked.qvm» нельзя прочитать: нет прав.");
  // The superuser reads every file.
  if (geteuid() != 0) {
    EXPECT_EQ(UnpackMap(folder.Path(), "locked", unpacked), PackageResult::Unreadable);
  }
  EXPECT_TRUE(unpacked.isEmpty());
}

TEST(UnpackMap, ANameThatIsNoPlainFileNameIsRefused) {
  SaveFolder folder;
  // A valid package stands where "../game" would lead from the maps folder, so only the check of
  // the name can refuse it.
  Put(folder, "game.qvm", ArchiveOf({{"maps.sav", kMap}}));
  for (const char* name : {"../game", "/tmp/x", "a\\b", "", ".", ".."}) {
    SCOPED_TRACE(name);
    QByteArray unpacked;
    // The name is judged before the disk is consulted; otherwise a name without a file would give
    // NotFound.
    EXPECT_EQ(UnpackMap(folder.Path(), name, unpacked), PackageResult::UnsafeName);
    EXPECT_TRUE(unpacked.isEmpty());
  }
}

TEST(UnpackMap, ALinkPlantedAsTheMapFileLeadsNowhereAsNothingIsWritten) {
  SaveFolder outside;
  Put(outside, "victim", "kept");
  SaveFolder folder;
  ASSERT_TRUE(QFile::link(outside.Path() + "victim", folder.Path() + "maps/maps.sav"));
  Put(folder, "maps/duel.qvm", ArchiveOf({{"maps.sav", kMap}}));

  QByteArray unpacked;
  EXPECT_EQ(UnpackMap(folder.Path(), "duel", unpacked), PackageResult::Done);

  EXPECT_EQ(unpacked, kMap);
  EXPECT_EQ(outside.Read("victim"), "kept");
  // The link itself is still there, so unpacking neither followed nor replaced it.
  EXPECT_TRUE(QFileInfo(folder.Path() + "maps/maps.sav").isSymLink());
}

TEST(PackageProblem, SaysWhatWentWrongInRussian) {
  EXPECT_EQ(PackageProblem(PackageResult::Damaged, "duel"), "Пакет карты «duel.qvm» поврежден.");
  EXPECT_EQ(PackageProblem(PackageResult::Done, "duel"), "");
}

}  // namespace
}  // namespace quorvane
