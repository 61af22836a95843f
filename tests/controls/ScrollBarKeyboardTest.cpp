/*
 * Checks how a scroll bar answers the keyboard, the wheel and the focus. The fixture builds one
 * through the program's registry, sets its range and steps and gives it the focus. The tests then
 * send key or wheel events and read back the value, the number of Change and Scroll signals, the
 * thumb's place or the grabbed picture.
 */
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <vector>

#include "ControlTestSupport.h"

namespace quorvane {
namespace {

// A bar from 0 to 100 at 50, small step 3 and large step 10, on a shown, active window.
class ScrollBarKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(400, 100);
    bar_ = ProgramRegistry().CreateNew("Orlenscroll.gsbScrollBar", &window_);
    ASSERT_NE(bar_, nullptr);
    bar_->setGeometry(10, 10, 200, 21);
    bar_->setProperty("Max", 100);
    bar_->setProperty("SmallChange", 3);
    bar_->setProperty("LargeChange", 10);
    // Given after Max, so that 50 already lies inside the range when it arrives.
    bar_->setProperty("value", 50);
    window_.show();
    window_.activateWindow();
    // Qt gives a widget the keyboard focus only while its window is active, so the wait must come
    // before setFocus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    bar_->setFocus(Qt::TabFocusReason);
  }

  int Value() { return bar_->property("value").toInt(); }

  // A turn of the wheel over the track, as the window system delivers it to the box under the
  // pointer (only the window system's wheel events travel on to the parents).
  void Wheel(QPoint angle, bool inverted = false) {
    QWidget* track = bar_->findChild<QWidget*>("picBG");
    const QPointF at(100, 10);
    QWheelEvent wheel(at, track->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, inverted);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // sendEvent would clear the spontaneous flag again, so the event is handed to notify directly.
    QApplication::instance()->notify(track, &wheel);
  }

  QWidget window_;
  QWidget* bar_ = nullptr;
};

TEST_F(ScrollBarKeyboardTest, KeysStepAsTheArrowsAndTheTrackDoWithOneChangeEach) {
  const struct {
    const char* what;
    Qt::Key key;
    int start;
    int expected;
  } cases[] = {
      {"Left", Qt::Key_Left, 50, 47},          {"Down", Qt::Key_Down, 50, 47},
      {"Right", Qt::Key_Right, 50, 53},        {"Up", Qt::Key_Up, 50, 53},
      {"Page Down", Qt::Key_PageDown, 50, 40}, {"Page Up", Qt::Key_PageUp, 50, 60},
      {"Home", Qt::Key_Home, 50, 0},           {"End", Qt::Key_End, 50, 100},
      {"Left at Min", Qt::Key_Left, 0, 0},     {"Page Up near Max", Qt::Key_PageUp, 95, 100},
      {"Home at Min", Qt::Key_Home, 0, 0},
  };
  for (const auto& c : cases) {
    bar_->setProperty("value", c.start);
    // The spies are made after the start value is set, so that this change is not counted.
    QSignalSpy changes(bar_, SIGNAL(Change()));
    QSignalSpy scrolls(bar_, SIGNAL(Scroll()));
    QTest::keyClick(bar_, c.key);
    EXPECT_EQ(Value(), c.expected) << c.what;
    // One Change is due even where the value stays: Left at Min goes from 0 to 0 and still raises
    // it. Page Up from 95 would reach 105 and stops at 100.
    EXPECT_EQ(changes.count(), 1) << c.what;
    EXPECT_EQ(scrolls.count(), 0) << c.what;
  }
}

TEST_F(ScrollBarKeyboardTest, AKeyMovesTheThumbAsAClickDoes) {
  QWidget* thumb = bar_->findChild<QWidget*>("picTHUMB");
  QTest::keyClick(bar_, Qt::Key_End);
  // On a bar 200 wide the thumb runs from x 16 at Min to x 163 (200 - 16 - 21) at Max.
  EXPECT_EQ(thumb->x(), 200 - 16 - 21);
  QTest::keyClick(bar_, Qt::Key_Home);
  EXPECT_EQ(thumb->x(), 16);
}

