/*
 * Drives a shown main menu with pointer, click and key events and checks which item is lit and
 * which command runs. The fixture opens a menu before each test; its callback appends to ran_ and
 * then calls onRun_, through which a test can act while the command is still running. Items are
 * found by the names in kMenuItems, so table, object names and commands are checked together.
 */
#include "shell/frmGamesGL.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <vector>

#include "ui/WindowStyle.h"

namespace quorvane {
namespace {

// itemWasLit is read inside the callback, so it tells the item's state at the moment the command
// ran, not after the click had finished.
struct Ran {
  MenuCommand command;
  bool itemWasLit;
};

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }
  // menu_ is null if the menu has already destroyed itself, and deleting null does nothing.
  void TearDown() override { delete menu_; }

  // Also called by tests that need a fresh menu. It overwrites menu_, so the earlier menu has to
  // be gone by then. The command is recorded before onRun_ runs, because onRun_ may close the
  // menu.
  void Open() {
    menu_ = new frmGamesGL(QUORVANE_PROGRAM_DIR, [this](MenuCommand command, frmGamesGL& menu) {
      ran_.push_back({command, Item(menu, command)->Lit()});
      if (onRun_) onRun_(menu);
    });
    menu_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu_));
  }

  static HighlightItem* Item(QWidget& menu, MenuCommand command) {
    for (const MenuItemElement& element : kMenuItems) {
      if (element.command == command) return menu.findChild<HighlightItem*>(element.name);
    }
    return nullptr;
  }
  HighlightItem* Item(const char* name) { return menu_->findChild<HighlightItem*>(name); }
  // Names come in the order of kMenuItems, so comparing with a list of one name also proves that
  // no second item is lit.
  std::vector<std::string> LitItems() {
    std::vector<std::string> lit;
    for (const MenuItemElement& element : kMenuItems) {
      if (Item(element.name)->Lit()) lit.emplace_back(element.name);
    }
    return lit;
  }
  // Moves the pointer to a point of the menu, as the window system delivers it.
  void PointAt(QPoint at) { QTest::mouseMove(menu_->windowHandle(), at); }
  // geometry() counts from the item's parent, so the centre is a window point as long as that
  // parent starts at the window's top left corner.
  void PointAtItem(const char* name) { PointAt(Item(name)->geometry().center()); }

  QPointer<frmGamesGL> menu_;
  std::vector<Ran> ran_;
  std::function<void(frmGamesGL&)> onRun_;
};

using Names = std::vector<std::string>;

TEST_F(MainMenuTest, IsABorderlessWindowCentredOnTheScreenUnderOneFrame) {
  EXPECT_EQ(menu_->size(), QSize(599, 360));
  EXPECT_EQ(menu_->windowTitle(), "Quorvane");
  EXPECT_TRUE(menu_->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(menu_->geometry().center(), menu_->screen()->geometry().center());
  EXPECT_EQ(menu_->findChild<QWidget*>("fraGamesGL")->geometry(), menu_->rect());
}

// The offscreen platform has no system move: the window follows the pointer.
TEST_F(MainMenuTest, DraggingTheFrameMovesTheMenuAndAClickOnItDoesNot) {
  QWidget* frame = menu_->findChild<QWidget*>("fraGamesGL");
  const QPoint before = menu_->pos();
  const QPoint at(20, 20);  // left of the title, clear of every item
  ASSERT_EQ(menu_->childAt(at), frame);
  QTest::mouseClick(frame, Qt::LeftButton, {}, at);
  EXPECT_EQ(menu_->pos(), before);
  QTest::mousePress(frame, Qt::LeftButton, {}, at);
  // Built by hand so that the event carries the left button as held and the global point reached.
  // That point is worked out while the window still stands at `before`, so the pointer has
  // travelled 30 right and 20 down, and the window must travel the same.
  QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(30, 20)),
                   menu_->mapToGlobal(QPointF(at + QPoint(30, 20))), Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(frame, &move);
  QTest::mouseRelease(frame, Qt::LeftButton, {}, at + QPoint(30, 20));
  EXPECT_EQ(menu_->pos(), before + QPoint(30, 20));
  EXPECT_TRUE(ran_.empty());
}

TEST_F(MainMenuTest, TheFrameAndItsLinesHaveTheirColours) {
  const QImage picture = menu_->grab().toImage();
  for (const QLine& line : kMenuLines) {
    EXPECT_EQ(picture.pixelColor(line.center()), kActiveCaptionTextColour) << line.x1() << "," << line.y1();
  }
  EXPECT_EQ(picture.pixelColor(20, 340), kWindowFrameColour);
  EXPECT_EQ(picture.pixelColor(150, 300), kWindowFrameColour);
}

