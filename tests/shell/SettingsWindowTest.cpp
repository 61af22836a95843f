/*
 * Opens the settings window on a settings store and checks what the bars take from it, how the
 * captions are drawn and what leaving the window reports. Open wires the window's two commands to
 * an Opened record, which then holds the choice handed over and the number of exits. Captions are
 * compared as pictures with the same text drawn directly by DrawnCaption. The window destroys
 * itself by a deferred delete after closing, so tests deliver that event by hand before they
 * expect its pointer to be null.
 */
#include "shell/frmSet.h"

#include <gtest/gtest.h>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <map>
#include <optional>

#include "shell/SettingsCaptions.h"
#include "shell/SettingsLayout.h"
#include "support/ProgramRegistry.h"
#include "support/RecordingSettings.h"

namespace quorvane {
namespace {

// The window's callbacks write here through a plain pointer, so the record must stay at one
// address and outlive the window. `window` does not own the window; it turns null when the window
// is destroyed.
struct Opened {
  QPointer<frmSet> window;
  std::optional<NewGameChoice> started;
  int exits = 0;
};

// The callbacks capture the address of the record and not the unique_ptr: returning the unique_ptr
// moves ownership but leaves the record where it is.
std::unique_ptr<Opened> Open(SettingsStore& store) {
  auto opened = std::make_unique<Opened>();
  Opened* raw = opened.get();
  frmSet::Commands commands;
  commands.start = [raw](const NewGameChoice& choice) { raw->started = choice; };
  commands.exit = [raw] { ++raw->exits; };
  opened->window = new frmSet(testing::ProgramRegistry(), QUORVANE_PROGRAM_DIR, store, commands);
  opened->window->show();
  return opened;
}

QWidget* Child(QWidget* window, const char* name) {
  return window->findChild<QWidget*>(name);
}
// Read as a Qt property, so the test needs no knowledge of the bar's class.
int BarValue(QWidget* window, const char* bar) {
  return Child(window, bar)->property("value").toInt();
}

// The leftmost column of the caption box that holds text colour, or -1.
int FirstTextColumn(QWidget* window, const char* box) {
  // The cast is unchecked: `box` must name a PicturePanel that exists in the window.
  const QImage picture = static_cast<PicturePanel*>(Child(window, box))->Picture();
  for (int x = 0; x < picture.width(); ++x) {
    for (int y = 0; y < picture.height(); ++y) {
      const QColor c = picture.pixelColor(x, y);
      // Columns are scanned from the left, so the first hit is the leftmost one.
      if (c.red() > 200 && c.green() > 200) return x;
    }
  }
  return -1;
}

// A caption box as it looks with text drawn the settings window's way.
QImage DrawnCaption(const QString& text) {
  // Comparing two QImages compares their sizes too, so these must be the measurements of the
  // window's own caption boxes.
  PicturePanel box(nullptr, QRect(0, 0, 201, 17));
  box.Clear();
  box.DrawText(CaptionPosition(text), kDetailColour, text);
  return box.Picture();
}

class SettingsWindowTest : public ::testing::Test {
 protected:
  // A window that closed itself is already null here. One still open is deleted while opened_,
  // which its callbacks point into, is still alive.
  void TearDown() override {
    if (opened_ && opened_->window) delete opened_->window;
  }
  MemorySettings store_;
  std::unique_ptr<Opened> opened_;
};

TEST_F(SettingsWindowTest, BarsAndButtonsHaveTheirRangesLooksAndTooltips) {
  opened_ = Open(store_);
  frmSet* window = opened_->window;
  EXPECT_EQ(window->size(), QSize(350, 200));
  EXPECT_EQ(window->windowTitle(), "Quorvane");
  EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
  struct BarRange {
    const char* name;
    int min;
    int max;
  };
  for (const BarRange& range :
       {BarRange{"scrLev", 1, 3}, BarRange{"scrOpn", 0, 5}, BarRange{"scrPlan", 10, 200}}) {
    QWidget* bar = Child(window, range.name);
    ASSERT_NE(bar, nullptr) << range.name;
    EXPECT_EQ(bar->property("Min").toInt(), range.min) << range.name;
    EXPECT_EQ(bar->property("Max").toInt(), range.max) << range.name;
    EXPECT_EQ(bar->property("ThumbAlignment").toInt(), 4);
    EXPECT_EQ(bar->property("BackColor").value<QColor>(), QColor(192, 192, 192));
    EXPECT_TRUE(bar->property("AutoSize").toBool());
  }
  EXPECT_EQ(Child(window, "butGame")->property("ToolTipText").toString(), "Начать новую игру");
  EXPECT_EQ(Child(window, "butExit")->property("ToolTipText").toString(), "Выход из игры");
  // The drag area fills the whole window, so points in the window and points in the area are the
  // same numbers; the dragging test relies on this.
  EXPECT_EQ(Child(window, kSettingsDragArea)->geometry(), window->rect());
}

TEST_F(SettingsWindowTest, StoredPreferencesOpenTheBarsByTheReadingRules) {
  struct Case {
    const char* name;
    std::optional<std::string> stored;  // none: the value is missing
    int value;
    std::string storedAfter;
  };
  // The number at the start of the text counts and its fraction is cut: "2.9" gives 2 and " 2
  // opponents" gives 2. A number out of range gives the default and not the nearest limit, so
  // level "7" opens at 1, not 3. The range is judged before the cut: "3.5" is above 3 and gives 1.
  // Unusable text stays in the store as it was; a missing or empty value is replaced there by the
  // default.
  const Case cases[] = {
      {"GameLev", "7", 1, "7"},
      {"GameLev", "5", 1, "5"},
      {"GameLev", "abc", 1, "abc"},
      {"GameLev", "", 1, "1"},
      {"GameLev", {}, 1, "1"},
      {"GameLev", "3", 3, "3"},
      {"GameLev", "2.9", 2, "2.9"},
      {"GameLev", "3.5", 1, "3.5"},
      {"GameOpn", "7", 0, "7"},
      {"GameOpn", "5", 5, "5"},
      {"GameOpn", "abc", 0, "abc"},
      {"GameOpn", "", 0, "0"},
      {"GameOpn", {}, 0, "0"},
      {"GameOpn", " 2 opponents", 2, " 2 opponents"},
      {"GameOpn", "-1", 0, "-1"},
      {"GamePlan", "7", 10, "7"},
      {"GamePlan", "5", 10, "5"},
      {"GamePlan", "abc", 10, "abc"},
      {"GamePlan", "", 10, "10"},
      {"GamePlan", {}, 10, "10"},
      {"GamePlan", "150", 150, "150"},
      {"GamePlan", "201", 10, "201"},
      {"GamePlan", "1e999", 10, "1e999"},
  };
  const std::map<std::string, std::string> bars{
      {"GameLev", "scrLev"}, {"GameOpn", "scrOpn"}, {"GamePlan", "scrPlan"}};
  for (const Case& c : cases) {
    const std::string label = std::string(c.name) + " = " + (c.stored ? "\"" + *c.stored + "\"" : "missing");
    MemorySettings store;
    // A missing value is left unwritten, which keeps it a different case from a stored empty text.
    if (c.stored) store.WriteSetting(c.name, *c.stored);
    auto opened = Open(store);
    EXPECT_EQ(BarValue(opened->window, bars.at(c.name).c_str()), c.value) << label;
    EXPECT_EQ(store.ReadSetting(c.name), c.storedAfter) << label;
    // This record is local to the loop, so TearDown does not delete its window.
    delete opened->window;
  }
}

TEST_F(SettingsWindowTest, MissingPreferencesAreWrittenBackAsTheDefaults) {
  opened_ = Open(store_);
  EXPECT_EQ(store_.ReadSetting("GameLev"), "1");
  EXPECT_EQ(store_.ReadSetting("GameOpn"), "0");
  EXPECT_EQ(store_.ReadSetting("GamePlan"), "10");
  EXPECT_EQ(opened_->window->Choice().planets, 10);
}

TEST_F(SettingsWindowTest, OpeningSavesTheStoreOnceAfterWritingBackTheDefaults) {
  testing::RecordingSettings store;
  opened_ = Open(store);
  // The order matters: one save after the three writes covers them together.
  EXPECT_EQ(store.events, (std::vector<std::string>{"GameLev=1", "GameOpn=0", "GamePlan=10", "save"}));
}

TEST_F(SettingsWindowTest, CaptionsShowTheValuesCentredByTheirLength) {
  store_.WriteSetting("GameLev", "2");
  store_.WriteSetting("GameOpn", "3");
  store_.WriteSetting("GamePlan", "125");
  opened_ = Open(store_);
  struct Case {
    const char* box;
    QString text;
  };
  const Case cases[] = {
      {"picLev", DifficultyCaption(2)},
      {"picOpn", OpponentsCaption(3)},
      {"picPlan", PlanetsCaption(125)},
  };
  for (const Case& c : cases) {
    auto* box = static_cast<PicturePanel*>(Child(opened_->window, c.box));
    // By the per-character rule a caption of 11 characters starts at (1507.5 - 52 x 11) / 15 =
    // 62.37, so its first coloured column may lie from 61 to 65. The slack leaves room for the
    // blank edge of the first letter.
    const double x = CaptionPosition(c.text).x();
    const int first = FirstTextColumn(opened_->window, c.box);
    EXPECT_GE(first, static_cast<int>(x) - 1) << c.box;
    EXPECT_LE(first, static_cast<int>(x) + 3) << c.box;
    // A place left of the box counts as 0 here, so the text's own width still has to fit the 201
    // pixels.
    EXPECT_LE(std::max(x, 0.0) + box->TextWidth(c.text), 201.0) << c.box << " text fits";
  }
}

// Every Russian caption, the widest ones too, looks as the text drawn straight at the place the
// per-character rule gives it.
TEST_F(SettingsWindowTest, EveryCaptionAtEveryValueLooksAsDrawnStraight) {
  opened_ = Open(store_);
  for (const SettingElement& element : kSettingElements) {
    QWidget* bar = Child(opened_->window, element.bar.name);
    const auto* box = static_cast<PicturePanel*>(Child(opened_->window, element.captionBox));
    for (int value = element.bar.min; value <= element.bar.max; ++value) {
      // One window goes through the values in turn, so remains of the previous caption would also
      // show up as a difference in the picture.
      bar->setProperty("value", value);
      EXPECT_EQ(box->Picture(), DrawnCaption(element.caption(value))) << element.captionBox << " " << value;
    }
  }
}

TEST_F(SettingsWindowTest, BothChangeAndScrollRedrawTheCaption) {
  opened_ = Open(store_);
  QWidget* window = opened_->window;
  QWidget* bar = Child(window, "scrOpn");
  const auto caption = [&] { return static_cast<PicturePanel*>(Child(window, "picOpn"))->Picture(); };

  bar->setProperty("value", 4);  // a value write raises Change
  EXPECT_EQ(caption(), DrawnCaption(OpponentsCaption(4)));

  // Dragging the thumb raises Scroll only: the caption follows before the release.
  QWidget* thumb = bar->findChild<QWidget*>("picTHUMB");
  ASSERT_NE(thumb, nullptr);
  QTest::mousePress(thumb, Qt::LeftButton, {}, {5, 5});
  // Far beyond the left end of the bar, so the value must stop at its minimum, 0, starting from
  // the 4 set above.
  QTest::mouseMove(thumb, {-300, 5});
  EXPECT_EQ(caption(), DrawnCaption(OpponentsCaption(0)));
  QTest::mouseRelease(thumb, Qt::LeftButton, {}, {-300, 5});
  // The release must not bring back the value from before the drag.
  EXPECT_EQ(opened_->window->Choice().opponents, 0);
}

TEST_F(SettingsWindowTest, DraggingTheBackgroundMovesTheWindow) {
  opened_ = Open(store_);
  frmSet* window = opened_->window;
  const QPoint before = window->pos();
  // Between the buttons: only the drag area is there.
  QWidget* area = window->childAt(170, 185);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->objectName(), kSettingsDragArea);
  QTest::mousePress(area, Qt::LeftButton, {}, {170, 185});
  // From (170, 185) to (200, 205) is 30 right and 20 down, the distance the window must move. The
  // global point is worked out before the window moves, and the event states the left button as
  // still held.
  QMouseEvent move(QEvent::MouseMove, QPointF(200, 205), window->mapToGlobal(QPointF(200, 205)), Qt::NoButton,
                   Qt::LeftButton, {});
  QCoreApplication::sendEvent(area, &move);
  QTest::mouseRelease(area, Qt::LeftButton, {}, {200, 205});
  EXPECT_EQ(window->pos(), before + QPoint(30, 20));
}

TEST_F(SettingsWindowTest, StartClosesTheWindowAndHandsOverTheBarsValues) {
  store_.WriteSetting("GameLev", "3");
  store_.WriteSetting("GameOpn", "2");
  store_.WriteSetting("GamePlan", "77");
  opened_ = Open(store_);
  QTest::mouseClick(Child(opened_->window, "butGame"), Qt::LeftButton);
  ASSERT_TRUE(opened_->started.has_value());
  EXPECT_EQ(opened_->started->difficulty, 3);
  EXPECT_EQ(opened_->started->opponents, 2);
  EXPECT_EQ(opened_->started->planets, 77);
  // Closing the window by itself reports an exit, so this checks that the close which follows a
  // start does not.
  EXPECT_EQ(opened_->exits, 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(opened_->window.isNull());
}

TEST_F(SettingsWindowTest, ExitClosesTheWindowAndStartsNothing) {
  opened_ = Open(store_);
  QTest::mouseClick(Child(opened_->window, "butExit"), Qt::LeftButton);
  // Exactly one: the button and the closing of the window must not each report an exit.
  EXPECT_EQ(opened_->exits, 1);
  EXPECT_FALSE(opened_->started.has_value());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(opened_->window.isNull());
}

// Alt+F4 or the close button of a window manager: the window system asks the window to close.
TEST_F(SettingsWindowTest, AClosedWindowLeavesForTheMenuOnce) {
  opened_ = Open(store_);
  // close() returns true when the window accepts the request instead of refusing it.
  EXPECT_TRUE(opened_->window->close());
  EXPECT_EQ(opened_->exits, 1);
  EXPECT_FALSE(opened_->started.has_value());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(opened_->window.isNull());
}

// The keys reach the window wherever the keyboard focus stands in it, a scroll bar included.
TEST_F(SettingsWindowTest, EnterStartsAndEscapeLeaves) {
  // A null `focus` sends the key to the window itself; otherwise it goes to the named bar and has
  // to get from there to the window.
  struct KeyCase {
    Qt::Key key;
    const char* focus;
    bool starts;
  };
  const KeyCase cases[] = {{Qt::Key_Return, nullptr, true},
                           {Qt::Key_Enter, "scrPlan", true},
                           {Qt::Key_Escape, nullptr, false},
                           {Qt::Key_Escape, "scrLev", false}};
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString() + (c.focus ? c.focus : ""));
    // 55 differs from the default of 10, so finding it in the choice proves that the bar's value
    // was handed over.
    store_.WriteSetting("GamePlan", "55");
    opened_ = Open(store_);
    QWidget* target = c.focus ? Child(opened_->window, c.focus) : opened_->window.data();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, c.key);
    EXPECT_EQ(opened_->started.has_value(), c.starts);
    if (c.starts) {
      EXPECT_EQ(opened_->started->planets, 55);
    }
    EXPECT_EQ(opened_->exits, c.starts ? 0 : 1);
    // The old window has to be gone before the next round replaces opened_, because its callbacks
    // point into the record that is then destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(opened_->window.isNull());
  }
}

}  // namespace
}  // namespace quorvane
