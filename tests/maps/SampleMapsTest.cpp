/*
 * Compares the sample maps in three forms: the definitions in the source tree, the packages in the
 * program folder and the description files beside them. The kSampleMaps table drives each test and
 * gives the expected names and opponent counts. The definitions serve as the reference, so a
 * package or description that no longer matches its definition fails here. The description checks
 * also depend on whether an EnglishTranslation is alive at that moment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include <QDir>
#include <map>

#include "MapDefinition.h"
#include "files/ProgramFolder.h"
#include "maps/MapDescription.h"
#include "maps/MapNames.h"
#include "maps/MapPackage.h"
#include "mapui/MapDescriptionBox.h"
#include "saves/SaveFile.h"
#include "saves/SaveFolder.h"
#include "saves/Windows1251.h"
#include "support/EnglishTranslation.h"
#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using testing::SaveFolder;
using testing::TestGame;

struct SampleMap {
  const char* file;
  const char* name;
  int opponents;
};

const SampleMap kSampleMaps[] = {
    {"duel.map", "Дуэль", 1},
    {"ring.map", "Кольцо", 2},
    {"centre.map", "Центр", 3},
    {"five.map", "Пятеро", 5},
};

// Every side in play starts from one home planet, and all homes are alike.
TEST(SampleMaps, GiveEverySideInPlayTheSameStart) {
  for (const SampleMap& sample : kSampleMaps) {
    SCOPED_TRACE(sample.file);
    QString error;
    const auto definition =
        maps::ReadMapDefinition(QString(QUORVANE_SOURCE_DIR "/assets/maps/") + sample.file, error);
    ASSERT_TRUE(definition.has_value()) << error.toStdString();
    EXPECT_EQ(definition->name, sample.name);
    const GameState& map = *definition->map;
    EXPECT_EQ(map.ActiveSides, sample.opponents + 1);
    // Garrisons of the owned planets, grouped by owner code; independents are left out.
    std::map<int, std::vector<std::int16_t>> homes;
    for (const Planet& planet : map.Planets)
      if (planet.Present && planet.Owner != OwnerCode(Side::Independents))
        homes[planet.Owner].push_back(planet.Ships);
    ASSERT_EQ(static_cast<int>(homes.size()), sample.opponents + 1);
    // ElementsAre with a single value demands exactly one planet for each owner, with the same
    // ships as the first owner's. A second home fails even if its garrison matches.
    for (const auto& [owner, ships] : homes)
      EXPECT_THAT(ships, ::testing::ElementsAre(homes.begin()->second[0]));
  }
}

// The packages in the program folder are real ones: they unpack into a game of their map.
TEST(SampleMaps, ArePackagesTheGamePlays) {
  const QString shipped = ProgramFolders(QUORVANE_PROGRAM_DIR).samples;
  // The match is exact apart from order, so an extra package in the folder fails as well as a
  // missing one. A new sample needs an entry here and in kSampleMaps.
  EXPECT_THAT(ListMapNames(MapsFolder(shipped)),
              ::testing::UnorderedElementsAre("Дуэль", "Кольцо", "Центр", "Пятеро"));
  for (const SampleMap& sample : kSampleMaps) {
    SCOPED_TRACE(sample.file);
    QString error;
    const auto definition =
        maps::ReadMapDefinition(QString(QUORVANE_SOURCE_DIR "/assets/maps/") + sample.file, error);
    ASSERT_TRUE(definition.has_value());
    // A new folder for each sample; the package is unpacked from a copy there, not from the
    // program folder.
    SaveFolder folder;
    ASSERT_TRUE(QFile::copy(PackageFile(shipped, sample.name), PackageFile(folder.Path(), sample.name)));

    QByteArray mapFile;
    ASSERT_EQ(UnpackMap(folder.Path(), sample.name, mapFile), PackageResult::Done);
    TestGame game;
    // The unpacked bytes go through the same reader as a saved game, and the checks below look at
    // the state it filled.
    ASSERT_EQ(ReadSaveFile(game.game, mapFile), FileResult::Done);

    EXPECT_EQ(game.state->PlanetCount, definition->map->PlanetCount);
    EXPECT_EQ(game.state->ActiveSides, sample.opponents + 1);
    for (int column = 0; column < kColumns; ++column) {
      for (int row = 0; row < kRows; ++row) {
        // Empty cells too keep their corners: route marks are drawn there.
        const Planet& planet = game.state->Planets[CellAt(column, row)];
        ASSERT_EQ(planet.Name, definition->map->Planets[CellAt(column, row)].Name) << column << "," << row;
        ASSERT_EQ(planet.X, CornerX(column)) << column << "," << row;
        ASSERT_EQ(planet.Y, CornerY(row)) << column << "," << row;
      }
    }
    // No English translation is alive in this test, so the summary is expected in Russian. The
    // definition holds CR LF line ends while the shown text has plain LF, hence the replacement
    // before comparing.
    const QString shown = ShownDescription(ReadDescriptionLines(DescriptionFile(shipped, sample.name)));
    EXPECT_TRUE(shown.startsWith(QString("Оппонентов: %1, ").arg(sample.opponents))) << shown.toStdString();
    EXPECT_EQ(shown, QString(definition->description).replace("\r\n", "\n"));
  }
}

// Each sample ships an English description beside its Russian one, as the description file writes
// it, within what the description box takes; the English program shows it, the Russian its own.
TEST(SampleMaps, HaveEnglishDescriptionsTheEnglishProgramShows) {
  const QString shipped = ProgramFolders(QUORVANE_PROGRAM_DIR).samples;
  for (const SampleMap& sample : kSampleMaps) {
    SCOPED_TRACE(sample.file);
    QString error;
    // The packer reads the definitions with the English translation in, for the summary's words.
    std::optional<testing::EnglishTranslation> packing(std::in_place);
    const auto definition =
        maps::ReadMapDefinition(QString(QUORVANE_SOURCE_DIR "/assets/maps/") + sample.file, error);
    // Ends the translation before the Russian description is checked below; left in place, it
    // would make DescriptionLinesOf give the English text there.
    packing.reset();
    ASSERT_TRUE(definition.has_value());
    // Works on a copy, because QString::replace changes the string in place and the definition is
    // const.
    const QString english = QString(definition->englishDescription).replace("\r\n", "\n");
    EXPECT_TRUE(english.startsWith(QString("Opponents: %1, ").arg(sample.opponents)))
        << english.toStdString();
    EXPECT_LE(english.size(), MapDescriptionBox::kTypedLimit);
    // Text that comes back unchanged has no character that Windows-1251 would lose.
    EXPECT_EQ(KeptInWindows1251(english), english);
    // Equal counts of line breaks keep the two languages at the same number of lines.
    EXPECT_EQ(english.count('\n'), QString(definition->description).count('\n'));

    const QString file = TranslatedDescriptionFile(shipped, sample.name, "en");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << file.toStdString();
    // Compares raw bytes, so the encoding and line ends of the shipped file count as well as its
    // words.
    EXPECT_EQ(written.readAll(), DescriptionFileBytes(english));
    const QString russian = ShownDescription(DescriptionLinesOf(shipped, sample.name));
    EXPECT_EQ(russian, QString(definition->description).replace("\r\n", "\n"));
    const testing::EnglishTranslation translation;
    ASSERT_TRUE(translation.Loaded());
    // The same call as for the Russian text, now with the translation alive, must give the English
    // one. The translation goes at the end of each pass, so the next sample starts without it.
    EXPECT_EQ(ShownDescription(DescriptionLinesOf(shipped, sample.name)), english);
  }
}

}  // namespace
}  // namespace quorvane