TEST_F(ScrollBarKeyboardTest, OtherKeysGoOnToTheWindow) {
  struct Recorder : QObject {
    // Qt offers a key press that the bar ignores to its parent, which is how it gets to this
    // filter on the window. Returning false lets the event go on.
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::KeyPress) keys.push_back(static_cast<QKeyEvent*>(event)->key());
      return false;
    }
    std::vector<int> keys;
  } recorder;
  window_.installEventFilter(&recorder);
  QSignalSpy changes(bar_, SIGNAL(Change()));
  QTest::keyClick(bar_, Qt::Key_Return);
  QTest::keyClick(bar_, Qt::Key_Escape);
  EXPECT_EQ(recorder.keys, (std::vector<int>{Qt::Key_Return, Qt::Key_Escape}));
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(Value(), 50);
}

TEST_F(ScrollBarKeyboardTest, EachNotchOfTheWheelStepsAsAnArrowClick) {
  // An angle of 120 is one notch and one small step: 240 gives 50 + 2 * 3 = 56 with two Changes,
  // and 60 gives none. Left counts as down, and inversion turns up into down.
  const struct {
    const char* what;
    QPoint angle;
    bool inverted;
    int expected;
    int changes;
  } cases[] = {
      {"one notch up", {0, 120}, false, 53, 1},
      {"one notch down", {0, -120}, false, 47, 1},
      {"two notches up at once", {0, 240}, false, 56, 2},
      {"half a notch", {0, 60}, false, 50, 0},
      {"a horizontal notch to the left", {120, 0}, false, 47, 1},
      {"an inverted notch up", {0, 120}, true, 47, 1},
  };
  for (const auto& c : cases) {
    bar_->setProperty("value", 50);
    QSignalSpy changes(bar_, SIGNAL(Change()));
    Wheel(c.angle, c.inverted);
    EXPECT_EQ(Value(), c.expected) << c.what;
    EXPECT_EQ(changes.count(), c.changes) << c.what;
    // Turned back, so that no partial turn is left for the next case.
    Wheel(-c.angle, c.inverted);
  }
}

TEST_F(ScrollBarKeyboardTest, AFineWheelStepsOnceItsTurnsMakeANotch) {
  QSignalSpy changes(bar_, SIGNAL(Change()));
  // Four turns of 30 make 120, one notch, so 50 becomes 53. The bar has to keep the partial turn
  // between events, or none of the four would move it.
  for (int turn = 0; turn < 4; ++turn) Wheel({0, 30});
  EXPECT_EQ(Value(), 53);
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(ScrollBarKeyboardTest, ADisabledBarTakesNoWheel) {
  bar_->setProperty("Enabled", false);
  Wheel({0, 120});
  EXPECT_EQ(Value(), 50);
}

TEST_F(ScrollBarKeyboardTest, TheFocusMarkShowsOnlyOnceTheKeyboardIsUsed) {
  // SetUp gave the focus by Tab, which shows the mark, so the picture at rest needs the focus
  // taken away first.
  bar_->clearFocus();
  const QImage atRest = bar_->grab().toImage();
  bar_->setFocus(Qt::ActiveWindowFocusReason);
  EXPECT_EQ(bar_->grab().toImage(), atRest);
  // A bare Shift press already counts as use of the keyboard.
  QTest::keyClick(bar_, Qt::Key_Shift);
  const QImage marked = bar_->grab().toImage();
  // The points are the first and last pixels of the 200 by 21 bar and one near its middle: the
  // mark changes the corners and leaves the middle alone.
  EXPECT_NE(marked.pixelColor(0, 0), atRest.pixelColor(0, 0));
  EXPECT_NE(marked.pixelColor(199, 20), atRest.pixelColor(199, 20));
  EXPECT_EQ(marked.pixelColor(100, 10), atRest.pixelColor(100, 10));
  bar_->clearFocus();
  EXPECT_EQ(bar_->grab().toImage(), atRest);
  bar_->setFocus(Qt::TabFocusReason);
  EXPECT_NE(bar_->grab().toImage(), atRest);
}

}  // namespace
}  // namespace quorvane
