/*
 * Checks how a dotted name, library part first and control part second, becomes a live control,
 * either new or built from a property description. The lookups that should succeed share the
 * registry of the program folder, while the broken library case makes its own registry over a
 * temporary folder. Failures are read from WarningCatcher, whose message list is static, so a
 * catcher has to exist before the failing call and its end empties the list for the next case.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "ControlTestSupport.h"

namespace quorvane {
namespace {

TEST(ControlRegistry, CreatesBothControlsByTheirRegisteredNames) {
  QWidget window;
  const struct {
    const char* name;
    const char* property;
  } cases[] = {{"Orlenbutton.FButton", "PictureFlat"}, {"Orlenscroll.gsbScrollBar", "SmallChange"}};
  for (const auto& c : cases) {
    QWidget* control = ProgramRegistry().CreateNew(c.name, &window);
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_EQ(control->parentWidget(), &window);
    EXPECT_GE(control->metaObject()->indexOfProperty(c.property), 0) << c.name;
    EXPECT_NE(qobject_cast<HostedControl*>(control), nullptr) << c.name;
  }
}

TEST(ControlRegistry, ADescriptionFromANewControlBuildsTheSameControl) {
  MemoryPropertyBag description = ProgramRegistry().NewDescription("Orlenscroll.gsbScrollBar");
  // Max is the one value changed here. The thumb picture has to come from NewDescription itself,
  // because a picture missing from a description reads as none.
  description.Store("Max", 3);
  QWidget window;
  QWidget* bar = ProgramRegistry().Create("Orlenscroll.gsbScrollBar", description, &window);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->property("Max").toInt(), 3);
  EXPECT_EQ(bar->property("ThumbAlignment").toInt(), 4);
  EXPECT_EQ(bar->property("PictureThumb").value<QPixmap>().size(), QSize(21, 21));
}

TEST(ControlRegistry, NamesThatCannotBeResolvedGiveAMessageAndNoControl) {
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"Orlenbutton.Nothing", "Control library Orlenbutton has no control Nothing"},
      {"Nosuch.FButton", "Cannot load the control library"},
      {"Orlenbutton", "Not a registered control name: Orlenbutton"},
      {"../Orlenbutton.FButton", "Not a registered control name"},
      {"Orlenbutton.FButton.Extra", "Not a registered control name"},
      {"", "Not a registered control name"},
  };
  for (const auto& c : cases) {
    // Made anew for each case, so that message 0 below belongs to this name and not to the
    // previous one.
    WarningCatcher warnings;
    QWidget window;
    EXPECT_EQ(ProgramRegistry().CreateNew(c.name, &window), nullptr) << c.name;
    EXPECT_EQ(ProgramRegistry().Create(c.name, MemoryPropertyBag{}, &window), nullptr) << c.name;
    EXPECT_TRUE(window.children().isEmpty()) << c.name;
    // Two failing calls, two warnings: CreateNew and Create both have to report the name.
    ASSERT_EQ(WarningCatcher::Messages().size(), 2) << c.name;
    EXPECT_TRUE(WarningCatcher::Messages()[0].contains(c.message))
        << WarningCatcher::Messages()[0].toStdString();
  }
}

TEST(ControlRegistry, ABrokenLibraryFileGivesAMessageAndNoControl) {
  QTemporaryDir folder;
  QFile broken(folder.filePath("libOrlenbutton.so"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a library");
  // Closing flushes the text to disk before the registry tries to load the file.
  broken.close();
  ControlRegistry registry(folder.path());
  WarningCatcher warnings;
  EXPECT_EQ(registry.CreateNew("Orlenbutton.FButton"), nullptr);
  EXPECT_TRUE(registry.NewDescription("Orlenbutton.FButton").Keys().isEmpty());
  ASSERT_EQ(WarningCatcher::Messages().size(), 2);
  EXPECT_TRUE(WarningCatcher::Messages()[0].contains(folder.filePath("libOrlenbutton.so")));
}

}  // namespace
}  // namespace quorvane
