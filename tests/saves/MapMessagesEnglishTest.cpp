#include <gtest/gtest.h>

#include "maps/MapNames.h"
#include "maps/MapPackage.h"
#include "support/EnglishTranslation.h"

namespace quorvane {
namespace {

// What the map windows say about a map name or a package, with the built English translation.
TEST(MapMessagesInEnglish, NamesAndPackages) {
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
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

}  // namespace
}  // namespace quorvane
