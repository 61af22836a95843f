/*
 * Checks the shipped help pages as files and then the window that shows them. The page test walks
 * the links from the contents page; the window tests open help through ShowHelpFrom and drive it
 * with addresses, clicks and keys, reading the result from its browser. An owner has at most one
 * open help window, which is destroyed on closing, so tests that look for its end hold it in a
 * QPointer and deliver the deferred deletes first.
 */
#include "ui/HelpWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace quorvane {
namespace {

// Has to end with a slash, because folder names are appended to it directly.
const QString kProgramFolder = QStringLiteral(QUORVANE_PROGRAM_DIR);

QString ShippedHelp() {
  return kProgramFolder + kHelpFolder;
}

// Gives an empty string when the file can't be opened, which the page walk treats as a fatal
// failure.
QString ReadPage(const QString& name) {
  QFile file(ShippedHelp() + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// Takes every double-quoted href, including that of a style sheet link, so the walk also checks
// that the style sheet exists.
QStringList LinksOf(const QString& html) {
  QStringList links;
  static const QRegularExpression href(R"re(href\s*=\s*"([^"]*)")re");
  for (const QRegularExpressionMatch& match : href.globalMatch(html)) links << match.captured(1);
  return links;
}

// The file name leaves out both folder and anchor, so "menu.html#command-line" compares as
// "menu.html".
QString PageOf(const QTextBrowser* browser) {
  return browser->source().fileName();
}

// Sends the queued deletion at once, since the tests run no event loop that would do it; the
// pointer must not be used afterwards.
void CloseHelp(HelpWindow* help) {
  help->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A breadth-first walk from the contents page. Whatever is shipped but not in the reached set at
// the end is a page the player can't get to by links.
TEST(HelpPages, EveryLinkLeadsToAShippedPageAndEveryPageIsReachable) {
  const QStringList shipped = QDir(ShippedHelp()).entryList({"*.html"}, QDir::Files);
  ASSERT_TRUE(shipped.contains(kHelpContents));
  QSet<QString> reached{kHelpContents};
  QStringList queue{kHelpContents};
  while (!queue.isEmpty()) {
    const QString page = queue.takeFirst();
    const QString html = ReadPage(page);
    ASSERT_FALSE(html.isEmpty()) << page.toStdString();
    EXPECT_TRUE(html.contains("<title>")) << page.toStdString();
    for (const QString& link : LinksOf(html)) {
      // Drops the anchor; a link of only "#name" leaves an empty target, and the check then sees
      // the help folder itself.
      const QString target = link.section('#', 0, 0);
      EXPECT_FALSE(link.contains(':')) << page.toStdString() << ": outside link " << link.toStdString();
      EXPECT_TRUE(QFileInfo::exists(ShippedHelp() + target))
          << page.toStdString() << ": " << link.toStdString();
      // Marking a page when it is queued, not when it is read, lets it in once, so pages linking
      // to each other don't keep the loop running.
      if (target.endsWith(".html") && !reached.contains(target)) {
        reached.insert(target);
        queue << target;
      }
    }
    // The way back must be exactly the contents page's name; a link to an anchor in it doesn't
    // count.
    if (page != kHelpContents) {
      EXPECT_TRUE(LinksOf(html).contains(kHelpContents)) << page.toStdString() << " has no way back";
    }
  }
  for (const QString& page : shipped) EXPECT_TRUE(reached.contains(page)) << page.toStdString();
}

TEST(HelpWindow, ShowHelpOpensTheContentsOwnedByTheCaller) {
  QWidget owner;
  owner.resize(1024, 740);
  owner.show();
  HelpWindow* help = ShowHelpFrom(&owner, kProgramFolder);
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  // It has a parent yet is a top-level window: the parent gives ownership, not a place inside the
  // owner.
  EXPECT_TRUE(help->isWindow());
  EXPECT_EQ(help->parentWidget(), &owner);
  EXPECT_EQ(PageOf(help->Browser()), kHelpContents);
  EXPECT_EQ(help->Browser()->documentTitle(), QString::fromUtf8("Содержание"));
  EXPECT_TRUE(help->Browser()->toPlainText().contains(QString::fromUtf8("Первая партия")));
  CloseHelp(help);
}

TEST(HelpWindow, SecondShowHelpRaisesTheSameWindowAtItsPage) {
  QWidget owner;
  HelpWindow* help = ShowHelpFrom(&owner, kProgramFolder);
  help->Browser()->setSource(QUrl("battles.html"));
  // The second call must neither build another window nor send the reader back to the contents.
  EXPECT_EQ(ShowHelpFrom(&owner, kProgramFolder), help);
  EXPECT_EQ(PageOf(help->Browser()), "battles.html");
  EXPECT_EQ(help->Browser()->documentTitle(), QString::fromUtf8("Бои"));
  QPointer<HelpWindow> first(help);
  CloseHelp(help);
  // A null QPointer proves the window was destroyed, not just hidden; the next call therefore
  // starts afresh at the contents.
  EXPECT_TRUE(first.isNull());
  HelpWindow* again = ShowHelpFrom(&owner, kProgramFolder);
  EXPECT_EQ(PageOf(again->Browser()), kHelpContents);
  CloseHelp(again);
}

TEST(HelpWindow, ClickedLinkOpensItsTopicAndTheButtonsWalkBackForwardAndHome) {
  QWidget owner;
  HelpWindow* help = ShowHelpFrom(&owner, kProgramFolder);
  QTextBrowser* browser = help->Browser();
  EXPECT_FALSE(help->BackButton()->isEnabled());
  // The click below needs real coordinates, so the window must be on screen and laid out first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));

  const QTextCursor link = browser->document()->find(QString::fromUtf8("Производство кораблей"));
  ASSERT_FALSE(link.isNull());
  QTextCursor inside(browser->document());
  // Three characters into the link text, so that the click lands within the link and not on its
  // edge.
  inside.setPosition(link.selectionStart() + 3);
  browser->setTextCursor(inside);
  // Must come before the rectangle is taken, because scrolling changes it. The rectangle is in
  // viewport coordinates, hence the click on the viewport.
  browser->ensureCursorVisible();
  const QPoint place = browser->cursorRect(inside).center();
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, place);
  EXPECT_EQ(PageOf(browser), "production.html");
  EXPECT_TRUE(help->BackButton()->isEnabled());

  QTest::mouseClick(help->BackButton(), Qt::LeftButton);
  EXPECT_EQ(PageOf(browser), kHelpContents);
  EXPECT_TRUE(help->ForwardButton()->isEnabled());
  QTest::mouseClick(help->ForwardButton(), Qt::LeftButton);
  EXPECT_EQ(PageOf(browser), "production.html");
  // Going to the contents adds a history entry instead of rewinding: the history is now contents,
  // production, contents, so Alt+Left below leads to production.html.
  QTest::mouseClick(help->ContentsButton(), Qt::LeftButton);
  EXPECT_EQ(PageOf(browser), kHelpContents);
  // The keys the help page promises.
  QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(PageOf(browser), "production.html");
  QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(PageOf(browser), kHelpContents);
  CloseHelp(help);
}

TEST(HelpWindow, EscapeClosesIt) {
  QWidget owner;
  QPointer<HelpWindow> help(ShowHelpFrom(&owner, kProgramFolder));
  // The key goes to the browser inside, so Escape has to work while the text has the focus.
  QTest::keyClick(help->Browser(), Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(help.isNull());
}

TEST(HelpWindow, LeavingTheOwnerClosesItsHelp) {
  QWidget owner;
  // The owner must be shown first, as hiding a widget that was never visible sends no hide event.
  owner.show();
  QPointer<HelpWindow> help(ShowHelpFrom(&owner, kProgramFolder));
  owner.hide();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(help.isNull());
}

TEST(HelpWindow, MissingPagesGiveAMessageInsteadOfAnEmptyWindow) {
  QTemporaryDir folder;
  QWidget owner;
  // The folder holds no help at all; the window still opens and its browser carries the message.
  HelpWindow* help = ShowHelpFrom(&owner, folder.path() + "/");
  EXPECT_TRUE(help->Browser()->toPlainText().contains(QString::fromUtf8("Страницы помощи не найдены")));
  CloseHelp(help);
}

}  // namespace
}  // namespace quorvane
