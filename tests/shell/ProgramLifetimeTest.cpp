#include <gtest/gtest.h>

#include <QWidget>

#include "shell/ProgramLifetime.h"

namespace quorvane {
namespace {

TEST(ProgramLifetimeTest, HiddenWindowsAndTooltipsDoNotKeepTheProgram) {
  ASSERT_FALSE(AnyWindowLeft());
  QWidget hiddenGame;
  QWidget tip(nullptr, Qt::ToolTip);
  tip.show();
  EXPECT_FALSE(AnyWindowLeft());
  // The about screen is a tool window kept out of the task bar; it still counts.
  QWidget about(nullptr, Qt::Tool | Qt::FramelessWindowHint);
  about.show();
  EXPECT_TRUE(AnyWindowLeft());
  about.close();
  EXPECT_FALSE(AnyWindowLeft());
}

}  // namespace
}  // namespace quorvane
