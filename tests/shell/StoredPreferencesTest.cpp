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
