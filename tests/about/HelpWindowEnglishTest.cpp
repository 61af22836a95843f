#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "support/EnglishTranslation.h"
#include "ui/HelpWindow.h"

namespace quorvane {
namespace {

void Close(HelpWindow* help) {
  help->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The help window's own texts with the built English translation (its pages are the shipped ones).
TEST(HelpWindowInEnglish, TitleButtonsAndTheMissingPagesMessage) {
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  QWidget owner;
  HelpWindow* help = ShowHelpFrom(&owner, QStringLiteral(QUORVANE_PROGRAM_DIR));
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->windowTitle().startsWith("Quorvane — Help: ")) << help->windowTitle().toStdString();
  QStringList buttons;
  for (const QPushButton* button : help->findChildren<QPushButton*>()) buttons << button->text();
  buttons.sort();
  EXPECT_EQ(buttons, QStringList({"Contents", "Forward ▶", "◀ Back"}));
  Close(help);

  QTemporaryDir empty;
  help = ShowHelpFrom(&owner, empty.path() + "/");
  EXPECT_TRUE(help->Browser()->toPlainText().startsWith("The help pages were not found: there is no file "));
  Close(help);
}

}  // namespace
}  // namespace quorvane
