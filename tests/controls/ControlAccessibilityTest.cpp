/*
 * Looks at a button and a scroll bar through Qt's accessibility interfaces, the way a screen
 * reader does, and compares the answers with the controls' properties and signals. The fixture
 * makes both controls in one window, the button with a tooltip and the bar at 30 in a range of 10
 * to 200. Tests change a property and ask the same interface again, or act through the interface
 * and look at the control. Presses arrive by way of the event loop, while values are written at
 * once.
 */
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "ControlTestSupport.h"

namespace quorvane {
namespace {

// Qt owns and caches the interface, so callers must not delete it. It is null for a widget that
// has none.
QAccessibleInterface* Accessible(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

class ControlAccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(400, 100);
    button_ = ProgramRegistry().Create("Orlenbutton.FButton",
                                       MemoryPropertyBag{{"ToolTipText", QStringLiteral("Сохранить игру")}},
                                       &window_);
    bar_ = ProgramRegistry().CreateNew("Orlenscroll.gsbScrollBar", &window_);
    ASSERT_TRUE(button_ && bar_);
    bar_->setGeometry(10, 50, 200, 21);
    // The range goes in before the value, so that 30 already lies within it when written.
    bar_->setProperty("Min", 10);
    bar_->setProperty("Max", 200);
    bar_->setProperty("SmallChange", 2);
    bar_->setProperty("value", 30);
    window_.show();
  }

  QWidget window_;
  QWidget* button_ = nullptr;
  QWidget* bar_ = nullptr;
};

TEST_F(ControlAccessibilityTest, AButtonIsAPushButtonNamedByItsTooltipInTheLanguageShown) {
  QAccessibleInterface* button = Accessible(button_);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->role(), QAccessible::Button);
  EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Сохранить игру"));
  // No children, so assistive tools meet the button as a single object.
  EXPECT_EQ(button->childCount(), 0);
  EXPECT_TRUE(button->state().focusable);
  button_->setProperty("ToolTipText", QStringLiteral("Save game"));
  // Asked of the interface fetched before the change: the name has to be read from the control at
  // each request, not kept from the first.
  EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Save game"));
  // A name the window gives wins over the tooltip.
  button_->setAccessibleName(QStringLiteral("Новая игра"));
  EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Новая игра"));
}

TEST_F(ControlAccessibilityTest, PressThroughTheInterfaceRaisesClickOnceLikeAClick) {
  QAccessibleActionInterface* actions = Accessible(button_)->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_EQ(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
  QSignalSpy clicks(button_, SIGNAL(Click()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  // Raised from the event loop, so the caller does not wait for what the click opens.
  EXPECT_EQ(clicks.count(), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks.count(), 1);

  button_->setProperty("Enabled", false);
  // The interface stays the same while its list of actions follows Enabled.
  EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  // A press is raised from the event loop, so without this a click wrongly queued by the disabled
  // button would go unnoticed.
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_TRUE(Accessible(button_)->state().disabled);
}

TEST_F(ControlAccessibilityTest, AScrollBarIsASliderWithItsValueRangeAndStep) {
  QAccessibleInterface* bar = Accessible(bar_);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->role(), QAccessible::Slider);
  EXPECT_EQ(bar->childCount(), 0);
  QAccessibleValueInterface* value = bar->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 30);
  EXPECT_EQ(value->minimumValue().toInt(), 10);
  EXPECT_EQ(value->maximumValue().toInt(), 200);
  EXPECT_EQ(value->minimumStepSize().toInt(), 2);
  EXPECT_EQ(bar->text(QAccessible::Value), QStringLiteral("30"));
  // End takes the bar to its Max of 200, and the interface fetched earlier has to report it.
  QTest::keyClick(bar_, Qt::Key_End);
  EXPECT_EQ(value->currentValue().toInt(), 200);
}

TEST_F(ControlAccessibilityTest, SettingTheSlidersValueWritesValueWithItsChange) {
  QAccessibleValueInterface* value = Accessible(bar_)->valueInterface();
  QSignalSpy changes(bar_, SIGNAL(Change()));
  // 500 is cut to the Max of 200 and -3 raised to the Min of 10, while the double 44.0 is taken as
  // 44. The value goes 30, 77, 200, 10, 44, so each write is a real change and must raise Change
  // once. The last case leaves the 44 that the end of the test relies on.
  const struct {
    QVariant set;
    int stored;
  } cases[] = {{77, 77}, {500, 200}, {-3, 10}, {44.0, 44}};
  for (const auto& c : cases) {
    changes.clear();
    value->setCurrentValue(c.set);
    EXPECT_EQ(bar_->property("value").toInt(), c.stored) << c.set.toString().toStdString();
    EXPECT_EQ(changes.count(), 1);
  }
  changes.clear();
  // Text that is no number must be dropped. Converted blindly it would give 0, which the range
  // would turn into 10.
  value->setCurrentValue(QStringLiteral("много"));
  EXPECT_EQ(changes.count(), 0);
  bar_->setProperty("Enabled", false);
  value->setCurrentValue(100);
  // 100 is within the range, so only the disabled state can have kept the 44.
  EXPECT_EQ(bar_->property("value").toInt(), 44);
}

TEST_F(ControlAccessibilityTest, AScrollBarIsNamedByItsAccessibleNameOrItsLabel) {
  // The window is the label's parent and deletes it.
  auto* label = new QLabel(QStringLiteral("Корабли: 10"), &window_);
  label->setBuddy(bar_);
  EXPECT_EQ(Accessible(bar_)->text(QAccessible::Name), QStringLiteral("Корабли: 10"));
  label->setText(QStringLiteral("Корабли: 12"));
  EXPECT_EQ(Accessible(bar_)->text(QAccessible::Name), QStringLiteral("Корабли: 12"));
  // Given while the label is still the bar's buddy, so this shows which of the two names wins.
  bar_->setAccessibleName(QStringLiteral("Количество планет: 30"));
  EXPECT_EQ(Accessible(bar_)->text(QAccessible::Name), QStringLiteral("Количество планет: 30"));
}

}  // namespace
}  // namespace quorvane
