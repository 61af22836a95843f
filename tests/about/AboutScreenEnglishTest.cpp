#include <gtest/gtest.h>

#include <QAccessible>
#include <QTemporaryDir>

#include "shell/AboutLayout.h"
#include "shell/frmAbout.h"
#include "support/EnglishTranslation.h"

namespace quorvane {
namespace {

// The about screen's own texts with the built English translation (its credits are the shipped
// file's): its title and its way back, as the window system and a screen reader read them.
TEST(AboutScreenInEnglish, TitleAndTheWayBack) {
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  QTemporaryDir folder;
  frmAbout about(folder.path() + "/", [] {});
  EXPECT_EQ(about.windowTitle(), "About Quorvane");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&about)->text(QAccessible::Name), "About Quorvane");
  QWidget* back = about.findChild<QWidget*>(kExitItem.name);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(back)->text(QAccessible::Name), "Back to Menu");
}

}  // namespace
}  // namespace quorvane
