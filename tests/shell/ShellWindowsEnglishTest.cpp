#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>

#include "rules/SettingsStore.h"
#include "shell/frmNotice.h"
#include "shell/frmSet.h"
#include "support/EnglishTranslation.h"
#include "support/ProgramRegistry.h"

namespace quorvane {
namespace {

QString Name(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString Name(const QWidget& window, const char* control) {
  QWidget* widget = window.findChild<QWidget*>(control);
  return widget != nullptr ? Name(widget) : QStringLiteral("<no %1>").arg(control);
}

// The settings window and the notice with the built English translation, as a screen reader reads
// them: every control by its name, every window by its title (the menu's items have their own test).
TEST(ShellWindowsInEnglish, TheSettingsAndNoticeNameEveryControl) {
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  MemorySettings store;
  store.WriteSetting("GameLev", "3");
  store.WriteSetting("GameOpn", "5");
  store.WriteSetting("GamePlan", "200");
  frmSet settings(testing::ProgramRegistry(), QUORVANE_PROGRAM_DIR, store, {});
  frmNotice notice(nullptr, testing::ProgramRegistry(), QUORVANE_PROGRAM_DIR,
                   {"There is no saved game:", "game.sav was not found"});
  const struct {
    const QWidget& window;
    const char* control;
    const char* name;
  } names[] = {
      {settings, "scrLev", "Difficulty: Hard"},
      {settings, "scrOpn", "Opponents: 5"},
      {settings, "scrPlan", "Planets: 200"},
      {settings, "picPlan", "Planets: 200"},
      {settings, "butGame", "Start a New Game"},
      {settings, "butExit", "Back to the Menu"},
      {notice, "butClose", "Close"},
      {notice, "lblNotice", "There is no saved game:\ngame.sav was not found"},
  };
  for (const auto& n : names) EXPECT_EQ(Name(n.window, n.control), QString::fromUtf8(n.name)) << n.control;
  // The titles the window system shows stay the game's name.
  EXPECT_EQ(settings.windowTitle(), "Quorvane");
  EXPECT_EQ(notice.windowTitle(), "Quorvane");
}

}  // namespace
}  // namespace quorvane