TEST_F(MainMenuTest, OneItemIsLitUnderThePointerAndNoneOverTheFrame) {
  EXPECT_EQ(LitItems(), Names{});
  PointAtItem("imgNewG");
  EXPECT_EQ(LitItems(), Names{"imgNewG"});
  // Straight from one item onto the next, and a jump across two.
  PointAtItem("imgNetG");
  EXPECT_EQ(LitItems(), Names{"imgNetG"});
  PointAtItem("imgExitG");
  EXPECT_EQ(LitItems(), Names{"imgExitG"});
  PointAt({150, 340});
  EXPECT_EQ(LitItems(), Names{});
  // Over a picture counts as over the frame.
  PointAtItem("imgAboutG");
  PointAt({400, 200});
  EXPECT_EQ(LitItems(), Names{});
}

TEST_F(MainMenuTest, AClickTurnsTheItemBackToNormalThenRunsItsCommand) {
  for (const MenuItemElement& element : kMenuItems) {
    PointAtItem(element.name);
    // Without this, an item that had not been lit at all would pass the itemWasLit check below.
    ASSERT_TRUE(Item(element.name)->Lit());
    QTest::mouseClick(Item(element.name), Qt::LeftButton, {}, {100, 15});
    ASSERT_FALSE(ran_.empty());
    EXPECT_EQ(ran_.back().command, element.command) << element.name;
    EXPECT_FALSE(ran_.back().itemWasLit) << element.name;
  }
  // The total rules out a click that ran its command twice, which looking at the last entry alone
  // would miss.
  EXPECT_EQ(ran_.size(), kMenuItems.size());
}

TEST_F(MainMenuTest, AMenuShownAgainAfterACommandHasEveryItemNormal) {
  // As the shell does for the settings window and the about screen: close, later a fresh menu.
  onRun_ = [](frmGamesGL& menu) { menu.close(); };
  PointAtItem("imgNewG");
  QTest::mouseClick(Item("imgNewG"), Qt::LeftButton, {}, {100, 15});
  // The closed menu is destroyed by a deferred delete. No event loop runs here to carry it out, so
  // it is delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(menu_.isNull());
  Open();
  EXPECT_EQ(LitItems(), Names{});
}

}  // namespace
}  // namespace quorvane

namespace quorvane {
namespace {

// The keyboard lights the items as the pointer does and runs the lit one; each item's first letter
// runs it at once.
TEST_F(MainMenuTest, TheKeyboardLightsAndRunsTheItems) {
  struct KeyCase {
    const char* what;
    std::vector<std::pair<int, QString>> keys;  // key, text
    std::vector<std::string> lit;               // before the last key
    MenuCommand ran;
  };
  // Two Ups ending on imgExitG mean that the first lights imgNewG and the second goes round. Three
  // Tabs pass imgNewG and imgNetG and stop on imgLoadG. The letter cases send Qt::Key_unknown, so
  // the text alone picks the item, in small or capital form; their one key is also the last, so
  // nothing is lit before it.
  const KeyCase cases[] = {
      {"the first arrow lights the first item",
       {{Qt::Key_Down, ""}, {Qt::Key_Return, ""}},
       {"imgNewG"},
       MenuCommand::NewGame},
      {"down twice",
       {{Qt::Key_Down, ""}, {Qt::Key_Down, ""}, {Qt::Key_Space, " "}},
       {"imgNetG"},
       MenuCommand::MapGame},
      {"up from the first goes round to the last",
       {{Qt::Key_Up, ""}, {Qt::Key_Up, ""}, {Qt::Key_Return, ""}},
       {"imgExitG"},
       MenuCommand::Exit},
      {"tab",
       {{Qt::Key_Tab, ""}, {Qt::Key_Tab, ""}, {Qt::Key_Tab, ""}, {Qt::Key_Enter, ""}},
       {"imgLoadG"},
       MenuCommand::LoadGame},
      {"the letter of «Об игре»", {{Qt::Key_unknown, "о"}}, {}, MenuCommand::About},
      {"the letter of «Загрузить игру»", {{Qt::Key_unknown, "З"}}, {}, MenuCommand::LoadGame},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new menu for each case, so that no lit item carries over from the one before.
    delete menu_;
    ran_.clear();
    Open();
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      // The last key runs the command, so the lit item is read just before that key is sent.
      if (i + 1 == c.keys.size()) {
        EXPECT_EQ(LitItems(), c.lit);
      }
      QKeyEvent press(QEvent::KeyPress, c.keys[i].first, Qt::NoModifier, c.keys[i].second);
      QApplication::sendEvent(menu_, &press);
    }
    // Exactly one entry also shows that the arrows and tabs before the last key ran nothing.
    ASSERT_EQ(ran_.size(), 1u);
    EXPECT_EQ(ran_[0].command, c.ran);
  }
}

}  // namespace
}  // namespace quorvane
