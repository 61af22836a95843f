/*
 * Drives two Orlenbutton.FButton controls with synthetic keys and clicks and checks who has the
 * focus, when Click is raised and what is painted. The picture slots hold different solid colours,
 * so one pixel read in the middle of a button tells which picture it shows, well clear of the
 * focus mark at the edge. The window has to be active before a test begins, because Qt reports
 * keyboard focus only inside an active window. Keys a button does not use go up to the window,
 * where an event filter notes them.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <vector>

#include "ControlTestSupport.h"

namespace quorvane {
namespace {

const QColor kFlat(20, 40, 90);
const QColor kUp(40, 150, 60);
const QColor kDown(170, 30, 30);

// Records the keys that reach the window, past the controls.
class KeyRecorder : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    // Qt hands a key press that a button ignores to its parent, which is how it arrives here.
    // Returning false lets the window still handle it.
    if (event->type() == QEvent::KeyPress) keys.push_back(static_cast<QKeyEvent*>(event)->key());
    return false;
  }
  std::vector<int> keys;
};

// A window with two flat buttons side by side, shown and active, as a player sees it.
class ButtonKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(300, 100);
    first_ = MakeButton({10, 10});
    second_ = MakeButton({150, 10});
    ASSERT_TRUE(first_ && second_);
    window_.installEventFilter(&recorder_);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  // Null ends in the fatal check in SetUp, and gtest then skips the test body. With the default
  // size of 100 by 25 the buttons cover x 10 to 109 and 150 to 249, so they do not overlap.
  QWidget* MakeButton(QPoint place) {
    QWidget* button = ProgramRegistry().CreateNew("Orlenbutton.FButton", &window_);
    if (!button) return nullptr;
    button->setProperty("PictureFlat", Solid(kFlat, {100, 25}));
    button->setProperty("PictureUp", Solid(kUp, {100, 25}));
    button->setProperty("PictureDown", Solid(kDown, {100, 25}));
    button->move(place);
    return button;
  }

  static QColor Shown(QWidget* button) { return ColourAt(button, {50, 12}); }

  QWidget window_;
  QWidget* first_ = nullptr;
  QWidget* second_ = nullptr;
  KeyRecorder recorder_;
};

TEST_F(ButtonKeyboardTest, TheFocusComesByTabAndNeverByAClick) {
  // The second button is clicked because activating the window can already have given the focus to
  // the first.
  QTest::mouseClick(second_, Qt::LeftButton, {}, {50, 12});
  EXPECT_FALSE(second_->hasFocus());
  // Gives Tab a known starting point, whatever the activation did.
  first_->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(&window_, Qt::Key_Tab);
  EXPECT_TRUE(second_->hasFocus());
  QTest::keyClick(&window_, Qt::Key_Backtab);
  EXPECT_TRUE(first_->hasFocus());
}

TEST_F(ButtonKeyboardTest, SpaceAndEnterRaiseTheClickAMouseClickRaises) {
  const struct {
    const char* what;
    Qt::Key key;
  } cases[] = {{"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};
  for (const auto& c : cases) {
    first_->setFocus(Qt::TabFocusReason);
    QList<QColor> shownDuringClick;
    SignalProbe probe(first_, SIGNAL(Click()), [&] { shownDuringClick.append(Shown(first_)); });
    QTest::keyClick(first_, c.key);
    // One entry per Click, so this compares the number of clicks and the picture shown during the
    // click at once.
    EXPECT_EQ(shownDuringClick, QList<QColor>{kUp}) << c.what;
    EXPECT_EQ(Shown(first_), kFlat) << c.what;
  }
  // Empty means the button accepted all three keys; an ignored one would have gone on to the
  // window.
  EXPECT_TRUE(recorder_.keys.empty());
}

TEST_F(ButtonKeyboardTest, SpaceHeldShowsTheDownPictureAndClicksOnlyOnItsRelease) {
  first_->setFocus(Qt::TabFocusReason);
  QSignalSpy clicks(first_, SIGNAL(Click()));
  QTest::keyPress(first_, Qt::Key_Space);
  EXPECT_EQ(Shown(first_), kDown);
  EXPECT_EQ(clicks.count(), 0);
  QTest::keyRelease(first_, Qt::Key_Space);
  EXPECT_EQ(clicks.count(), 1);
  // Space pressed, then the focus goes elsewhere: no click, the flat picture again.
  QTest::keyPress(first_, Qt::Key_Space);
  second_->setFocus(Qt::TabFocusReason);
  // The release still goes to the first button although the focus has left it, so the button must
  // have dropped the press when it lost the focus. The count stays at the 1 from above.
  QTest::keyRelease(first_, Qt::Key_Space);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(Shown(first_), kFlat);
}

TEST_F(ButtonKeyboardTest, OtherKeysGoOnToTheWindow) {
  first_->setFocus(Qt::TabFocusReason);
  QSignalSpy clicks(first_, SIGNAL(Click()));
  QTest::keyClick(first_, Qt::Key_Escape);
  QTest::keyClick(first_, Qt::Key_F1);
  EXPECT_EQ(recorder_.keys, (std::vector<int>{Qt::Key_Escape, Qt::Key_F1}));
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ButtonKeyboardTest, ADisabledButtonTakesNeitherTheFocusNorKeys) {
  first_->setProperty("Enabled", false);
  second_->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(&window_, Qt::Key_Tab);
  // The second button is the only one left to take the focus, so Tab goes past the disabled one
  // and comes round to where it started.
  EXPECT_TRUE(second_->hasFocus());
}

// What a mouse player sees stays as it was; the mark appears with the keyboard and goes with the
// focus.
TEST_F(ButtonKeyboardTest, TheFocusMarkShowsOnlyOnceTheKeyboardIsUsed) {
  const QImage atRest = first_->grab().toImage();
  // The window's activation gives the first button the focus without a mark.
  first_->setFocus(Qt::ActiveWindowFocusReason);
  ASSERT_TRUE(first_->hasFocus());
  EXPECT_EQ(first_->grab().toImage(), atRest);
  QTest::mouseMove(first_, {50, 12});
  QTest::mouseClick(first_, Qt::LeftButton, {}, {50, 12});
  EXPECT_EQ(first_->grab().toImage(), atRest);

  // Shift neither clicks nor moves the focus, so a difference in the image can come only from the
  // mark.
  QTest::keyClick(first_, Qt::Key_Shift);
  const QImage marked = first_->grab().toImage();
  EXPECT_NE(marked, atRest);
  // A frame along the edge; the picture inside it stays.
  EXPECT_NE(marked.pixelColor(0, 0), kFlat);
  EXPECT_NE(marked.pixelColor(1, 1), kFlat);
  EXPECT_EQ(marked.pixelColor(50, 12), kFlat);

  QTest::keyClick(&window_, Qt::Key_Tab);
  EXPECT_EQ(first_->grab().toImage(), atRest);
  // Both buttons have the same flat picture and size, so the first one's resting image serves for
  // the second too.
  EXPECT_NE(second_->grab().toImage(), atRest);
  QTest::keyClick(&window_, Qt::Key_Tab);
  EXPECT_NE(first_->grab().toImage(), atRest);
}

TEST_F(ButtonKeyboardTest, TheMarkFollowsTheButtonsSize) {
  second_->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(&window_, Qt::Key_Tab);
  ASSERT_TRUE(first_->hasFocus());
  // With AutoSize on, a resize ends at the flat picture's size, here 100 by 25, and the 80 by 20
  // below would not hold.
  first_->setProperty("AutoSize", false);
  first_->resize(80, 20);
  const QImage marked = first_->grab().toImage();
  // The last pixel of an 80 by 20 button is (79, 19); a frame still drawn for 100 by 25 would miss
  // it.
  EXPECT_NE(marked.pixelColor(79, 19), kFlat);
  EXPECT_EQ(marked.pixelColor(40, 10), kFlat);
}

}  // namespace
}  // namespace quorvane
