/*
 * Checks what a screen reader and the Tab key get from the editor window. The fixture opens the
 * window on a fresh map with a map dialog that declines, and its helpers find a child by object
 * name and ask Qt's accessibility layer about it. Roles and names are then compared with the
 * layout tables and with the labels on screen.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

#include "editor/EditorBoardWindow.h"
#include "editor/EditorLayout.h"
#include "support/ProgramRegistry.h"

namespace quorvane::editor {
namespace {

const QString kFolder = QStringLiteral(QUORVANE_PROGRAM_DIR);

class EditorAccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<EditorBoardWindow>(
        map_, testing::ProgramRegistry(), kFolder,
        [](QWidget*, FileDialogMode, const QString&, MapDialogContext&) { return false; });
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  QAccessibleInterface* Accessible(const char* name) {
    QWidget* widget = window_->findChild<QWidget*>(name);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  }
  // The named child must exist, since Accessible answers null for an unknown name.
  QString Name(const char* name) { return Accessible(name)->text(QAccessible::Name); }
  QString Label(const char* name) { return window_->findChild<QLabel*>(name)->text(); }

  // Declared before the window that edits it, so that it is destroyed after it.
  GameState map_;
  std::unique_ptr<EditorBoardWindow> window_;
};

TEST_F(EditorAccessibilityTest, TheButtonsAreNamedByTheirTooltips) {
  for (const ButtonElement* button :
       {&Layout().butMin, &Layout().butExt, &Layout().butSave, &Layout().butLoad, &Layout().butNew}) {
    ASSERT_NE(Accessible(button->name), nullptr) << button->name;
    EXPECT_EQ(Accessible(button->name)->role(), QAccessible::Button) << button->name;
    EXPECT_EQ(Name(button->name), QString::fromUtf8(button->toolTip)) << button->name;
  }
}

// The labels above the bars say what each bar holds and its value, as they change.
TEST_F(EditorAccessibilityTest, TheBarsAndTheNameBoxAreNamedByTheirLabels) {
  // The two lists run in step: label i belongs to bar i.
  for (std::size_t i = 0; i < Layout().propertyBars.size(); ++i) {
    const char* bar = Layout().propertyBars[i].name;
    EXPECT_EQ(Accessible(bar)->role(), QAccessible::Slider) << bar;
    EXPECT_EQ(Name(bar), Label(Layout().propertyLabels[i].name)) << bar;
    EXPECT_FALSE(Name(bar).isEmpty()) << bar;
  }
  EXPECT_EQ(Name("scrLev"), Label("lblLevel"));
  EXPECT_EQ(Name(Layout().nameBox.name), QString::fromUtf8(Layout().nameLabel.caption));

  // A change made after the first comparison shows that the name is no copy from the window's
  // start: the label takes the 42 and the name must follow it.
  window_->findChild<QWidget*>("scrPlSp")->setProperty("value", 42);
  EXPECT_EQ(Name("scrPlSp"), Label("lblPlSp"));
  EXPECT_TRUE(Name("scrPlSp").contains("42")) << Name("scrPlSp").toStdString();
}

TEST_F(EditorAccessibilityTest, ThePanelsReadWhatTheyShow) {
  EXPECT_EQ(Accessible("picGameSP")->role(), QAccessible::StaticText);
  EXPECT_FALSE(Name("picGameSP").isEmpty());
  EXPECT_EQ(Name("picGameCR"), "QVEdit — редактор карт игры Quorvane");
}

TEST_F(EditorAccessibilityTest, TabFollowsTheReadingOrder) {
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  window_->findChild<QWidget*>("butMin")->setFocus(Qt::TabFocusReason);
  QStringList visited;
  // Each step notes the focused widget before Tab moves on, and the key goes to whichever widget
  // has the focus by then. Seven stops and an eighth step back on butMin show that the order
  // closes into a ring.
  for (int step = 0; step < 8; ++step) {
    visited.append(QApplication::focusWidget()->objectName());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  // The planet's bars and name box are hidden until a planet is chosen.
  EXPECT_EQ(visited, QStringList({"butMin", "butExt", "butSave", "butLoad", "butNew", "picGameB", "scrLev",
                                  "butMin"}));
}

}  // namespace
}  // namespace quorvane::editor
