/*
 * Drives the scroll bar purely from outside: it is created by name, written and read through Qt
 * properties, observed through signals, and clicked or dragged through its named child widgets.
 * The fixture gives a bar of 200 by 21 in a shown window. With arrows 16 wide and a thumb 21 wide,
 * the thumb's x runs from 16 to 163, and several expectations rest on that. The last two tests
 * pass the bar through property bags, where stored values skip the clamping that property writes
 * go through.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

#include <climits>

#include "ControlTestSupport.h"

namespace quorvane {
namespace {

class ScrollBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(400, 100);
    bar_ = ProgramRegistry().CreateNew("Orlenscroll.gsbScrollBar", &window_);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use bar_ without
    // checking it.
    ASSERT_NE(bar_, nullptr);
    bar_->resize(200, 21);
    window_.show();
  }

  // Gives null when the bar has no child of that name. The names are part of what these tests
  // depend on.
  QWidget* Box(const char* name) { return bar_->findChild<QWidget*>(name); }
  QWidget* Thumb() { return Box("picTHUMB"); }
  int Value() { return bar_->property("value").toInt(); }
  void Set(const char* property, const QVariant& value) { bar_->setProperty(property, value); }

  QWidget window_;
  // Owned by window_ as its Qt parent, so it is not deleted here.
  QWidget* bar_ = nullptr;
};

TEST_F(ScrollBarTest, ANewBarIs21HighWithItsThumbCentredAndItsDefaults) {
  QWidget* bar = ProgramRegistry().CreateNew("Orlenscroll.gsbScrollBar", &window_);
  // A child added to a window that is already visible stays hidden until it is shown itself.
  bar->show();
  EXPECT_EQ(bar->height(), 21);
  EXPECT_EQ(bar->property("ThumbAlignment").toInt(), 4);
  EXPECT_EQ(bar->property("Min").toInt(), 0);
  EXPECT_EQ(bar->property("Max").toInt(), 32767);
  EXPECT_EQ(bar->property("value").toInt(), 0);
  EXPECT_EQ(bar->property("SmallChange").toInt(), 1);
  EXPECT_EQ(bar->property("LargeChange").toInt(), 10);
  EXPECT_EQ(bar->property("BackColor").value<QColor>(), QColor(192, 192, 192));
  EXPECT_EQ(bar->findChild<QWidget*>("picLeft")->size(), QSize(16, 21));
  EXPECT_EQ(bar->findChild<QWidget*>("picRight")->size(), QSize(16, 21));
  // At value 0 the thumb touches the left arrow, which ends at x 16.
  EXPECT_EQ(bar->findChild<QWidget*>("picTHUMB")->geometry(), QRect(16, 0, 21, 21));
  // Taller, the thumb stays centred.
  bar->resize(200, 31);
  // (31 - 21) / 2 = 5.
  EXPECT_EQ(bar->findChild<QWidget*>("picTHUMB")->y(), 5);
}

TEST_F(ScrollBarTest, EveryValueWriteIsClampedAndRaisesChange) {
  Set("Max", 99);
  QSignalSpy changes(bar_, SIGNAL(Change()));
  const struct {
    int written;
    int stored;
  } cases[] = {{500, 99}, {99, 99}, {-5, 0}, {0, 0}, {40, 40}, {INT_MAX, 99}, {INT_MIN, 0}};
  for (const auto& c : cases) {
    changes.clear();
    Set("value", c.written);
    EXPECT_EQ(Value(), c.stored) << c.written;
    EXPECT_EQ(changes.count(), 1) << c.written;
  }
  Set("value", 99);
  // The right arrow starts at 200 - 16 = 184, and the thumb ends where it starts, so x is 163.
  EXPECT_EQ(Thumb()->x(), 184 - 21);
  Set("value", 0);
  EXPECT_EQ(Thumb()->x(), 16);
}

TEST_F(ScrollBarTest, AMaxNotAboveMinOrTooFarAboveItIsIgnored) {
  Set("Min", 10);
  Set("value", 50);
  QSignalSpy changes(bar_, SIGNAL(Change()));
  // Equal to Min is refused just like below Min, and a refused write raises no Change.
  Set("Max", 10);
  Set("Max", 3);
  EXPECT_EQ(bar_->property("Max").toInt(), 32767);
  EXPECT_EQ(changes.count(), 0);
  // A negative Min makes the range too wide for an int: INT_MAX - (-10) is 2147483657. The clear
  // after it drops any Change this write raised.
  Set("Min", -10);
  changes.clear();
  Set("Max", INT_MAX);  // more than 2147483647 above Min
  EXPECT_EQ(bar_->property("Max").toInt(), 32767);
  EXPECT_EQ(changes.count(), 0);
  // The value is still 50 from above, so the new Max pulls it down to 20 and raises Change once.
  Set("Max", 20);
  EXPECT_EQ(bar_->property("Max").toInt(), 20);
  EXPECT_EQ(Value(), 20);
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(ScrollBarTest, MinIsOnlyRefusedForATooWideRange) {
  Set("Max", 99);
  Set("value", 5);
  QSignalSpy changes(bar_, SIGNAL(Change()));
  // The value 5 falls below the new Min and is lifted to 10, with one Change.
  Set("Min", 10);
  EXPECT_EQ(Value(), 10);
  EXPECT_EQ(changes.count(), 1);
  Set("Min", 200);  // not compared with Max
  EXPECT_EQ(bar_->property("Min").toInt(), 200);
  // Accepted, since it lies above Min 200 and the width INT_MAX - 200 still fits. It prepares the
  // refusal that follows.
  Set("Max", INT_MAX);
  Set("Min", -5);  // INT_MAX + 5 is too wide
  EXPECT_EQ(bar_->property("Min").toInt(), 200);
}

TEST_F(ScrollBarTest, StepsOutsideOneTo32767BecomeOne) {
  const struct {
    int written;
    // A step out of range is reset to 1, not moved to the nearest limit: 40000 and 32768 give 1
    // and not 32767.
    int stored;
  } cases[] = {{0, 1}, {40000, 1}, {-3, 1}, {1, 1}, {5, 5}, {32767, 32767}, {32768, 1}};
  for (const char* step : {"SmallChange", "LargeChange"})
    for (const auto& c : cases) {
      Set(step, c.written);
      EXPECT_EQ(bar_->property(step).toInt(), c.stored) << step << " " << c.written;
    }
}

TEST_F(ScrollBarTest, ThumbAlignmentMapsZeroToTwoOntoTopMiddleBottom) {
  // The pictures are 21 high, which leaves 20 pixels over: top is 0, middle 10 and bottom 20. The
  // arrows have to follow the thumb.
  bar_->resize(200, 41);
  const struct {
    int written;
    int stored;
    int top;
  } cases[] = {{0, 3, 0}, {1, 4, 10}, {2, 5, 20}, {3, 3, 0}, {4, 4, 10}, {5, 5, 20}};
  for (const auto& c : cases) {
    Set("ThumbAlignment", c.written);
    EXPECT_EQ(bar_->property("ThumbAlignment").toInt(), c.stored) << c.written;
    EXPECT_EQ(Thumb()->y(), c.top) << c.written;
    EXPECT_EQ(Box("picLeft")->y(), c.top) << c.written;
    EXPECT_EQ(Box("picRight")->y(), c.top) << c.written;
  }
}

TEST_F(ScrollBarTest, ArrowClicksStepBySmallChangeAndAlwaysRaiseChange) {
  Set("Max", 20);
  Set("SmallChange", 3);
  QSignalSpy changes(bar_, SIGNAL(Change()));
  // The value is already at Min, so this click moves nothing but still counts as one of the three
  // changes expected below.
  QTest::mouseClick(Box("picLeft"), Qt::LeftButton);
  EXPECT_EQ(Value(), 0);
  QTest::mouseClick(Box("picRight"), Qt::LeftButton);
  QTest::mouseClick(Box("picRight"), Qt::LeftButton);
  EXPECT_EQ(Value(), 6);
  // The arrows ignore the right button, while the track accepts it in the next test.
  QTest::mouseClick(Box("picRight"), Qt::RightButton);
  EXPECT_EQ(Value(), 6);
  EXPECT_EQ(changes.count(), 3);
}

TEST_F(ScrollBarTest, PressesOnTheTrackStepByLargeChangeTowardsThePress) {
  Set("Max", 100);
  Set("value", 50);
  QSignalSpy changes(bar_, SIGNAL(Change()));
  // Taken before the first press, because that press moves the thumb. An offset of 40 lies clear
  // to the right of a thumb 21 wide.
  const int thumbLeft = Thumb()->x();
  QTest::mousePress(Box("picBG"), Qt::LeftButton, {}, {thumbLeft + 40, 10});
  EXPECT_EQ(Value(), 60);
  // x 20 lies left of the thumb at value 60, so this press steps back by the default LargeChange
  // of 10.
  QTest::mousePress(Box("picBG"), Qt::RightButton, {}, {20, 10});
  EXPECT_EQ(Value(), 50);
  EXPECT_EQ(changes.count(), 2);
}

TEST_F(ScrollBarTest, ADragEndToEndScrollsAndChangesOnceAtTheRelease) {
  Set("Max", 99);
  QSignalSpy changes(bar_, SIGNAL(Change()));
  QSignalSpy scrolls(bar_, SIGNAL(Scroll()));
  QList<int> scrolledValues;
  // Reads the value while Scroll is being raised, which shows that the value is already up to date
  // when a host hears the signal.
  SignalProbe probe(bar_, SIGNAL(Scroll()), [&] { scrolledValues.append(Value()); });
  QTest::mousePress(Thumb(), Qt::LeftButton, {}, {10, 10});
  // Mouse positions are relative to the thumb, which moves during the drag, so its current x is
  // subtracted at each step. The pointer ends at 266 in bar coordinates, well past the right end,
  // to test that the thumb stops at 163.
  for (int x = 30; x <= 250; x += 20) QTest::mouseMove(Thumb(), {x - Thumb()->x() + 16, 10});
  // Dragging raises Scroll alone; Change waits for the release.
  EXPECT_EQ(changes.count(), 0);
  QTest::mouseRelease(Thumb(), Qt::LeftButton, {}, {10, 10});
  EXPECT_GT(scrolls.count(), 3);
  EXPECT_EQ(scrolledValues.last(), 99);
  EXPECT_EQ(Thumb()->x(), 184 - 21);
  EXPECT_EQ(changes.count(), 1);
  // And back to the left end.
  QTest::mousePress(Thumb(), Qt::LeftButton, {}, {10, 10});
  QTest::mouseMove(Thumb(), {-500, 10});
  QTest::mouseRelease(Thumb(), Qt::LeftButton, {}, {-500, 10});
  EXPECT_EQ(Value(), 0);
  EXPECT_EQ(Thumb()->x(), 16);
  EXPECT_EQ(changes.count(), 2);
}

TEST_F(ScrollBarTest, PressingTheThumbWithoutMovingItRaisesNothing) {
  // The wide range matters. With 147 pixels of travel, one pixel stands for about 223 values, so
  // value 100 cannot be recovered from the thumb's position. Working the value out again on
  // release would lose it.
  Set("Max", 32767);
  Set("value", 100);
  QSignalSpy changes(bar_, SIGNAL(Change()));
  QSignalSpy scrolls(bar_, SIGNAL(Scroll()));
  QTest::mousePress(Thumb(), Qt::LeftButton, {}, {7, 10});
  QTest::mouseRelease(Thumb(), Qt::LeftButton, {}, {7, 10});
  // A move that leaves the thumb where it is changes nothing either.
  QTest::mousePress(Thumb(), Qt::LeftButton, {}, {7, 10});
  // Only y differs from the press, so the thumb has no horizontal way to go.
  QTest::mouseMove(Thumb(), {7, 12});
  QTest::mouseRelease(Thumb(), Qt::LeftButton, {}, {7, 12});
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(scrolls.count(), 0);
  EXPECT_EQ(Value(), 100);
}

TEST_F(ScrollBarTest, WithArrowsHiddenTheThumbTravelsTheWholeWidth) {
  Set("Max", 10);
  Set("ButtonsVisible", false);
  EXPECT_TRUE(Box("picLeft")->isHidden());
  EXPECT_TRUE(Box("picRight")->isHidden());
  EXPECT_EQ(Thumb()->x(), 0);
  Set("value", 10);
  // Without arrows the thumb runs from 0 to 200 - 21 = 179.
  EXPECT_EQ(Thumb()->x(), 200 - 21);
  QTest::mousePress(Thumb(), Qt::LeftButton, {}, {10, 10});
  QTest::mouseMove(Thumb(), {-300, 10});
  QTest::mouseRelease(Thumb(), Qt::LeftButton, {}, {-300, 10});
  EXPECT_EQ(Thumb()->x(), 0);
  EXPECT_EQ(Value(), 0);
}

TEST_F(ScrollBarTest, AnEmptyLeftArrowTakesNoRoom) {
  Set("Max", 10);
  // An invalid QVariant converts to a null pixmap, which leaves the arrow with no size.
  Set("PictureLeft", QVariant());
  bar_->resize(201, 21);  // the next layout places the thumb anew
  EXPECT_EQ(Box("picLeft")->size(), QSize(0, 0));
  EXPECT_EQ(Thumb()->x(), 0);
}

TEST_F(ScrollBarTest, WithAutoSizeTheBarTakesItsTrackPicturesSize) {
  Set("AutoSize", true);
  Set("PictureBackground", Solid(QColor(10, 20, 40), {150, 30}));
  EXPECT_EQ(bar_->size(), QSize(150, 30));
  // The size of the track picture wins over an outside resize, and the right arrow is placed by
  // the width of 150.
  bar_->resize(300, 21);
  EXPECT_EQ(bar_->size(), QSize(150, 30));
  EXPECT_EQ(Box("picRight")->x(), 150 - 16);
}

TEST_F(ScrollBarTest, ADisabledBarIgnoresTheMouse) {
  Set("Enabled", false);
  QSignalSpy changes(bar_, SIGNAL(Change()));
  QTest::mouseClick(Box("picRight"), Qt::LeftButton);
  // The thumb of a new bar ends at x 37, so on an enabled bar this press would step the value up
  // by 10.
  QTest::mousePress(Box("picBG"), Qt::LeftButton, {}, {150, 10});
  EXPECT_EQ(Value(), 0);
  EXPECT_EQ(changes.count(), 0);
}

TEST_F(ScrollBarTest, WritesMarkTheirPropertyChangedExceptAlignmentAndColour) {
  QSignalSpy marked(bar_, SIGNAL(PropertyChanged(QString)));
  Set("ThumbAlignment", 5);
  Set("BackColor", QColor(1, 2, 3));
  EXPECT_EQ(marked.count(), 0);
  Set("SmallChange", 2);
  // Writing Max also writes the value, so "Value" is marked before "Max" although the test never
  // sets it.
  Set("Max", 50);  // writes the value again
  // Not above Min, which is 0, so it leaves no mark.
  Set("Max", 0);   // ignored
  Set("PictureThumb", QVariant());
  QStringList names;
  for (const QList<QVariant>& arguments : marked) names.append(arguments[0].toString());
  EXPECT_EQ(names, QStringList({"SmallChange", "Value", "Max", "PictureThumb"}));
}

TEST_F(ScrollBarTest, ANewBarStoresItsChangedValuesAndTheDefaultsThatDifferFromReading) {
  const MemoryPropertyBag fresh = Written(bar_);
  // Max and BackColor are stored although untouched, because reading falls back to other defaults:
  // a missing BackColor reads as 224, 224, 224, not 192, 192, 192.
  EXPECT_EQ(fresh.Keys(), QStringList({"ThumbAlignment", "PictureRight", "PictureLeft", "PictureThumb", "Max",
                                       "BackColor"}));
  EXPECT_EQ(fresh.Find("Max"), QVariant(32767));
  EXPECT_EQ(fresh.Find("BackColor"), QVariant(QColor(192, 192, 192)));

  Set("Max", 99);
  Set("Min", 5);
  Set("value", 50);
  Set("ButtonsVisible", false);
  Set("LargeChange", 7);
  Set("SmallChange", 2);
  Set("PictureBackground", Solid(QColor(10, 20, 40), {200, 21}));
  Set("Enabled", false);
  const MemoryPropertyBag stored = Written(bar_);
  EXPECT_EQ(stored.Keys(), QStringList({"ButtonsVisible", "ThumbAlignment", "PictureBackground",
                                        "PictureRight", "PictureLeft", "PictureThumb", "Min", "Max", "Value",
                                        "BackColor", "LargeChange", "SmallChange", "Enabled"}));

  RecordingBag description;
  // Only Find on the description is recorded. Its copies are looked up in the other bag, so the
  // list of reads is still empty when Create starts.
  for (const QString& key : stored.Keys()) description.Store(key, *stored.Find(key));
  QWidget* restored = ProgramRegistry().Create("Orlenscroll.gsbScrollBar", description, &window_);
  // The reading order differs from the writing order: Max and Min come first. AutoSize is asked
  // for although it was left out of the bag at its default.
  EXPECT_EQ(description.read,
            QStringList({"Max", "Min", "ButtonsVisible", "ThumbAlignment", "PictureBackground",
                         "PictureRight", "PictureLeft", "PictureThumb", "Value", "BackColor", "LargeChange",
                         "SmallChange", "AutoSize", "Enabled"}));
  for (const char* property : {"Max", "Min", "value", "ButtonsVisible", "LargeChange", "SmallChange",
                               "ThumbAlignment", "BackColor", "Enabled", "AutoSize"})
    EXPECT_EQ(restored->property(property), bar_->property(property)) << property;
  // QPixmap has no comparison of its own, so the pixels are compared as images.
  EXPECT_EQ(restored->property("PictureThumb").value<QPixmap>().toImage(),
            bar_->property("PictureThumb").value<QPixmap>().toImage());
  // Writing the restored bar again gives the same keys, so a save and load cycle adds and drops
  // none.
  EXPECT_EQ(Written(restored).Keys(), stored.Keys());
}

TEST_F(ScrollBarTest, ReadingTakesValuesAsStoredWithoutTheWriteRules) {
  // A property write would change each of these except Max: 500 would become 99, alignment 1 would
  // become 4, and both steps would become 1.
  RecordingBag description{
      {"Max", 99}, {"Value", 500}, {"ThumbAlignment", 1}, {"SmallChange", 0}, {"LargeChange", 40000}};
  QWidget* restored = ProgramRegistry().Create("Orlenscroll.gsbScrollBar", description, &window_);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->property("value").toInt(), 500);
  EXPECT_EQ(restored->property("ThumbAlignment").toInt(), 1);
  EXPECT_EQ(restored->property("SmallChange").toInt(), 0);
  EXPECT_EQ(restored->property("LargeChange").toInt(), 40000);
  EXPECT_EQ(restored->property("BackColor").value<QColor>(), QColor(224, 224, 224));
  // Missing pictures read as none.
  EXPECT_TRUE(restored->property("PictureThumb").value<QPixmap>().isNull());
  EXPECT_EQ(restored->findChild<QWidget*>("picLeft")->size(), QSize(0, 0));
}

}  // namespace
}  // namespace quorvane
