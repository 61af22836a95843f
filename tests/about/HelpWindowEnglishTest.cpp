/*
 * Runs the help window with the English translation installed and checks its texts, which
 * language's page it shows for an address, and the fallback to Russian. Tests use either the
 * shipped pages or a small page tree that HelpFolder writes to a temporary folder, so they control
 * which languages exist. The language comes from the EnglishTranslation object alive in the test,
 * not from an argument to ShowHelpFrom. Each test ends with Close, which destroys the window while
 * its owner is still alive.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "support/EnglishTranslation.h"
#include "ui/HelpWindow.h"

namespace quorvane {
namespace {

// Closing only queues the window's deletion, and no event loop runs here to carry it out, so the
// deferred deletes are sent by hand. The pointer dangles after this call.
void Close(HelpWindow* help) {
  help->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The help window's own texts with the built English translation (its pages are the shipped ones).
TEST(HelpWindowInEnglish, TitleButtonsAndTheMissingPagesMessage) {
  // Declared before the owner, so it is destroyed after it and the translation outlasts every
  // widget of the test.
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  QWidget owner;
  HelpWindow* help = ShowHelpFrom(&owner, QStringLiteral(QUORVANE_PROGRAM_DIR));
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->windowTitle().startsWith("Quorvane — Help: ")) << help->windowTitle().toStdString();
  QStringList buttons;
  for (const QPushButton* button : help->findChildren<QPushButton*>()) buttons << button->text();
  // Sorting makes the check independent of child order: "C" comes before "F", and the arrow "◀"
  // (U+25C0) after both.
  buttons.sort();
  EXPECT_EQ(buttons, QStringList({"Contents", "Forward ▶", "◀ Back"}));
  Close(help);

  QTemporaryDir empty;
  // The first window is gone by now, so the same owner gets a new one that looks in the empty
  // folder.
  help = ShowHelpFrom(&owner, empty.path() + "/");
  EXPECT_TRUE(help->Browser()->toPlainText().startsWith("The help pages were not found: there is no file "));
  Close(help);
}

// The help window in English opens the English contents, styled by the one shared style sheet.
TEST(HelpWindowInEnglish, OpensTheEnglishContents) {
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  QWidget owner;
  HelpWindow* help = ShowHelpFrom(&owner, QStringLiteral(QUORVANE_PROGRAM_DIR));
  QTextBrowser* browser = help->Browser();
  EXPECT_EQ(browser->source().toLocalFile(), QStringLiteral(QUORVANE_PROGRAM_DIR "help/en/index.html"));
  EXPECT_EQ(browser->documentTitle(), "Contents");
  EXPECT_EQ(help->windowTitle(), "Quorvane — Help: Contents");
  EXPECT_TRUE(browser->toPlainText().contains("Your first game in five steps"));
  // A colour other than the default shows that the page in en/ found the style sheet one folder
  // up.
  const QTextCursor heading = browser->document()->find("Quorvane — Help");
  ASSERT_FALSE(heading.isNull());
  EXPECT_EQ(heading.charFormat().foreground().color(), QColor(0x27, 0x38, 0x6b));  // help.css's h1

  // The relative address is resolved against the English page now open, so the English title is
  // expected.
  browser->setSource(QUrl("menu.html#command-line"));
  EXPECT_EQ(browser->documentTitle(), "The main menu and the settings");
  EXPECT_TRUE(browser->toPlainText().contains("--version"));
  Close(help);
}

// A program folder whose help has a contents page and a battles page in Russian, and, when asked,
// an English contents page.
struct HelpFolder {
  // Deleted with its pages when the struct goes out of scope, so it has to outlive the window
  // reading them.
  QTemporaryDir dir;
  QString Path() const { return dir.path() + "/"; }
  void Put(const QString& page, const QString& title, const QString& links) {
    // A page such as "en/index.html" needs its subfolder made first, as opening a file for writing
    // creates no folders.
    QDir().mkpath(QFileInfo(Path() + kHelpFolder + page).path());
    QFile file(Path() + kHelpFolder + page);
    // A failed fatal assertion leaves only Put; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        QStringLiteral(
            "<html><head><meta charset=\"utf-8\"><title>%1</title></head><body><p>%1</p>%2</body></html>")
            .arg(title, links)
            .toUtf8());
  }
};

// The fallback is decided page by page: battles.html has no English file and opens in Russian, yet
// index.html asked for from there opens in English, although a Russian index.html exists too.
TEST(HelpWindowInEnglish, APageWithoutEnglishIsShownInRussianAndItsLinksLeadBackToEnglish) {
  const testing::EnglishTranslation english;
  HelpFolder folder;
  folder.Put("index.html", QString::fromUtf8("Содержание"), "<a href=\"battles.html\">b</a>");
  folder.Put("battles.html", QString::fromUtf8("Бои"), "<a href=\"index.html\">c</a>");
  folder.Put("en/index.html", "Contents", "<a href=\"battles.html\">Battles</a>");
  QWidget owner;
  HelpWindow* help = ShowHelpFrom(&owner, folder.Path());
  QTextBrowser* browser = help->Browser();
  EXPECT_EQ(browser->documentTitle(), "Contents");
  browser->setSource(QUrl("battles.html"));
  EXPECT_EQ(browser->documentTitle(), QString::fromUtf8("Бои"));
  browser->setSource(QUrl("index.html"));
  EXPECT_EQ(browser->documentTitle(), "Contents");
  Close(help);
}

TEST(HelpWindowInEnglish, WithoutEnglishPagesTheRussianContentsOpen) {
  const testing::EnglishTranslation english;
  HelpFolder folder;
  folder.Put("index.html", QString::fromUtf8("Содержание"), "<a href=\"battles.html\">b</a>");
  folder.Put("battles.html", QString::fromUtf8("Бои"), "");
  QWidget owner;
  HelpWindow* help = ShowHelpFrom(&owner, folder.Path());
  EXPECT_EQ(help->Browser()->documentTitle(), QString::fromUtf8("Содержание"));
  help->Browser()->setSource(QUrl("battles.html"));
  EXPECT_EQ(help->Browser()->documentTitle(), QString::fromUtf8("Бои"));
  Close(help);
}

// In Russian the English pages beside the Russian ones stay unread.
TEST(HelpWindowInRussian, KeepsToTheRussianPages) {
  // No EnglishTranslation is created here, which is what keeps this test in Russian.
  HelpFolder folder;
  folder.Put("index.html", QString::fromUtf8("Содержание"), "");
  folder.Put("en/index.html", "Contents", "");
  QWidget owner;
  HelpWindow* help = ShowHelpFrom(&owner, folder.Path());
  EXPECT_EQ(help->Browser()->documentTitle(), QString::fromUtf8("Содержание"));
  EXPECT_EQ(help->Browser()->source().toLocalFile(), folder.Path() + "help/index.html");
  Close(help);
}

}  // namespace
}  // namespace quorvane
