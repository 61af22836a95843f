/*
 * Checks that properties, signals and stored keys addressed by a wrong name are reported instead
 * of passing silently. Reports go to a handler that can be replaced: WrongNameCatcher collects
 * them for most of the tests, and the last test clears the handler to see the default one write to
 * the log. Where the name is wrong only in its case, the report adds the right spelling.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "ControlTestSupport.h"
#include "host/ControlNames.h"
#include "support/WrongNames.h"

namespace quorvane {
namespace {

constexpr const char* kBar = "Orlenscroll.gsbScrollBar";
constexpr const char* kButton = "Orlenbutton.FButton";

// A misspelt or miscased property neither adds a dynamic property nor passes unseen; the right
// one is written and read back without a word.
TEST(ControlNames, PropertiesByNameAreCheckedBothWays) {
  // "Value" differs from value only in case, so its report names the right one; "Valeu" has no
  // such match and gets no hint. The text given for Max is a right name with a value that cannot
  // be converted, which is reported in other words.
  const struct {
    const char* control;
    const char* name;
    QVariant value;
    const char* report;  // none for a property the control has
  } cases[] = {
      {kBar, "value", 7, nullptr},
      {kBar, "Value", 7, "gsbScrollBar has no property Value (it has value)"},
      {kBar, "Valeu", 7, "gsbScrollBar has no property Valeu"},
      {kBar, "Max", QStringLiteral("many"), "gsbScrollBar cannot take QString for its property Max"},
      {kButton, "ToolTipText", QStringLiteral("Да"), nullptr},
      {kButton, "TooltipText", QStringLiteral("Да"),
       "FButton has no property TooltipText (it has ToolTipText)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    QWidget* control = ProgramRegistry().CreateNew(c.control, &window);
    ASSERT_NE(control, nullptr);
    // Made after the control, so it collects what the calls below report and nothing from the
    // creation.
    WrongNameCatcher wrong;
    EXPECT_EQ(SetControlProperty(control, c.name, c.value), c.report == nullptr);
    // A refused value still leaves a property that can be read, so just the "has no property"
    // reports go with an invalid result.
    const bool known = c.report == nullptr || !QByteArray(c.report).contains("has no property");
    EXPECT_EQ(ControlProperty(control, c.name).isValid(), known);
    if (c.report == nullptr) {
      EXPECT_EQ(ControlProperty(control, c.name), c.value);
    }
    // Qt's own setProperty would quietly add a dynamic property for an unknown name.
    EXPECT_TRUE(control->dynamicPropertyNames().isEmpty());
    if (c.report == nullptr) {
      EXPECT_TRUE(wrong.messages.isEmpty()) << wrong.messages.join('|').toStdString();
    } else {
      ASSERT_FALSE(wrong.messages.isEmpty());
      // The write ran before the read, so its report comes first; the read of an unknown name may
      // add another.
      EXPECT_EQ(wrong.messages[0].toStdString(), c.report);
    }
  }
}

TEST(ControlNames, SignalsByNameAreChecked) {
  QWidget window;
  QWidget* bar = ProgramRegistry().CreateNew(kBar, &window);
  QWidget* button = ProgramRegistry().CreateNew(kButton, &window);
  WrongNameCatcher wrong;
  EXPECT_GE(ControlSignalIndex(bar, "Change"), 0);
  EXPECT_GE(ControlSignalIndex(bar, "Scroll"), 0);
  EXPECT_GE(ControlSignalIndex(button, "Click"), 0);
  EXPECT_TRUE(wrong.messages.isEmpty());
  // A missing signal gives -1. "click" is off only in case and gets a hint, "Changed" matches
  // nothing.
  EXPECT_EQ(ControlSignalIndex(button, "click"), -1);
  EXPECT_EQ(ControlSignalIndex(bar, "Changed"), -1);
  EXPECT_EQ(wrong.messages.join('|').toStdString(),
            "FButton has no signal click() (it has Click)|gsbScrollBar has no signal Changed()");
}

// The stored keys stay what the files hold ("Value"); the Qt name in a description is caught.
TEST(ControlNames, DescriptionKeysTheControlDoesNotStoreAreReported) {
  QWidget window;
  {
    WrongNameCatcher wrong;
    MemoryPropertyBag description = ProgramRegistry().NewDescription(kBar);
    description.Store("Max", 50);
    description.Store("Value", 20);
    QWidget* bar = ProgramRegistry().Create(kBar, description, &window);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(ControlProperty(bar, "value").toInt(), 20);
    EXPECT_TRUE(wrong.messages.isEmpty()) << wrong.messages.join('|').toStdString();
  }
  WrongNameCatcher wrong;
  // value is the property's name, but the stored key is Value, so the 20 is not taken and the bar
  // stays at 0. PictureFlatt is reported even with an empty value: the key alone counts.
  const MemoryPropertyBag description{{"Max", 50}, {"value", 20}, {"PictureFlatt", QVariant()}};
  QWidget* bar = ProgramRegistry().Create(kBar, description, &window);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(ControlProperty(bar, "value").toInt(), 0);
  // Key reports give the full registered name, unlike the property and signal reports with their
  // short class name.
  EXPECT_EQ(wrong.messages.join('|').toStdString(),
            "Orlenscroll.gsbScrollBar stores no key value (it stores Value)|"
            "Orlenscroll.gsbScrollBar stores no key PictureFlatt");
}

// Outside the tests a wrong name is logged, once however often it is used.
TEST(ControlNames, TheDefaultReportLogsEachWrongNameOnce) {
  // An empty handler brings back the default report. The former one is kept and restored at the
  // end for the tests that follow; an ASSERT in between would return early and skip that.
  const WrongNameHandler tests = SetWrongNameHandler({});
  QWidget window;
  QWidget* bar = ProgramRegistry().CreateNew(kBar, &window);
  {
    WarningCatcher warnings;
    // Three writes with different values but one wrong name, so one line is expected in the log.
    for (int write = 0; write < 3; ++write) SetControlProperty(bar, "Minimum", write);
    ControlSignalIndex(bar, "Changing");
    EXPECT_EQ(WarningCatcher::Messages().join('|').toStdString(),
              "gsbScrollBar has no property Minimum|gsbScrollBar has no signal Changing()");
  }
  SetWrongNameHandler(tests);
}

}  // namespace
}  // namespace quorvane
