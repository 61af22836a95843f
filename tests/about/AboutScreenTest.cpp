/*
 * Drives the about screen through its layout, dragging, scrolling, closing and accessible names,
 * and compares its painted credits pixel by pixel with a plain reference drawing. Most tests build
 * a temporary program folder, open the screen over it and call ShowTimerTick and ScrollStep
 * themselves, so that positions depend on counted steps and not on the clock. Screens on the stack
 * switch WA_DeleteOnClose off. Those on the heap delete themselves after closing, which takes
 * effect only when DeletePending runs.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "shell/AboutLayout.h"
#include "shell/frmAbout.h"
#include "support/EnglishTranslation.h"
#include "ui/HighlightItem.h"
#include "ui/WindowPictures.h"
#include "ui/WindowStyle.h"

namespace quorvane {
namespace {

// A program folder holding only the credits and pictures a test gives it.
struct AboutFolder {
  // The directory is removed with this object, so a test declares the folder before the screen
  // that reads from it.
  QTemporaryDir dir;
  QString Path() const { return dir.path() + "/"; }
  void PutCredits(const QByteArray& rtf) {
    QDir().mkpath(Path() + "maps");
    QFile file(Path() + kCreditsFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rtf);
  }
  // Saving a picture creates no folders, so the path is made first. The image format follows from
  // the file name's suffix.
  void PutPicture(const QString& element, QColor colour, QSize size) {
    const QString file = Path() + WindowPictureFile(kAboutWindowName, element);
    QDir().mkpath(QFileInfo(file).path());
    QPixmap picture(size);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(file));
  }
};

QByteArray Paragraphs(int count) {
  QByteArray rtf = "{\\rtf1\\fs20 ";
  for (int i = 0; i < count; ++i) rtf += "Line " + QByteArray::number(i) + "\\par ";
  return rtf + "}";
}

// The event goes straight to the target without moving the real pointer. No button is held, so it
// counts as hovering and not as a drag.
void SendMove(QWidget* target, QPoint local) {
  QMouseEvent event(QEvent::MouseMove, QPointF(local), target->mapToGlobal(QPointF(local)), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// Deferred deletions normally wait for the event loop, which these tests do not run at that point.
// Until this call a closed screen on the heap can still be asked for its state.
void DeletePending() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(AboutScreen, DraggingTheFrameMovesTheScreen) {
  AboutFolder folder;
  frmAbout about(folder.Path(), [] {});
  about.setAttribute(Qt::WA_DeleteOnClose, false);
  about.show();
  QWidget* frame = about.findChild<QWidget*>("fraGamesGL");
  const QPoint before = about.pos();
  const QPoint at(20, 20);
  // The press has to land on the bare frame; a child widget at this point would take it instead.
  ASSERT_EQ(about.childAt(at), frame);
  QTest::mousePress(frame, Qt::LeftButton, {}, at);
  // The left button is given as held, not as the cause of the event, as Qt reports a drag. Going
  // from (20, 20) to (35, 55) has to shift the window by (15, 35).
  QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(15, 35)),
                   about.mapToGlobal(QPointF(at + QPoint(15, 35))), Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(frame, &move);
  QTest::mouseRelease(frame, Qt::LeftButton, {}, at + QPoint(15, 35));
  EXPECT_EQ(about.pos(), before + QPoint(15, 35));
  EXPECT_TRUE(about.isVisible());
}

TEST(AboutScreen, StandsAtItsPlacesEvenWithoutPictures) {
  AboutFolder folder;
  frmAbout about(folder.Path(), [] {});
  about.setAttribute(Qt::WA_DeleteOnClose, false);
  EXPECT_EQ(about.size(), QSize(584, 382));
  EXPECT_TRUE(about.windowFlags().testFlag(Qt::FramelessWindowHint));
  // The menu is closed meanwhile: the screen keeps the game in the task bar.
  EXPECT_EQ(about.windowType(), Qt::Window);
  EXPECT_EQ(about.windowTitle(), "О программе Quorvane");
  EXPECT_EQ(about.Viewport()->geometry(), QRect(40, 112, 281, 209));
  // The exit item stands in the window at x 72 to 271 and y 344 to 373; other tests sample its
  // picture at (80, 350), which is (8, 6) inside it.
  EXPECT_EQ(about.ExitItem()->geometry(), QRect(72, 344, 200, 30));
  // A text that needs no scrolling keeps the designed height.
  EXPECT_EQ(about.TextBox(0)->geometry(), QRect(0, 0, 281, 209));
  // The second box is the copy that follows the text. It stays hidden while the first one still
  // fills the viewport.
  EXPECT_TRUE(about.TextBox(1)->isHidden());
}

TEST(AboutScreen, FrameLinesAndPicturesAreDrawnWhereTheTableSays) {
  AboutFolder folder;
  // Each element gets a colour of its own, so a single pixel tells which picture was drawn there.
  // The exit item has two: "-0" at rest and "-1" while lit.
  folder.PutPicture("imgName", Qt::red, QSize(400, 50));
  folder.PutPicture("imgFoto_1", Qt::green, QSize(300, 300));
  folder.PutPicture("imgExitG-0", Qt::gray, QSize(200, 30));
  folder.PutPicture("imgExitG-1", Qt::yellow, QSize(200, 30));
  frmAbout about(folder.Path(), [] {});
  about.setAttribute(Qt::WA_DeleteOnClose, false);
  QImage shot = about.grab().toImage();
  EXPECT_EQ(shot.pixelColor(4, 4), kWindowFrameColour);
  EXPECT_EQ(shot.pixelColor(100, 30), QColor(Qt::red));
  EXPECT_EQ(shot.pixelColor(500, 200), QColor(Qt::green));
  // The middle of each line is sampled, away from its ends. The line's start is printed on failure
  // to tell which one it was.
  for (const QLine& line : kAboutLines) {
    EXPECT_EQ(shot.pixelColor(line.center()), kActiveCaptionTextColour) << line.x1() << "," << line.y1();
  }
  EXPECT_EQ(shot.pixelColor(80, 350), QColor(Qt::gray));
  about.show();
  SendMove(about.ExitItem(), QPoint(10, 10));
  EXPECT_TRUE(about.ExitItem()->Lit());
  EXPECT_EQ(about.grab().toImage().pixelColor(80, 350), QColor(Qt::yellow));
  // The highlight goes out because the frame sees the pointer move over it; no leave event is sent
  // to the item.
  SendMove(about.findChild<QWidget*>("fraGamesGL"), QPoint(10, 10));
  EXPECT_FALSE(about.ExitItem()->Lit());
}

TEST(AboutScreen, ScrollingStartsWithTheFirstTickOfTheShowTimer) {
  AboutFolder folder;
  folder.PutCredits(Paragraphs(5));
  frmAbout about(folder.Path(), [] {});
  about.setAttribute(Qt::WA_DeleteOnClose, false);
  // The delay timer already runs after construction, without show(). Calling its tick by hand
  // replaces the wait: it stops this timer and starts the scrolling one.
  const auto* showTimer = about.findChild<QTimer*>("tmrShow");
  ASSERT_NE(showTimer, nullptr);
  EXPECT_TRUE(showTimer->isActive());
  EXPECT_EQ(showTimer->interval(), kShowDelayMs);
  EXPECT_FALSE(about.Scrolling());
  about.ShowTimerTick();
  EXPECT_FALSE(showTimer->isActive());
  EXPECT_TRUE(about.Scrolling());
  EXPECT_EQ(about.findChild<QTimer*>("tmrScroll")->interval(), kScrollIntervalMs);
}

// With the viewport 209 high, one step puts the text at -1 and the copy right behind it at 208.
// After 209 steps the copy would stand at 0, and both jump back to 0 and 209, which looks the
// same.
TEST(AboutScreen, TextThatFitsKeepsTheDesignedHeightAndLoops) {
  AboutFolder folder;
  folder.PutCredits(Paragraphs(2));
  frmAbout about(folder.Path(), [] {});
  about.setAttribute(Qt::WA_DeleteOnClose, false);
  const int height = kCreditsViewport.height();
  EXPECT_EQ(about.TextBox(0)->height(), height);
  EXPECT_EQ(about.TextBox(1)->height(), height);
  about.ScrollStep();
  EXPECT_EQ(about.TextBox(0)->y(), -1);
  EXPECT_FALSE(about.TextBox(1)->isHidden());
  EXPECT_EQ(about.TextBox(1)->y(), height - 1);
  // Counting starts at 1 because one step was already taken above, which makes `height` steps in
  // all.
  for (int tick = 1; tick < height; ++tick) about.ScrollStep();
  EXPECT_EQ(about.TextBox(0)->y(), 0);
  EXPECT_EQ(about.TextBox(1)->y(), height);
}

TEST(AboutScreen, TallTextIsFittedToItsContentAndTheCopyFollowsItsEnd) {
  AboutFolder folder;
  folder.PutCredits(Paragraphs(60));
  frmAbout about(folder.Path(), [] {});
  about.setAttribute(Qt::WA_DeleteOnClose, false);
  const int height = about.TextBox(0)->height();
  // The document's height can be a fraction, so it is rounded up; a box any shorter would cut off
  // the last line.
  EXPECT_GE(height, qCeil(about.Credits().size().height()));
  EXPECT_GT(height, kCreditsViewport.height());
  // The last step at which the text alone covers the viewport with a pixel to spare. For a box
  // 1000 high this is 790: the text stands at -790 and ends at 210, one below the viewport's 209.
  // The next step brings its end to 209, and the copy appears there. Another 209 steps complete
  // the 1000 of the loop, and the text is back at 0 with the copy hidden.
  const int hiddenTicks = height - kCreditsViewport.height() - 1;
  for (int tick = 0; tick < hiddenTicks; ++tick) about.ScrollStep();
  EXPECT_EQ(about.TextBox(0)->y(), -hiddenTicks);
  EXPECT_TRUE(about.TextBox(1)->isHidden());
  about.ScrollStep();
  EXPECT_FALSE(about.TextBox(1)->isHidden());
  EXPECT_EQ(about.TextBox(1)->y(), kCreditsViewport.height());
  for (int tick = 0; tick < kCreditsViewport.height(); ++tick) about.ScrollStep();
  EXPECT_EQ(about.TextBox(0)->y(), 0);
  EXPECT_TRUE(about.TextBox(1)->isHidden());
}

TEST(AboutScreen, MissingCreditsLeaveTheViewportEmptyAndTheScreenWorking) {
  AboutFolder folder;
  bool back = false;
  auto* about = new frmAbout(folder.Path(), [&] { back = true; });
  QPointer<frmAbout> alive(about);
  EXPECT_TRUE(about->Credits().isEmpty());
  // An empty text still loops over the designed height of 209, so 500 steps pass the jump back
  // twice.
  for (int tick = 0; tick < 500; ++tick) about->ScrollStep();
  const QImage shot = about->grab().toImage();
  // Every seventh pixel in both directions is enough to find stray drawing, and an assertion stops
  // at the first one.
  for (int y = kCreditsViewport.top(); y <= kCreditsViewport.bottom(); y += 7)
    for (int x = kCreditsViewport.left(); x <= kCreditsViewport.right(); x += 7)
      ASSERT_EQ(shot.pixelColor(x, y), kWindowFrameColour) << x << "," << y;
  about->show();
  QTest::mouseClick(about->ExitItem(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(back);
  DeletePending();
  EXPECT_TRUE(alive.isNull());
}

TEST(AboutScreen, ExitItemClosesTheScreenThenShowsTheMenuOnce) {
  AboutFolder folder;
  int menus = 0;
  bool closedFirst = false;
  auto* about = new frmAbout(folder.Path(), [&] { ++menus; });
  QPointer<frmAbout> alive(about);
  about->show();
  about->ShowTimerTick();
  // The signal comes from the destructor, which runs inside DeletePending. The flag therefore
  // records that the menu callback had run exactly once before the screen was destroyed.
  QObject::connect(about, &QObject::destroyed, [&] { closedFirst = menus == 1; });
  QTest::mouseClick(about->ExitItem(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(menus, 1);
  EXPECT_FALSE(about->isVisible());
  // The screen may still be read here, since its deletion is only pending; after DeletePending
  // only the QPointer may be asked.
  EXPECT_FALSE(about->Scrolling());
  DeletePending();
  EXPECT_TRUE(alive.isNull());
  EXPECT_TRUE(closedFirst);
}

// Both ways out share one counter, which must go up by exactly one for each closed screen.
TEST(AboutScreen, EscapeAndTheWindowSystemsCloseAlsoLeadBackToTheMenu) {
  AboutFolder folder;
  int menus = 0;
  auto* about = new frmAbout(folder.Path(), [&] { ++menus; });
  about->show();
  QTest::keyClick(about, Qt::Key_Escape);
  EXPECT_EQ(menus, 1);
  DeletePending();

  about = new frmAbout(folder.Path(), [&] { ++menus; });
  about->show();
  about->close();
  EXPECT_EQ(menus, 2);
  DeletePending();
}

TEST(AboutScreen, OpeningTwiceStartsAtTheTopEachTime) {
  for (int opening = 0; opening < 2; ++opening) {
    frmAbout* about = ShowAbout([] {});
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->TextBox(0)->y(), 0) << opening;
    EXPECT_TRUE(about->TextBox(1)->isHidden()) << opening;
    about->ShowTimerTick();
    // No events are processed between the steps, so the scrolling timer adds none of its own. As a
    // box is at least 209 high, 150 steps stay short of the jump back and the position is exactly
    // -150.
    for (int tick = 0; tick < 150; ++tick) about->ScrollStep();
    EXPECT_EQ(about->TextBox(0)->y(), -150);
    about->close();
    DeletePending();
  }
}

TEST(AboutScreen, ShippedCreditsAreDrawnInTheViewport) {
  frmAbout about(QStringLiteral(QUORVANE_PROGRAM_DIR), [] {});
  about.setAttribute(Qt::WA_DeleteOnClose, false);
  EXPECT_FALSE(about.Credits().isEmpty());
  EXPECT_GT(about.TextBox(0)->height(), kCreditsViewport.height());
  const QImage shot = about.grab().toImage();
  int lit = 0;
  for (int y = kCreditsViewport.top(); y <= kCreditsViewport.bottom(); ++y)
    for (int x = kCreditsViewport.left(); x <= kCreditsViewport.right(); ++x)
      if (shot.pixelColor(x, y) != kWindowFrameColour) ++lit;
  EXPECT_GT(lit, 200);
}

// The credits written straight at every shown box's place, the painter's origin at the
// viewport's top left.
void WriteBoxesStraight(QPainter& painter, const frmAbout& about) {
  // Draws the reference the screen is measured against. Hidden boxes are skipped, so the copy is
  // drawn only while the screen shows it.
  for (int i = 0; i < 2; ++i) {
    const QWidget* box = about.TextBox(i);
    if (box->isHidden()) continue;
    // Without saving and restoring, the second box would be placed relative to the first.
    painter.save();
    painter.translate(box->pos());
    QAbstractTextDocumentLayout::PaintContext context;
    // This colour applies only to text that names none in the RTF. The clip is in the box's own
    // coordinates, because the painter has been moved to the box.
    context.palette.setColor(QPalette::Text, kDetailColour);
    context.clip = box->rect();
    about.Credits().documentLayout()->draw(&painter, context);
    painter.restore();
  }
}

QWidget* Frame(const frmAbout& about) {
  return about.findChild<QWidget*>("fraGamesGL");
}

// The credits as the boxes once wrote them at every step: the frame under the viewport, then the
// text written over it wherever the boxes stand.
QImage WrittenStraight(frmAbout& about) {
  // Starting from the screen's own picture makes everything outside the viewport equal from the
  // outset, so a comparison judges the viewport alone.
  QImage shot = about.grab().toImage();
  QPainter painter(&shot);
  // The clip is set in window coordinates, before the painter moves to the viewport's corner.
  painter.setClipRect(kCreditsViewport);
  // Only the background flag is passed and not the one for children, so the frame is drawn without
  // the text boxes that stand on it.
  Frame(about)->render(&painter, kCreditsViewport.topLeft(), QRegion(kCreditsViewport),
                       QWidget::DrawWindowBackground);
  painter.translate(kCreditsViewport.topLeft());
  WriteBoxesStraight(painter, about);
  return shot;
}

// The shipped credits over the shipped pictures, at the top, on the way, with the copy following
// the end and after the jump back: every pixel as the text written straight over the frame.
TEST(AboutScreen, ScrollingCreditsLookAsWrittenStraightOverTheFrame) {
  frmAbout about(QStringLiteral(QUORVANE_PROGRAM_DIR), [] {});
  about.setAttribute(Qt::WA_DeleteOnClose, false);
  const int loop = about.TextBox(0)->height();
  ASSERT_GT(loop, kCreditsViewport.height());
  int step = 0;
  // The steps must ascend, since the screen only scrolls forward. Five steps after the copy
  // appears it stands at 204, three before the end it stands at 3, and 11 past the loop equals 11
  // steps from the top.
  for (int at : {0, 1, 37, loop - kCreditsViewport.height() + 5, loop - 3, loop + 11}) {
    for (; step < at; ++step) about.ScrollStep();
    ASSERT_EQ(about.grab().toImage(), WrittenStraight(about)) << "after " << step << " steps";
  }
}

// The viewport as the window last painted it, as the screen shows it: not a fresh rendering.
QImage ViewportOnScreen(const frmAbout& about) {
  const QRect& place = kCreditsViewport;
  // The format is converted because QImage counts images of different formats as unequal, and the
  // reference is RGB32.
  return about.screen()
      ->grabWindow(about.winId(), place.x(), place.y(), place.width(), place.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// Steps the shown screen through a whole loop and a little more, through the copy taking over
// and the jump back: at every step the viewport on the screen is, pixel for pixel, the frame's
// picture with the text written straight over it.
void ExpectEveryStepOfALoopAsWrittenStraight(frmAbout& about) {
  // Expects a screen that has not been stepped yet. Being exposed matters, because a window not
  // yet on the screen has no painted pixels to read back.
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  QImage under(kCreditsViewport.size(), QImage::Format_RGB32);
  // The background stays still while the text moves, so it is rendered once. The offset is zero
  // because this image begins at the viewport's corner.
  Frame(about)->render(&under, QPoint(), QRegion(kCreditsViewport), QWidget::DrawWindowBackground);
  const int loop = about.TextBox(0)->height();
  // Step 0 checks the first paint before any scrolling. A box 1000 high gives 1003 comparisons:
  // the start, the 1000 steps up to the jump back and two beyond it.
  for (int step = 0; step <= loop + 2; ++step) {
    if (step > 0) about.ScrollStep();
    // The paint this step asks for, and no more: the screen's own timers must not step it on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    // The copy shares its pixels until the painter first writes to it, so `under` stays clean for
    // the next step.
    QImage straight = under;
    QPainter painter(&straight);
    WriteBoxesStraight(painter, about);
    // Painting has to be finished before the image is compared.
    painter.end();
    ASSERT_EQ(ViewportOnScreen(about), straight) << "after " << step << " steps";
  }
}

TEST(AboutScreen, EveryStepOfALoopOfTheShippedCreditsOnTheScreenLooksAsWrittenStraight) {
  frmAbout about(QStringLiteral(QUORVANE_PROGRAM_DIR), [] {});
  about.setAttribute(Qt::WA_DeleteOnClose, false);
  // Only a text taller than the viewport goes through both phases, scrolling alone and then with
  // the copy behind it.
  ASSERT_GT(about.TextBox(0)->height(), kCreditsViewport.height());
  ExpectEveryStepOfALoopAsWrittenStraight(about);
}

TEST(AboutScreen, EveryStepOfALoopOfTheShippedEnglishCreditsOnTheScreenLooksAsWrittenStraight) {
  // The translation has to be installed before the screen is built, and it stays until the test
  // ends.
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  frmAbout about(QStringLiteral(QUORVANE_PROGRAM_DIR), [] {});
  about.setAttribute(Qt::WA_DeleteOnClose, false);
  // Guards against passing with the Russian credits, which the screen falls back on when the
  // English file is missing.
  ASSERT_TRUE(about.Credits().toPlainText().contains("Thank you for playing!"));
  ASSERT_GT(about.TextBox(0)->height(), kCreditsViewport.height());
  ExpectEveryStepOfALoopAsWrittenStraight(about);
}

// Text that reaches over the photo in the ways our credits files can write it.
TEST(AboutScreen, TextOverThePhotoInEveryFormLooksAsWrittenStraight) {
  const QByteArray texts[] = {
      // Underlined: the line is drawn under the spaces between the glyphs too.
      "{\\rtf1\\qr\\fs20 \\ul u n d e r l i n e d\\par\\ql Underlined words that run on past the picture "
      "at the right\\ulnone  and on\\par}",
      // Large, bold, coloured and italic words of the paragraph's own colours.
      "{\\rtf1{\\colortbl;\\red224\\green214\\blue182;\\red30\\green40\\blue200;}\\fs40\\b\\cf1 "
      "Large bold words\\b0\\i\\cf2  in colour, leaning\\par}",
      // Right-aligned and justified lines end over the picture.
      "{\\rtf1\\qr\\fs16 right\\par\\qj\\fs18 Justified words spread over the whole width of the box, "
      "line after line after line\\par}",
  };
  for (const QByteArray& rtf : texts) {
    // The assertions sit in a shared helper, so the trace tells which of the texts failed.
    SCOPED_TRACE(rtf.toStdString());
    // Each text gets a new folder and so starts with no files left from the one before.
    AboutFolder folder;
    folder.PutCredits(rtf);
    // A photo of two colours, so that the picture under the moving text is not one colour.
    const QString file = folder.Path() + WindowPictureFile(kAboutWindowName, "imgFoto_1");
    QDir().mkpath(QFileInfo(file).path());
    QImage photo(300, 300, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    // The temporary painter ends with this statement, so the photo is complete before it is saved.
    // Rows 0 to 149 become red and the rest stay green.
    QPainter(&photo).fillRect(0, 0, 300, 150, Qt::darkRed);
    ASSERT_TRUE(photo.save(file));
    frmAbout about(folder.Path(), [] {});
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    ExpectEveryStepOfALoopAsWrittenStraight(about);
  }
}

// A screen reader reads the credits whole, not as they scroll by, and names the exit item.
TEST(AboutScreen, AssistiveTechnologyReadsTheCreditsAndTheExitItem) {
  AboutFolder folder;
  folder.PutCredits(Paragraphs(2));
  frmAbout about(folder.Path(), [] {});
  about.setAttribute(Qt::WA_DeleteOnClose, false);
  QAccessibleInterface* credits =
      QAccessible::queryAccessibleInterface(about.findChild<QWidget*>("picAbout"));
  // Both lines are in the name although no step was taken, and the final break comes from the last
  // \par.
  EXPECT_EQ(credits->text(QAccessible::Name), "Line 0\nLine 1\n");
  QAccessibleInterface* exit = QAccessible::queryAccessibleInterface(about.findChild<QWidget*>("imgExitG"));
  EXPECT_EQ(exit->role(), QAccessible::Button);
  // No translation is installed in this test, so the name is the Russian source text.
  EXPECT_EQ(exit->text(QAccessible::Name), "Назад в меню");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&about)->role(), QAccessible::Window);
}

}  // namespace
}  // namespace quorvane
