/*
 * Drives the menu and the settings window through Qt's accessibility interfaces and checks the
 * roles, names, values and press actions a screen reader would meet. Accessible turns a child's
 * object name into its interface; the tests then compare its name with the Russian caption or act
 * through it and look at the result. The settings tests share a fixture that fills a store in
 * memory, opens the window on it and records the choice given to the start command. Events are
 * processed after each press, before its result is checked.
 */
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <optional>
#include <vector>

#include "rules/SettingsStore.h"
#include "shell/MainMenuLayout.h"
#include "shell/frmGamesGL.h"
#include "shell/frmSet.h"
#include "support/ProgramRegistry.h"

namespace quorvane {
namespace {

// Gives null when the window has no child of that name.
QAccessibleInterface* Accessible(QWidget* window, const char* name) {
  QWidget* widget = window->findChild<QWidget*>(name);
  return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

TEST(MainMenuAccessibility, TheFiveItemsArePushButtonsNamedByTheirCaptions) {
  frmGamesGL menu(QUORVANE_PROGRAM_DIR, {});
  const struct {
    const char* item;
    const char* name;
  } items[] = {{"imgNewG", "Новая игра"},
               {"imgNetG", "Игра на карте"},
               {"imgLoadG", "Загрузить игру"},
               {"imgAboutG", "Об игре"},
               {"imgExitG", "Выход"}};
  for (const auto& item : items) {
    QAccessibleInterface* button = Accessible(&menu, item.item);
    ASSERT_NE(button, nullptr) << item.item;
    EXPECT_EQ(button->role(), QAccessible::Button) << item.item;
    EXPECT_EQ(button->text(QAccessible::Name), QString::fromUtf8(item.name)) << item.item;
    EXPECT_EQ(button->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
  }
}

TEST(MainMenuAccessibility, TheMenuAndTheSettingsWindowAreFramesNamedByTheirTitles) {
  frmGamesGL menu(QUORVANE_PROGRAM_DIR, {});
  MemorySettings store;
  frmSet settings(testing::ProgramRegistry(), QUORVANE_PROGRAM_DIR, store, {});
  for (QWidget* window : {static_cast<QWidget*>(&menu), static_cast<QWidget*>(&settings)}) {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), "Quorvane");
  }
}

TEST(MainMenuAccessibility, PressRunsTheItemsCommandAsAClickDoes) {
  std::vector<MenuCommand> ran;
  auto* menu =
      new frmGamesGL(QUORVANE_PROGRAM_DIR, [&](MenuCommand command, frmGamesGL&) { ran.push_back(command); });
  // Becomes null by itself if the running command destroys the menu, so the delete at the end then
  // does nothing.
  const QPointer<frmGamesGL> alive(menu);
  menu->show();
  Accessible(menu, "imgLoadG")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // From the event loop: the command may close the menu while the caller still waits.
  EXPECT_TRUE(ran.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(ran, std::vector<MenuCommand>{MenuCommand::LoadGame});
  delete alive;
}

class SettingsAccessibilityTest : public ::testing::Test {
 protected:
  // The settings go into the store before the window is made, and the tests expect it to open with
  // them: level 2 reads as "Нормальный", with 3 opponents and 40 planets.
  void SetUp() override {
    store_.WriteSetting("GameLev", "2");
    store_.WriteSetting("GameOpn", "3");
    store_.WriteSetting("GamePlan", "40");
    frmSet::Commands commands;
    commands.start = [this](const NewGameChoice& choice) { started_ = choice; };
    window_ = new frmSet(testing::ProgramRegistry(), QUORVANE_PROGRAM_DIR, store_, commands);
    window_->show();
  }
  // Deleted here, ahead of the fixture's members: the window was given store_, and its start
  // command writes to started_.
  void TearDown() override { delete window_; }

  QString Name(const char* control) { return Accessible(window_, control)->text(QAccessible::Name); }

  MemorySettings store_;
  QPointer<frmSet> window_;
  std::optional<NewGameChoice> started_;
};

TEST_F(SettingsAccessibilityTest, TheBarsAreSlidersNamedByTheirCaptionsAsTheyChange) {
  EXPECT_EQ(Accessible(window_, "scrLev")->role(), QAccessible::Slider);
  EXPECT_EQ(Name("scrLev"), "Уровень сложности: Нормальный");
  EXPECT_EQ(Name("scrOpn"), "Оппоненты: 3");
  EXPECT_EQ(Name("scrPlan"), "Количество планет: 40");
  EXPECT_EQ(Accessible(window_, "scrPlan")->valueInterface()->currentValue().toInt(), 40);
  // End takes the bar to its last level, from "Нормальный" to "Тяжелый", and the name has to
  // follow.
  QTest::keyClick(window_->findChild<QWidget*>("scrLev"), Qt::Key_End);
  EXPECT_EQ(Name("scrLev"), "Уровень сложности: Тяжелый");
  Accessible(window_, "scrOpn")->valueInterface()->setCurrentValue(1);
  EXPECT_EQ(Name("scrOpn"), "Оппоненты: 1");
  EXPECT_EQ(Name("picOpn"), "Оппоненты: 1");
}

TEST_F(SettingsAccessibilityTest, TheButtonsAreNamedByTheirTooltipsAndPressStartsTheGame) {
  EXPECT_EQ(Name("butGame"), "Начать новую игру");
  EXPECT_EQ(Name("butExit"), "Выход из игры");
  Accessible(window_, "butGame")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  // Stops here if the command never ran, because reading an empty optional is undefined. The 40
  // planets below are the GamePlan value from SetUp.
  ASSERT_TRUE(started_.has_value());
  EXPECT_EQ(started_->planets, 40);
}

TEST_F(SettingsAccessibilityTest, TabGoesDownTheBarsThenAcrossTheButtons) {
  // The keys are sent to the application's focus widget, which is null until one of its windows is
  // active.
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  // The first Tab shows where the focus is; each next one moves it.
  QStringList visited;
  // Six steps for five controls: the last one shows that Tab wraps from butExit back to scrLev.
  for (int step = 0; step < 6; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.append(QApplication::focusWidget()->objectName());
  }
  EXPECT_EQ(visited, QStringList({"scrLev", "scrOpn", "scrPlan", "butGame", "butExit", "scrLev"}));
}

}  // namespace
}  // namespace quorvane
