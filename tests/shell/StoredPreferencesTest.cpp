#include "shell/StoredPreferences.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace quorvane {
namespace {

TEST(StoredPreferences, ValuesOutliveTheStoreAndMissingOnesReadEmpty) {
  QTemporaryDir dir;
  const QString file = dir.filePath("prefs.ini");
  {
    StoredPreferences prefs(file);
    EXPECT_EQ(prefs.ReadSetting("GameLev"), "");
    prefs.WriteSetting("GameLev", "3");
    prefs.WriteSetting("GamePlan", "120");
  }
  StoredPreferences again(file);
  EXPECT_EQ(again.ReadSetting("GameLev"), "3");
  EXPECT_EQ(again.ReadSetting("GamePlan"), "120");
  EXPECT_EQ(again.ReadSetting("GameOpn"), "");
}

// The store is written once for all the values of a start, however large its file.
TEST(StoredPreferences, WrittenValuesReachTheFileTogetherWithTheSave) {
  QTemporaryDir dir;
  const QString file = dir.filePath("prefs.ini");
  StoredPreferences prefs(file);
  prefs.WriteSetting("GameLev", "2");
  prefs.WriteSetting("GameOpn", "4");
  prefs.WriteSetting("GamePlan", "150");
  EXPECT_EQ(prefs.ReadSetting("GameOpn"), "4");
  EXPECT_FALSE(QFile::exists(file));

  prefs.SaveSettings();

  StoredPreferences other(file);
  EXPECT_EQ(other.ReadSetting("GameLev"), "2");
  EXPECT_EQ(other.ReadSetting("GameOpn"), "4");
  EXPECT_EQ(other.ReadSetting("GamePlan"), "150");
}

TEST(StoredPreferences, AStoreThatCannotBeWrittenReadsEmptyAndWritesNothing) {
  QTemporaryDir dir;
  // A file where the store's folder would have to be: no user, root included, can write there.
  QFile blocker(dir.filePath("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString file = dir.filePath("blocker/prefs.ini");
  StoredPreferences(file).WriteSetting("GameOpn", "3");
  StoredPreferences again(file);
  EXPECT_EQ(again.ReadSetting("GameOpn"), "");
  EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
}  // namespace quorvane
