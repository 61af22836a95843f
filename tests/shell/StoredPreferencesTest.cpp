#include "shell/StoredPreferences.h"

#include <gtest/gtest.h>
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

}  // namespace
}  // namespace quorvane
