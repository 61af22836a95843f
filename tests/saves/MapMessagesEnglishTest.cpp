/*
 * Checks the English wording of map name, package and summary line messages. An EnglishTranslation
 * object switches the language from the moment it is created, so each test creates it before
 * asking for the texts it expects in English. The summary test uses that order to check the same
 * lines in Russian first.
 */
#include <gtest/gtest.h>

#include "maps/MapDescription.h"
#include "maps/MapNames.h"
#include "maps/MapPackage.h"
#include "support/EnglishTranslation.h"

namespace quorvane {
namespace {

// What the map windows say about a map name or a package, with the built English translation.
TEST(MapMessagesInEnglish, NamesAndPackages) {
  const testing::EnglishTranslation english;
  // Stops here if the translation is not loaded; otherwise every non-empty row would fail with
  // Russian text and hide the cause.
  ASSERT_TRUE(english.Loaded());
  // The messages are built while this array is initialised, so the translation has to be in place
  // by now. UnsafeName gives the same sentence as NotAFileName and leaves the package name out.
  const std::pair<QString, std::string> messages[] = {
      {MapNameProblem(MapNameCheck::Usable), ""},
      {MapNameProblem(MapNameCheck::Empty), "Enter a name for the map."},
      {MapNameProblem(MapNameCheck::TooLong), "The map name is longer than 8 characters."},
      {MapNameProblem(MapNameCheck::NotAFileName), "A map name cannot contain a dot, “/” or “\\”."},
      {PackageProblem(PackageResult::Done, "Orbit"), ""},
      {PackageProblem(PackageResult::UnsafeName, "a.b"), "A map name cannot contain a dot, “/” or “\\”."},
      {PackageProblem(PackageResult::NotFound, "Orbit"), "There is no map package “Orbit.qvm”."},
      {PackageProblem(PackageResult::Unreadable, "Orbit"),
       "Map package “Orbit.qvm” cannot be read: permission denied."},
      {PackageProblem(PackageResult::NotAFile, "Orbit"), "Map package “Orbit.qvm” is not a file."},
      {PackageProblem(PackageResult::Damaged, "Orbit"), "Map package “Orbit.qvm” is damaged."},
      {PackageProblem(PackageResult::NoMap, "Orbit"), "Package “Orbit.qvm” holds no map."},
      {PackageProblem(PackageResult::SeveralMaps, "Orbit"), "Package “Orbit.qvm” holds more than one map."},
      {PackageProblem(PackageResult::TooLarge, "Orbit"), "The map in package “Orbit.qvm” is too large."},
      {PackageProblem(PackageResult::NotWritten, "Orbit"),
       "The map could not be written to the maps folder."},
  };
  for (const auto& [message, expected] : messages) EXPECT_EQ(message.toStdString(), expected);
}

// The summary line the editor stores in Russian reads in the shown language; other lines stay.
TEST(MapMessagesInEnglish, TheStoredSummaryLine) {
  // The difficulty part may be absent, and a quote at either end is dropped in English. An unknown
  // difficulty leaves the whole line as stored, rather than half translated: "странный" keeps its
  // row in Russian although both numbers would fit.
  const std::pair<QString, QString> lines[] = {
      {"\"Оппонентов: 3, уровень: нормальный, планет: 27.", "Opponents: 3, difficulty: normal, planets: 27."},
      {"Оппонентов: 0, уровень: легкий, планет: 1.\"", "Opponents: 0, difficulty: easy, planets: 1."},
      {"Оппонентов: 5, уровень: сложный, планет: 200.", "Opponents: 5, difficulty: hard, planets: 200."},
      {"Оппонентов: 1, планет: 9.", "Opponents: 1, planets: 9."},
      {"Оппонентов: 1, уровень: странный, планет: 9.", "Оппонентов: 1, уровень: странный, планет: 9."},
      {"Два мира на краях поля.", "Два мира на краях поля."},
  };
  // In Russian the words stay, and the quotes go later, with every other line's.
  for (const auto& [stored, shown] : lines)
    EXPECT_EQ(ShownSummaryLine(stored).remove('"'), QString(stored).remove('"')) << stored.toStdString();
  // Created only after the Russian round; any earlier and that round would already get English
  // lines.
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  for (const auto& [stored, shown] : lines)
    EXPECT_EQ(ShownSummaryLine(stored), shown) << stored.toStdString();
}

}  // namespace
}  // namespace quorvane
