/*
 * Exercises one Orlenbutton.FButton through the mouse, its properties and its stored description,
 * then its tooltip with and without a window that keeps the texts. Solid colours in the picture
 * slots let a single pixel tell which picture is shown. Mouse tests show the window first with the
 * pointer parked away from the button, so that hovering starts from a known state. Storage tests
 * write the button into a property bag and create a second button from it to compare the two. The
 * moc output is included at the end because a class with Q_OBJECT is defined in this source.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <map>
#include <vector>

#include "ControlTestSupport.h"
#include "host/ToolTipHost.h"

namespace quorvane {
namespace {

// What a button paints where the slot for its present state is empty.
const QColor kBackground(224, 224, 224);
const QColor kFlat(20, 40, 90);
const QColor kUp(40, 150, 60);
const QColor kDown(170, 30, 30);
const QPoint kInside(50, 12);
// In the button's coordinates: right of its 100 pixels, yet still over the 300 pixel wide window.
const QPoint kOutside(150, 12);

class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(300, 100);
    button_ = ProgramRegistry().CreateNew("Orlenbutton.FButton", &window_);
    ASSERT_NE(button_, nullptr);
  }

  // Kept out of SetUp so that tests can also look at a button whose slots are empty.
  void WithPictures() {
    button_->setProperty("PictureFlat", Solid(kFlat, {100, 25}));
    button_->setProperty("PictureUp", Solid(kUp, {100, 25}));
    button_->setProperty("PictureDown", Solid(kDown, {100, 25}));
  }

  QColor Shown() { return ColourAt(button_, {5, 5}); }

  // Shows the window with the pointer resting on it away from the button; moves without a button
  // held travel as real pointer moves, so the button's capture decides where they go.
  void Show() {
    window_.show();
    // (290, 90) is inside the 300 by 100 window and clear of the button at its top left.
    // Processing events delivers what this move causes now, before it can mix with the test's own
    // moves.
    QCursor::setPos(window_.mapToGlobal(QPoint(290, 90)));
    QCoreApplication::processEvents();
  }

  QWidget window_;
  QWidget* button_ = nullptr;
};

TEST_F(ButtonTest, NewButtonIs100By25AndShowsItsBackground) {
  Show();
  EXPECT_EQ(button_->size(), QSize(100, 25));
  EXPECT_EQ(Shown(), kBackground);
  EXPECT_EQ(ColourAt(button_, {99, 24}), kBackground);
}

TEST_F(ButtonTest, HoverPressMoveAndReleaseShowTheirPictures) {
  WithPictures();
  Show();
  struct Step {
    const char* what;
    std::function<void()> act;
    QColor shown;
  };
  // The steps form one sequence: each starts from the state the one before left, so they cannot be
  // reordered or run alone. The down picture lasts only until the first move: a held move inside
  // shows the up picture, one outside the flat picture. A release outside shows the up picture
  // again, until the next move outside brings the flat one back.
  const std::vector<Step> steps = {
      {"at rest", [] {}, kFlat},
      {"hover", [&] { QTest::mouseMove(button_, kInside); }, kUp},
      {"press", [&] { QTest::mousePress(button_, Qt::LeftButton, {}, kInside); }, kDown},
      {"move held inside",
       [&] {
         QTest::mouseMove(button_, {60, 10});
       },
       kUp},
      {"move held outside", [&] { QTest::mouseMove(button_, kOutside); }, kFlat},
      {"release outside", [&] { QTest::mouseRelease(button_, Qt::LeftButton, {}, kOutside); }, kUp},
      {"move outside", [&] { QTest::mouseMove(button_, kOutside); }, kFlat},
      {"edge is outside",
       [&] {
         // Column 0 belongs to the widget's rectangle but counts as outside for the hover, so the
         // flat picture stays.
         QTest::mouseMove(button_, {0, 12});
       },
       kFlat},
      {"right press",
       [&] {
         QTest::mousePress(button_, Qt::RightButton, {}, {0, 12});
       },
       kFlat},
      {"right release",
       [&] {
         QTest::mouseRelease(button_, Qt::RightButton, {}, {0, 12});
       },
       kFlat},
  };
  QSignalSpy clicks(button_, SIGNAL(Click()));
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(Shown(), step.shown) << step.what;
  }
  // The one left release in the sequence happened outside the button.
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ButtonTest, ShownAgainAfterBeingHiddenUnderThePointerItShowsTheFlatPicture) {
  WithPictures();
  Show();
  QTest::mouseMove(button_, kInside);
  ASSERT_EQ(Shown(), kUp);
  button_->hide();
  button_->show();
  QCoreApplication::processEvents();
  // Hiding has to end the hover, or the button would come back with the up picture.
  EXPECT_EQ(Shown(), kFlat);
}

TEST_F(ButtonTest, ClickIsRaisedOnceWhileTheUpPictureIsShownThenTheFlatOneReturns) {
  WithPictures();
  Show();
  QList<QColor> shownDuringClick;
  SignalProbe probe(button_, SIGNAL(Click()), [&] { shownDuringClick.append(Shown()); });
  QTest::mouseMove(button_, kInside);
  QTest::mousePress(button_, Qt::LeftButton, {}, kInside);
  QTest::mouseRelease(button_, Qt::LeftButton, {}, kInside);
  // One entry with the up colour: Click was raised once, and before the button went back to the
  // flat picture.
  EXPECT_EQ(shownDuringClick, QList<QColor>{kUp});
  EXPECT_EQ(Shown(), kFlat);
  // The pointer still rests on the button, but the flat picture stays until it moves again, here
  // by one pixel.
  QTest::mouseMove(button_, {51, 12});
  EXPECT_EQ(Shown(), kUp);
}

// Only popups may grab the pointer (Wayland refuses and warns): the button learns from the leave
// that the pointer went, also when it leaves the window straight from the button.
TEST_F(ButtonTest, HoverNeverGrabsThePointerAndLeavingTheWindowPutsTheFlatPictureBack) {
  WithPictures();
  Show();
  // Starts as something other than null, so finding null after the click proves that the handler
  // ran and saw no grabber.
  QWidget* grabberDuringClick = button_;
  SignalProbe probe(button_, SIGNAL(Click()), [&] { grabberDuringClick = QWidget::mouseGrabber(); });
  QTest::mouseMove(button_, kInside);
  ASSERT_EQ(Shown(), kUp);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  QTest::mouseClick(button_, Qt::LeftButton, {}, kInside);
  EXPECT_EQ(grabberDuringClick, nullptr);
  QTest::mouseMove(button_, {51, 12});
  EXPECT_EQ(Shown(), kUp);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

  QEvent leftWindow(QEvent::Leave);
  // The leave goes to the native window, as when the pointer really leaves it, and Qt passes it on
  // to the button under the pointer. windowHandle() is null until the window has a native one, so
  // Show() must come first.
  QCoreApplication::sendEvent(window_.windowHandle(), &leftWindow);
  EXPECT_EQ(Shown(), kFlat);
}

TEST_F(ButtonTest, OtherButtonsAndReleasesElsewhereRaiseNoClick) {
  Show();
  QSignalSpy clicks(button_, SIGNAL(Click()));
  QTest::mouseClick(button_, Qt::RightButton, {}, kInside);
  // A press inside is not enough: the release decides, and this one lands outside.
  QTest::mousePress(button_, Qt::LeftButton, {}, kInside);
  QTest::mouseRelease(button_, Qt::LeftButton, {}, kOutside);
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ButtonTest, ADisabledButtonNeitherChangesItsPictureNorClicks) {
  WithPictures();
  button_->setProperty("Enabled", false);
  Show();
  QSignalSpy clicks(button_, SIGNAL(Click()));
  QTest::mouseMove(button_, kInside);
  QTest::mouseClick(button_, Qt::LeftButton, {}, kInside);
  EXPECT_EQ(Shown(), kFlat);
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_FALSE(button_->property("Enabled").toBool());
}

TEST_F(ButtonTest, AClickHandlerMayDeleteTheButton) {
  Show();
  QPointer<QWidget> button = button_;
  // The handler runs while the button's own mouse code is still on the stack, so that code must
  // not touch the button after raising Click. QPointer turns null on deletion, which shows that
  // the handler was reached.
  SignalProbe probe(button_, SIGNAL(Click()), [&] { delete button_; });
  QTest::mouseClick(button_, Qt::LeftButton, {}, kInside);
  EXPECT_TRUE(button.isNull());
}

TEST_F(ButtonTest, AnEmptyUpSlotShowsTheBackgroundWhileHovering) {
  WithPictures();
  // An invalid variant empties the slot. The flat picture does not stand in for it: hovering shows
  // the bare background.
  button_->setProperty("PictureUp", QVariant());
  Show();
  QTest::mouseMove(button_, kInside);
  EXPECT_EQ(Shown(), kBackground);
  QTest::mouseMove(button_, kOutside);
  EXPECT_EQ(Shown(), kFlat);
  EXPECT_TRUE(button_->property("PictureUp").value<QPixmap>().isNull());
}

TEST_F(ButtonTest, AutoSizeTakesTheFlatPictureSizeAtTheNextSizeChange) {
  Show();
  button_->setProperty("AutoSize", true);
  button_->setProperty("PictureFlat", Solid(kFlat, {120, 40}));
  // Neither switching AutoSize on nor setting a 120 by 40 picture resizes the button. The resize
  // to 60 by 20 below does, and ends at 120 by 40.
  EXPECT_EQ(button_->size(), QSize(100, 25));
  button_->resize(60, 20);
  EXPECT_EQ(button_->size(), QSize(120, 40));
}

TEST_F(ButtonTest, APictureWithoutImageKeepsThePictureAndMakesTheBoxASquare) {
  Show();
  button_->setProperty("PictureFlat", Solid(kFlat, {100, 25}));
  button_->setProperty("AutoSize", true);
  button_->setProperty("PictureFlat", QPixmap());
  // The null pixmap leaves the old picture on screen but still counts for the size: the resize to
  // 90 by 30 ends at 25 by 25, neither the size asked for nor the picture's 100 by 25.
  EXPECT_EQ(Shown(), kFlat);
  button_->resize(90, 30);
  EXPECT_EQ(button_->size(), QSize(25, 25));
}

TEST_F(ButtonTest, ButtonsVisibleChangesNothingVisibleAndIsStoredUnderVisible) {
  WithPictures();
  Show();
  const QImage before = button_->grab().toImage();
  button_->setProperty("ButtonsVisible", false);
  EXPECT_EQ(button_->grab().toImage(), before);
  const MemoryPropertyBag stored = Written(button_);
  // The stored key differs from the property name, so a description made by hand has to say
  // Visible; Create turns it back into ButtonsVisible.
  EXPECT_EQ(stored.Find("Visible"), QVariant(false));
  EXPECT_FALSE(stored.Find("ButtonsVisible"));
  QWidget* restored = ProgramRegistry().Create("Orlenbutton.FButton", stored, &window_);
  EXPECT_FALSE(restored->property("ButtonsVisible").toBool());
}

TEST_F(ButtonTest, ANewButtonStoresNothingAndEveryChangedValueInOrder) {
  // Values at their defaults are left out of the bag, so a new button writes no keys.
  EXPECT_TRUE(Written(button_).Keys().isEmpty());
  WithPictures();
  button_->setProperty("ButtonsVisible", false);
  button_->setProperty("AutoSize", true);
  button_->setProperty("Enabled", false);
  button_->setProperty("ToolTipText", QStringLiteral("Следующий ход"));
  const MemoryPropertyBag stored = Written(button_);
  // The order is fixed by the writer, not by the order of the changes: the flat picture was set
  // first but comes after the other two, and ButtonsVisible was set after the pictures but leads
  // as Visible.
  EXPECT_EQ(stored.Keys(), QStringList({"Visible", "PictureUp", "PictureDown", "PictureFlat", "AutoSize",
                                        "Enabled", "ToolTipText"}));

  RecordingBag description;
  for (const QString& key : stored.Keys()) description.Store(key, *stored.Find(key));
  QWidget* restored = ProgramRegistry().Create("Orlenbutton.FButton", description, &window_);
  // Creating reads the same keys in the same order as writing stores them, so a change to one side
  // has to be made to the other.
  EXPECT_EQ(description.read, stored.Keys());
  EXPECT_FALSE(restored->property("ButtonsVisible").toBool());
  EXPECT_TRUE(restored->property("AutoSize").toBool());
  EXPECT_FALSE(restored->property("Enabled").toBool());
  EXPECT_EQ(restored->property("ToolTipText").toString(), QStringLiteral("Следующий ход"));
  // Compared as images because QPixmap has no equality of its own.
  EXPECT_EQ(restored->property("PictureDown").value<QPixmap>().toImage(), Solid(kDown, {100, 25}).toImage());
  EXPECT_EQ(Written(restored).Keys(), stored.Keys());
}

TEST_F(ButtonTest, MissingKeysReadAsTheirDefaults) {
  QWidget* restored = ProgramRegistry().Create("Orlenbutton.FButton", MemoryPropertyBag{}, &window_);
  // Differs from the default 100 by 25, so a button that reset its size when first shown would be
  // noticed.
  restored->resize(80, 30);
  Show();
  EXPECT_TRUE(restored->property("ButtonsVisible").toBool());
  EXPECT_FALSE(restored->property("AutoSize").toBool());
  EXPECT_TRUE(restored->property("Enabled").toBool());
  EXPECT_TRUE(restored->property("ToolTipText").toString().isEmpty());
  // A restored button keeps the size its window gives it.
  EXPECT_EQ(restored->size(), QSize(80, 30));
  EXPECT_EQ(ColourAt(restored, {5, 5}), kBackground);
}

// The tooltip text at a point of the button, as its tooltip shows it.
// (A widget that shows no tooltip ignores the tooltip event.)
QString TipAt(QWidget* button, QPoint point) {
  // Events start out accepted, so a refusal has to come from the widget. Without looking at it,
  // the text of an earlier tooltip still on screen could be returned.
  QHelpEvent help(QEvent::ToolTip, point, button->mapToGlobal(point));
  QApplication::sendEvent(button, &help);
  return help.isAccepted() ? QToolTip::text() : QString();
}

TEST_F(ButtonTest, TheTooltipCoversTheButtonAndFollowsANewTextAndSize) {
  button_->setProperty("ToolTipText", QStringLiteral("Конец хода"));
  EXPECT_EQ(TipAt(button_, kInside), QString());  // made only when the button is first shown
  Show();
  EXPECT_EQ(TipAt(button_, kInside), QStringLiteral("Конец хода"));
  button_->setProperty("ToolTipText", QStringLiteral("Отмена"));
  EXPECT_EQ(TipAt(button_, kInside), QStringLiteral("Отмена"));
  // x 150 is beyond the 100 pixel button, so there is no tip; after the resize to 200 the same
  // point is covered. The area has to follow the size.
  EXPECT_EQ(TipAt(button_, {150, 10}), QString());
  button_->resize(200, 25);
  EXPECT_EQ(TipAt(button_, {150, 10}), QStringLiteral("Отмена"));
  button_->setProperty("ToolTipText", QString());
  EXPECT_EQ(TipAt(button_, kInside), QString());
}

// A window that may keep tooltip texts of its own for the controls it holds.
class TipKeepingWindow : public QWidget, public ToolTipHost {
  Q_OBJECT
  Q_INTERFACES(quorvane::ToolTipHost)

 public:
  explicit TipKeepingWindow(bool offers) : offers_(offers) { resize(300, 100); }

  std::optional<QString> ControlToolTip(const QWidget* control) const override {
    // The two empty answers differ: nullopt says the window keeps no texts, so the control uses
    // its own, while an empty string says it keeps them but has none for this control, and that
    // still hides the control's own text.
    if (!offers_) return std::nullopt;
    const auto found = texts.find(control);
    return found == texts.end() ? QString() : found->second;
  }
  // Stores without looking at offers_, so an empty map after a write shows that the button itself
  // held back.
  void SetControlToolTip(const QWidget* control, const QString& text) override { texts[control] = text; }

  std::map<const QWidget*, QString> texts;

 private:
  bool offers_;
};

TEST(ButtonHostToolTip, AHostsTooltipTextReplacesTheOwnOneWhichIsStillStored) {
  TipKeepingWindow window(true);
  const MemoryPropertyBag description{{"ToolTipText", QStringLiteral("свой")}};
  QWidget* button = ProgramRegistry().Create("Orlenbutton.FButton", description, &window);
  ASSERT_NE(button, nullptr);
  // The window has no text for the button yet, and that empty answer wins over the one from the
  // description.
  EXPECT_EQ(button->property("ToolTipText").toString(), QString());
  button->setProperty("ToolTipText", QStringLiteral("окна"));
  EXPECT_EQ(window.texts[button], QStringLiteral("окна"));
  EXPECT_EQ(button->property("ToolTipText").toString(), QStringLiteral("окна"));
  // The text given to the window does not reach the button's own, so storing writes what the
  // description held.
  EXPECT_EQ(Written(button).Find("ToolTipText"), QVariant(QStringLiteral("свой")));
  // The tooltip is made when the button is first shown, so asking for it earlier would find none.
  window.show();
  EXPECT_EQ(TipAt(button, kInside), QStringLiteral("окна"));
}

TEST(ButtonHostToolTip, AHostWithoutTooltipTextsLeavesTheOwnOne) {
  TipKeepingWindow window(false);
  const MemoryPropertyBag description{{"ToolTipText", QStringLiteral("свой")}};
  QWidget* button = ProgramRegistry().Create("Orlenbutton.FButton", description, &window);
  EXPECT_EQ(button->property("ToolTipText").toString(), QStringLiteral("свой"));
  button->setProperty("ToolTipText", QStringLiteral("новый"));
  EXPECT_TRUE(window.texts.empty());
  // Without texts in the window, the write changes the button's own text, and that is what gets
  // stored.
  EXPECT_EQ(Written(button).Find("ToolTipText"), QVariant(QStringLiteral("новый")));
}

}  // namespace
}  // namespace quorvane

#include "ButtonTest.moc"
