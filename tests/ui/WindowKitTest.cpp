/*
 * Checks the parts the windows are built from: the program's folders, lock and fonts, the choice
 * of picture files, placement on the screen, the drawn panels and controls, dragging, and the
 * progress screen. Most tests paint flat colours into a widget or a temporary picture folder and
 * read single pixels back, so a colour tells which picture or layer was used. Fonts, environment
 * variables, the progress screen and its picture belong to the whole process, so a test that sets
 * up a screen or a picture function takes it down again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>

#include "files/ProgramFolder.h"
#include "progress/ProgressScreen.h"
#include "support/EnglishTranslation.h"
#include "support/WrongNames.h"
#include "ui/HighlightItem.h"
#include "ui/PicturePanel.h"
#include "ui/PictureRatio.h"
#include "ui/SingleInstance.h"
#include "ui/WindowControls.h"
#include "ui/WindowDragArea.h"
#include "ui/WindowPictures.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowSkin.h"
#include "ui/WindowStyle.h"

namespace quorvane {
namespace {

// With a picture of one colour, a single pixel is enough to tell it from the others.
QPixmap Solid(QColor colour, QSize size) {
  QPixmap picture(size);
  picture.fill(colour);
  return picture;
}

// A program folder holding only the pictures a test gives it.
struct PictureFolder {
  QTemporaryDir dir;
  // Ends with a slash because file names are joined straight onto it.
  QString Path() const { return dir.path() + "/"; }
  // A failed save marks the test as failed but returns from this method alone, not from the test
  // that called it.
  void Put(const QString& window, const QString& element, const QPixmap& picture) {
    const QString file = Path() + WindowPictureFile(window, element);
    // The picture lies in subfolders that a fresh temporary folder does not have yet, and saving
    // does not create them.
    QDir().mkpath(QFileInfo(file).path());
    ASSERT_TRUE(picture.save(file));
  }
};

// A missing slash is added and an existing one kept; the root folder must stay "/" and not become
// "//".
TEST(ProgramFolderTest, EndsWithOneSlash) {
  const std::pair<QString, QString> cases[] = {
      {"/opt/quorvane", "/opt/quorvane/"}, {"/opt/quorvane/", "/opt/quorvane/"}, {"/", "/"}};
  for (const auto& [folder, expected] : cases)
    EXPECT_EQ(ProgramFolderOf(folder), expected) << folder.toStdString();
}

// Asks for the folders of the same program folder twice, before and after the portable marker is
// put there, so the marker alone makes the difference.
TEST(ProgramFolderTest, APortableFolderHoldsEverythingAnInstalledOneReadsBesideItself) {
  QTemporaryDir tree;
  const QString games = tree.path() + "/games";
  ASSERT_TRUE(QDir().mkpath(games));
  const ProgramFolders installed = ProgramFoldersOf(games, tree.path() + "/home/data");
  // An installed copy finds its files from the parent of the program's folder: <prefix>/games
  // leads to <prefix>/share/games/quorvane/.
  EXPECT_EQ(installed.shipped, tree.path() + "/share/games/quorvane/");
  EXPECT_EQ(installed.player, tree.path() + "/home/data/");
  // The start and the end are fixed; what lies between them is left open.
  EXPECT_TRUE(installed.libraries.startsWith(tree.path() + "/lib/")) << installed.libraries.toStdString();
  EXPECT_TRUE(installed.libraries.endsWith("/quorvane/")) << installed.libraries.toStdString();

  // Must come after the installed folders have been read, as it turns this very folder into a
  // portable one.
  QFile marker(games + "/" + kPortableMarker);
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  const ProgramFolders portable = ProgramFoldersOf(games, tree.path() + "/home/data");
  for (const QString& folder : {portable.shipped, portable.player, portable.libraries})
    EXPECT_EQ(folder, games + "/");
  // The sample maps: among the shipped files when installed, apart from the player's in a portable copy.
  EXPECT_EQ(installed.samples, installed.shipped);
  EXPECT_EQ(portable.samples, games + "/samples/");
  EXPECT_TRUE(portable.Portable());
  EXPECT_FALSE(installed.Portable());
}

// The data folder passed in must be ignored for a portable copy, so "/nowhere" may not come back
// as the player's folder.
TEST(ProgramFolderTest, TheBuildFolderIsPortable) {
  const ProgramFolders folders = ProgramFoldersOf(QUORVANE_PROGRAM_DIR, "/nowhere");
  EXPECT_EQ(folders.player, QUORVANE_PROGRAM_DIR);
  EXPECT_EQ(folders.shipped, QUORVANE_PROGRAM_DIR);
}

// Follows the lock through its life: taken, refused to a second copy, free for another program's
// name, and free again once the first owner lets go.
TEST(SingleInstanceTest, SecondCopyIsRefusedUntilTheFirstEnds) {
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  SingleInstance first = LockSingleInstance("kit-test");
  ASSERT_NE(first.lock, nullptr);
  EXPECT_TRUE(MayStart(first, "kit-test"));
  const SingleInstance second = LockSingleInstance("kit-test");
  EXPECT_EQ(second.lock, nullptr);
  EXPECT_TRUE(second.otherCopyRuns);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(MayStart(second, "kit-test"));
  // Being refused is silent at this point: MayStart only answers false.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_NE(LockSingleInstance("other-program").lock, nullptr);
  // Letting go of the lock object is what ends the first copy here; the process itself goes on.
  first.lock.reset();
  EXPECT_NE(LockSingleInstance("kit-test").lock, nullptr);
}

// Only a live copy holding the lock ends the program; a lock file that cannot be made does not.
TEST(SingleInstanceTest, ALockFileThatCannotBeMadeStartsTheProgramAndSaysWhy) {
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  const QString lock = InstancePathsOf("kit-test", runtime.path()).lock;
  // A folder under the lock file's name keeps the file from being created.
  ASSERT_TRUE(QDir().mkdir(lock));

  const SingleInstance instance = LockSingleInstance("kit-test", runtime.path());

  EXPECT_EQ(instance.lock, nullptr);
  // No lock and no other copy: this pair of values is what sets a failed lock file apart from a
  // running copy, where otherCopyRuns is true.
  EXPECT_FALSE(instance.otherCopyRuns);
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(MayStart(instance, "kit-test"));
  const std::string said = ::testing::internal::GetCapturedStderr();
  // A search from the end limited to position 0 finds the text at the very beginning or not at
  // all.
  EXPECT_EQ(said.rfind("kit-test: cannot create the lock file ", 0), 0u) << said;
  EXPECT_NE(said.find(lock.toStdString()), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(said.back(), '\n');
}

// The windows, the board labels and the picture generator all ask; only the first call registers.
// The editor has the system's font configuration read ahead first, and may ask again later.
TEST(WindowFontsTest, AreRegisteredOnceForEveryTextOfTheProgram) {
  const QTemporaryDir empty;
  PrepareWindowFonts();
  ASSERT_TRUE(LoadWindowFonts(QStringLiteral(QUORVANE_PROGRAM_DIR)));
  PrepareWindowFonts();
  // This folder holds no fonts, so true can only mean that the earlier registration still counts.
  EXPECT_TRUE(LoadWindowFonts(empty.path() + "/"));
  EXPECT_EQ(WindowFontFamily(), QStringLiteral("DejaVu Sans"));
  // QFontInfo tells the font really found, while the family name alone would just repeat what was
  // asked for.
  EXPECT_EQ(QFontInfo(WindowFont()).family(), QStringLiteral("DejaVu Sans"));
  EXPECT_TRUE(QFontInfo(BoldWindowFont()).bold());
}

// Three layers are told apart by colour: blue for the skin's ground, red for its picture, green
// for a control above both.
TEST(WindowSkinTest, ShowsItsColourThenItsPictureUnderEveryControl) {
  QWidget window;
  window.resize(40, 30);
  // The window owns the skin and deletes it. The 20 x 10 picture placed at (5, 5) covers x 5 to 24
  // and y 5 to 14, so (24, 14) is its last pixel and (25, 15) lies just outside.
  new WindowSkin(&window, Solid(Qt::red, {20, 10}), Qt::blue, {5, 5});
  auto* control = new QWidget(&window);
  control->setGeometry(30, 20, 10, 10);
  control->setAutoFillBackground(true);
  control->setPalette(QPalette(Qt::green));
  const QImage shown = window.grab().toImage();
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(shown.pixelColor(24, 14), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(25, 15), QColor(Qt::blue));
  EXPECT_EQ(shown.pixelColor(35, 25), QColor(Qt::green));
}

TEST(WindowSkinTest, LetsThePointerThroughAndFollowsTheWindowsSize) {
  QWidget window;
  window.resize(40, 30);
  auto* skin = new WindowSkin(&window, QPixmap(), Qt::blue);
  // The skin fills the window, yet no child is found under the point, because childAt passes over
  // widgets that are transparent for the mouse.
  EXPECT_EQ(window.childAt(10, 10), nullptr);
  window.show();
  // The window is shown first, since Qt holds back the resize event of a hidden widget until it is
  // shown.
  window.resize(60, 50);
  EXPECT_EQ(skin->geometry(), QRect(0, 0, 60, 50));
}

TEST(WindowPlacementTest, CentresAWindowOnItsScreenOrOverAnArea) {
  QWidget window;
  window.resize(100, 60);
  CentreOnScreen(window);
  ASSERT_NE(window.screen(), nullptr);
  EXPECT_EQ(window.geometry().center(), window.screen()->geometry().center());
  // Half of the spare room goes to each side: 200 + (300 - 100) / 2 = 300 across and 100 + (200 -
  // 60) / 2 = 170 down.
  CentreOver(window, {200, 100, 300, 200});
  EXPECT_EQ(window.geometry(), QRect(300, 170, 100, 60));
}

// Any screen denser than the laid-out pixels takes the 2x set; Qt scales it to the rest.
TEST(PictureRatioTest, ScreensAboveRatioOneTakeTheSharpSetBesideTheLaidOutFile) {
  const std::pair<double, int> sets[] = {{1.0, 1}, {0.75, 1}, {1.25, 2}, {1.5, 2}, {2.0, 2}, {3.0, 2}};
  for (const auto& [screen, set] : sets) EXPECT_EQ(PictureRatioFor(screen), set) << screen;
  EXPECT_EQ(ScreenPictureRatio(), 1);  // the offscreen screen of these tests
  EXPECT_EQ(PictureFileAtRatio("pictures/stars/butNext-up.png", 1), "pictures/stars/butNext-up.png");
  EXPECT_EQ(PictureFileAtRatio("pictures/stars/butNext-up.png", 2), "pictures/stars/butNext-up@2x.png");
  // Without the file of the 2x set the laid-out picture is read, at its own ratio.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString program = folder.path() + QLatin1Char('/');
  ASSERT_TRUE(QDir().mkpath(program + "pictures/menu"));
  QImage laidOut(20, 10, QImage::Format_RGB32);
  laidOut.fill(Qt::red);
  ASSERT_TRUE(laidOut.save(program + "pictures/menu/item.png"));
  // The set for ratio 2 is asked for, but its file does not exist yet. The picture must not be
  // marked as ratio 2 then, or it would show at half its size.
  const QPixmap read = LoadWindowPicture(program, "menu", "item", 2);
  EXPECT_EQ(read.size(), QSize(20, 10));
  EXPECT_EQ(read.devicePixelRatio(), 1.0);
  QImage sharp(40, 20, QImage::Format_RGB32);
  sharp.fill(Qt::blue);
  ASSERT_TRUE(sharp.save(program + "pictures/menu/item@2x.png"));
  // The same request finds the file written in the meantime, so a missing file must not be
  // remembered as missing. 40 x 20 pixels at ratio 2 take the same 20 x 10 place.
  const QPixmap both = LoadWindowPicture(program, "menu", "item", 2);
  EXPECT_EQ(both.size(), QSize(40, 20));
  EXPECT_EQ(both.deviceIndependentSize(), QSizeF(20, 10));
  // With both files there, ratio 1 still reads the laid-out one.
  EXPECT_EQ(LoadWindowPicture(program, "menu", "item", 1).toImage().pixelColor(0, 0), QColor(Qt::red));
}

// With the texts in English, the English picture is read where there is one, in the sharp set where
// it has that; every other picture, or one whose English file is missing, is the Russian one, as
// every picture is while the texts are Russian.
TEST(PictureLanguageTest, TheLanguagesPictureIsReadAndTheRussianOneWhereItHasNone) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString program = folder.path() + QLatin1Char('/');
  // Writes a one-colour picture below the program folder and says whether that worked.
  const auto put = [&program](const QString& file, QColor colour, QSize size) {
    QDir().mkpath(QFileInfo(program + file).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(program + file);
  };
  const QSize laidOut(20, 10), sharp(40, 20);
  // Each file has a colour of its own. "item" has both sets in both languages, "frame" is missing
  // in English, and "only" has no 2x file in either language.
  ASSERT_TRUE(put("pictures/menu/item.png", Qt::red, laidOut));
  ASSERT_TRUE(put("pictures/menu/item@2x.png", Qt::darkRed, sharp));
  ASSERT_TRUE(put("pictures/menu/frame.png", Qt::green, laidOut));
  ASSERT_TRUE(put("pictures/menu/frame@2x.png", Qt::darkGreen, sharp));
  ASSERT_TRUE(put("pictures/menu/only.png", Qt::yellow, laidOut));
  ASSERT_TRUE(put("pictures/en/menu/item.png", Qt::blue, laidOut));
  ASSERT_TRUE(put("pictures/en/menu/item@2x.png", Qt::darkBlue, sharp));
  ASSERT_TRUE(put("pictures/en/menu/only.png", Qt::cyan, laidOut));
  struct Case {
    bool english;
    const char* element;
    int ratio;
    QColor colour;
    double pictureRatio;
  };
  // The language goes before the sharpness: "only" in English at ratio 2 gives the English
  // laid-out picture (cyan) at ratio 1. "frame" has no English file and falls back to the Russian
  // one of the wanted set.
  const Case cases[] = {
      {false, "item", 1, Qt::red, 1},   {false, "item", 2, Qt::darkRed, 2},
      {true, "item", 1, Qt::blue, 1},   {true, "item", 2, Qt::darkBlue, 2},
      {true, "frame", 1, Qt::green, 1}, {true, "frame", 2, Qt::darkGreen, 2},
      {true, "only", 2, Qt::cyan, 1},   {false, "only", 2, Qt::yellow, 1},
  };
  for (const Case& c : cases) {
    // Made anew in each turn, so the translation ends with its case. The last case is Russian
    // again after English ones and would fail if the language stayed.
    std::optional<testing::EnglishTranslation> english;
    if (c.english) {
      english.emplace();
      ASSERT_TRUE(english->Loaded());
    }
    const QPixmap picture = LoadWindowPicture(program, "menu", c.element, c.ratio);
    EXPECT_EQ(picture.toImage().pixelColor(0, 0), c.colour)
        << c.english << " " << c.element << " " << c.ratio;
    EXPECT_EQ(picture.devicePixelRatio(), c.pictureRatio) << c.english << " " << c.element;
    // Whichever file was read, it must fill the place of the laid-out one.
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(laidOut)) << c.element;
  }
  // Found in neither language nor set, the picture is null.
  EXPECT_TRUE(LoadWindowPicture(program, "menu", "missing", 1).isNull());
}

// The game and editor windows are 1024 x 740 with their controls in (0, 0, 1024, 726); small screens
// lose a panel's height (and a dock's width) to the desktop.
TEST(WindowPlacementTest, AWindowTooLargeForTheScreenKeepsItsControlsOnIt) {
  const QRect window(0, 0, 1024, 740), controls(0, 0, 1024, 726);
  struct Case {
    const char* screen;
    QRect wanted;
    // Measured from the window's own corner, not on the screen: in the case with the dock on the
    // right, 897 + 127 = 1024 is the window's right edge.
    QRect reachable;
    // The part of the screen that panels and docks leave free.
    QRect available;
    QPoint place;
  };
  // With a dock on the right, the window moves to 976 - 1024 = -48, so its controls end at the
  // free area's edge. In the 1366 x 768 case the window would end at 32 + 740 = 772 but its
  // controls at 758, so only the bottom edge is lost. Where the controls are too large as well,
  // their top left corner wins. The last case moves in one direction only: 1024 - 350 = 674
  // across, while 500 + 250 = 750 already fits down.
  const Case cases[] = {
      {"fits: stays where it was wanted", window, controls, {0, 0, 1280, 1024}, {0, 0}},
      {"fits below a top panel: moved down under it", window, controls, {0, 28, 1366, 740}, {0, 28}},
      {"1366 x 768, 32 px panel: the bottom edge goes", window, controls, {0, 32, 1366, 736}, {0, 32}},
      {"1024 x 768, panels top and bottom", window, controls, {0, 24, 1024, 712}, {0, 24}},
      {"a dock on the left, narrower than the window", window, controls, {48, 0, 976, 768}, {48, 0}},
      {"a dock on the right: the controls at the right stay",
       QRect(100, 0, 1024, 740),
       QRect(897, 0, 127, 726),
       {0, 0, 976, 768},
       {-48, 0}},
      {"not even the controls fit: their corner shows", window, controls, {0, 24, 800, 576}, {0, 24}},
      {"centred window partly off a screen's edge comes in",
       QRect(900, 500, 350, 250),
       QRect(0, 0, 350, 250),
       {0, 0, 1024, 768},
       {674, 500}},
  };
  for (const Case& c : cases) EXPECT_EQ(FittedPlace(c.wanted, c.reachable, c.available), c.place) << c.screen;
}

// The picture is 10 x 10 in a panel of 40 x 20, so the first pixel read lies in it and the second
// beyond it, where the colour must show. The constructor alone has to bring this about.
TEST(PicturePanelTest, ClearPutsColourThenPicture) {
  const QColor colour(136, 147, 164);
  PicturePanel panel(nullptr, QRect(6, 22, 40, 20), Solid(Qt::darkBlue, QSize(10, 10)), colour);
  EXPECT_EQ(panel.geometry(), QRect(6, 22, 40, 20));
  EXPECT_EQ(panel.Picture().pixelColor(2, 2), QColor(Qt::darkBlue));
  EXPECT_EQ(panel.Picture().pixelColor(30, 15), colour);
}

// The position given is the text's top left corner, not its baseline. The test gathers the pixels
// that differ from the black ground into one rectangle and compares that with the corner and the
// measured width.
TEST(PicturePanelTest, TextStartsAtItsTopLeftCornerAndClearRemovesIt) {
  PicturePanel panel(nullptr, QRect(0, 0, 125, 67), {}, Qt::black);
  panel.DrawText(QPointF(20, 12), Qt::white, "Корабли");
  // Starts as a null rectangle, which leaves the first pixel's rectangle unchanged when the two
  // are united.
  QRect ink;
  for (int y = 0; y < 67; ++y)
    for (int x = 0; x < 125; ++x)
      if (panel.Picture().pixelColor(x, y) != QColor(Qt::black)) ink |= QRect(x, y, 1, 1);
  ASSERT_FALSE(ink.isEmpty());
  // A letter may start slightly right of the given corner, hence a range of three columns.
  EXPECT_GE(ink.left(), 20);
  EXPECT_LE(ink.left(), 22);
  EXPECT_GE(ink.top(), 12);
  EXPECT_LE(ink.bottom(), 12 + 13);
  // The measured width includes the room around the letters, which the inked rectangle lacks, so 3
  // pixels of difference are allowed.
  EXPECT_NEAR(ink.width(), panel.TextWidth("Корабли"), 3);
  panel.Clear();
  EXPECT_EQ(panel.Picture().pixelColor(ink.center()), QColor(Qt::black));
}

// Texts are drawn as a painter draws them straight onto the picture, pixel for pixel, in every font
// a window uses, at whole and fractional corners, over a picture, over each other, past the edges,
// and drawn again where they were drawn before a clear, one by one and in one go.
TEST(PicturePanelTest, TextsMatchTextsDrawnStraightOntoThePicture) {
  // Registers the shipped fonts before the first of them is used, whichever test ran before.
  LoadWindowFonts(QUORVANE_PROGRAM_DIR);
  const QPixmap background = QPixmap::fromImage(QImage(QUORVANE_PROGRAM_DIR "pictures/board/imgDesk.png"));
  // Some entries repeat on purpose: the same text at the same corner in red and then blue, and one
  // line twice in the same colour, so that order and overlap show in the result.
  const std::vector<PanelLine> lines = {{{1, 25}, QColor(0, 255, 0), "Оппонент 3: 1234"},
                                        {{1, 37}, QColor(255, 255, 0), "Вы: 0"},
                                        {{0, 0}, QColor(255, 255, 255), "Независимые: -32768"},
                                        {{12.5, 50}, QColor(128, 128, 255), "Корабли (всего)"},
                                        {{33.37, 61.5}, QColor(224, 214, 182), "Производство: 17 ходов"},
                                        {{3, 51}, QColor(255, 0, 0), "Оппонент 3: 1234"},
                                        {{3, 51}, QColor(0, 0, 255), "Оппонент 3: 1234"},
                                        {{1, 25}, QColor(0, 255, 0), "Оппонент 3: 1234"},
                                        {{40.25, 80}, QColor(10, 10, 10), "AaWw 0123456789 ,.;:!?()[]"},
                                        {{41.25, 83}, QColor(250, 250, 250), "AaWw 0123456789 ,.;:!?()[]"},
                                        {{200, 10}, QColor(0, 255, 0), "Производство: 17 ходов"},
                                        {{-4, 112}, QColor(255, 255, 0), "Ход оппонента 5"},
                                        {{30, 30}, QColor(255, 255, 0), ""},
                                        {{5, 95}, QColor(0, 255, 0), "руру Щуку ДЦ"},
                                        {{5, 105}, QColor(0, 255, 0), "ЙЁйё ЙЁйё fj"}};
  for (const QFont& font : {WindowFont(), BoldWindowFont(), SmallWindowFont()}) {
    PicturePanel panel(nullptr, QRect(0, 0, 260, 120), background, QColor(136, 147, 164), font);
    // A copy of its own, so that drawing into the panel later cannot change it. It is the ground
    // for the expected picture after each clear.
    const QImage cleared = panel.Picture().copy();
    QImage expected = cleared.copy();
    // The reference drawing: a fresh painter for each line, straight onto the expected picture.
    auto drawStraight = [&](const PanelLine& line) {
      QPainter painter(&expected);
      painter.setRenderHint(QPainter::TextAntialiasing);
      painter.setFont(font);
      painter.setPen(line.colour);
      // A painter takes the baseline, so the font's ascent is added to the corner's height.
      painter.drawText(QPointF(line.topLeft.x(), line.topLeft.y() + QFontMetricsF(font).ascent()), line.text);
    };
    // Seen first, drawn over themselves, after a clear where they were before, then in one go, in
    // their order and the other way round.
    std::vector<PanelLine> reversed(lines.rbegin(), lines.rend());
    // Rounds 0 and 1 draw the lines and then draw them again on top; round 2 starts from a cleared
    // panel and round 3 draws over it; rounds 4 and 5 clear first and draw in one go, the last one
    // in reverse order.
    for (int round = 0; round < 6; ++round) {
      if (round == 2 || round >= 4) {
        panel.Clear();
        // Both pictures have to be reset together. Smoothed edges get denser when drawn twice, so
        // a clear on one side alone would show as a difference.
        expected = cleared.copy();
      }
      const std::vector<PanelLine>& drawn = round == 5 ? reversed : lines;
      if (round >= 4) {
        panel.DrawTexts(drawn);
      } else {
        for (const PanelLine& line : drawn) panel.DrawText(line.topLeft, line.colour, line.text);
      }
      for (const PanelLine& line : drawn) drawStraight(line);
      // Stops at the first difference, since an uncleared round builds on the picture of the round
      // before it.
      ASSERT_EQ(panel.Picture(), expected) << font.family().toStdString() << " round " << round;
    }
    panel.Clear();
    // After the last clear, no trace of the drawn lines may remain.
    ASSERT_EQ(panel.Picture(), cleared) << font.family().toStdString();
  }
}

// The control's library comes from the build folder but its pictures from the test's own folder,
// so the green pixel can only be the test's "up" picture.
TEST(WindowControlsTest, ButtonTakesItsPicturesPlaceAndToolTip) {
  PictureFolder folder;
  folder.Put("test", "butSave-flat", Solid(Qt::red, QSize(100, 25)));
  folder.Put("test", "butSave-up", Solid(Qt::green, QSize(100, 25)));
  folder.Put("test", "butSave-down", Solid(Qt::blue, QSize(100, 25)));
  ControlRegistry registry(QUORVANE_PROGRAM_DIR);
  WindowControls controls(registry, folder.Path(), "test");
  QWidget window;
  QWidget* button = controls.Button(&window, {"butSave", QRect(907, 27, 100, 25), "Сохранить игру"});
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->objectName(), "butSave");
  EXPECT_EQ(button->geometry(), QRect(907, 27, 100, 25));
  EXPECT_EQ(button->property("ToolTipText").toString(), "Сохранить игру");
  EXPECT_EQ(button->property("PictureUp").value<QPixmap>().toImage().pixelColor(5, 5), QColor(Qt::green));

  int clicks = 0;
  OnControlSignal(button, "Click", &window, [&] { ++clicks; });
  // The button reaches to x = 1007, so the window must be made wide enough for it to be clicked.
  window.resize(1024, 740);
  window.show();
  // The pointer moves over the button before it clicks, as a real one would.
  QTest::mouseMove(button, QPoint(10, 10));
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(clicks, 1);
}

// Compares a panel that has a picture with one that has none and asks for the small font.
TEST(WindowControlsTest, PanelTakesItsPictureNamePlaceAndFont) {
  PictureFolder folder;
  folder.Put("test", "picGameS", Solid(Qt::red, QSize(10, 10)));
  ControlRegistry registry(QUORVANE_PROGRAM_DIR);
  WindowControls controls(registry, folder.Path(), "test");
  QWidget window;
  PicturePanel* panel = controls.Panel(&window, {"picGameS", QRect(6, 231, 125, 67)});
  PicturePanel* strip = controls.Panel(&window, {"picGameCR", QRect(827, 719, 189, 15), true});
  EXPECT_EQ(panel->parentWidget(), &window);
  EXPECT_EQ(panel->objectName(), "picGameS");
  EXPECT_EQ(panel->geometry(), QRect(6, 231, 125, 67));
  EXPECT_EQ(panel->Picture().pixelColor(2, 2), QColor(Qt::red));
  // The picture is 10 x 10, so this point lies outside it.
  EXPECT_EQ(panel->Picture().pixelColor(50, 50), kPanelColour);
  // Without a picture the panel shows its colour; the small font writes narrower.
  EXPECT_EQ(strip->objectName(), "picGameCR");
  EXPECT_EQ(strip->geometry(), QRect(827, 719, 189, 15));
  EXPECT_EQ(strip->Picture().pixelColor(2, 2), kPanelColour);
  EXPECT_LT(strip->TextWidth("Quorvane"), panel->TextWidth("Quorvane"));
}

// The picture folder is empty: the button must still be made, and at the size from the layout.
TEST(WindowControlsTest, ButtonWithoutPicturesKeepsTheLayoutSize) {
  PictureFolder folder;
  ControlRegistry registry(QUORVANE_PROGRAM_DIR);
  WindowControls controls(registry, folder.Path(), "test");
  QWidget window;
  QWidget* button = controls.Button(&window, {"butMin", QRect(987, 2, 16, 16), "Свернуть"});
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->geometry(), QRect(987, 2, 16, 16));
}

TEST(WindowControlsTest, ScrollBarTakesItsRangeAndRaisesChange) {
  PictureFolder folder;
  ControlRegistry registry(QUORVANE_PROGRAM_DIR);
  WindowControls controls(registry, folder.Path(), "test");
  QWidget window;
  // After the place come the least and the greatest value and the starting one, here 1, 3 and 2,
  // as the properties read below confirm.
  const ScrollBarElement element{"scrLev", QRect(72, 40, 200, 14), 1,    3, 2, 1, 1,
                                 4,        QColor(192, 192, 192),  false};
  QWidget* bar = controls.ScrollBar(&window, element);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->objectName(), "scrLev");
  EXPECT_EQ(bar->property("Min").toInt(), 1);
  EXPECT_EQ(bar->property("Max").toInt(), 3);
  EXPECT_EQ(bar->property("value").toInt(), 2);
  EXPECT_EQ(bar->property("ThumbAlignment").toInt(), 4);
  int changes = 0;
  OnControlSignal(bar, "Change", &window, [&] { ++changes; });
  // A value set by the program raises Change as well, and exactly once.
  bar->setProperty("value", 3);
  EXPECT_EQ(changes, 1);
}

// A window lacking a control (its library is missing) goes without it; a control without the
// signal is the window's fault and says so.
TEST(WindowControlsTest, SignalOfANullControlIsIgnoredAndAMissingSignalReported) {
  QWidget plain;
  WrongNameCatcher wrong;
  // Neither the action nor a report may follow from a control that is null.
  OnControlSignal(nullptr, "Click", &plain, [] { FAIL(); });
  EXPECT_TRUE(wrong.messages.isEmpty());
  // Nothing is connected here, so the action must not run; the report names the class and the
  // signal with its brackets.
  OnControlSignal(&plain, "Click", &plain, [] { FAIL(); });
  ASSERT_EQ(wrong.messages.size(), 1);
  EXPECT_EQ(wrong.messages[0], "QWidget has no signal Click()");
}

// The item takes its size from its picture, shows one of two looks and passes on clicks.
TEST(HighlightItemTest, ShowsTheLookItIsGivenAndReportsClicks) {
  QWidget window;
  int fetched = 0;
  // Counts its calls, so the test can tell when the lit look is fetched and how often.
  HighlightItem item(&window, QPoint(56, 112), Solid(Qt::gray, QSize(200, 30)), [&fetched] {
    ++fetched;
    return Solid(Qt::yellow, QSize(200, 30));
  });
  EXPECT_EQ(item.geometry(), QRect(56, 112, 200, 30));
  EXPECT_EQ(item.grab().toImage().pixelColor(5, 5), QColor(Qt::gray));
  // The lit look is fetched once, when it is first needed.
  EXPECT_EQ(fetched, 0);
  // The second turn must show the same looks without fetching again.
  for (int times = 0; times < 2; ++times) {
    item.SetLit(true);
    EXPECT_EQ(item.grab().toImage().pixelColor(5, 5), QColor(Qt::yellow));
    item.SetLit(false);
    EXPECT_EQ(item.grab().toImage().pixelColor(5, 5), QColor(Qt::gray));
  }
  EXPECT_EQ(fetched, 1);
  int clicks = 0;
  QObject::connect(&item, &HighlightItem::Clicked, [&] { ++clicks; });
  window.show();
  QTest::mouseClick(&item, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(clicks, 1);
}

// Builds and delivers a mouse event directly, so the receiver has handled it when this returns. Qt
// wants two things told apart: the button that caused the event, which is none for a move, and the
// buttons held down after it, which the caller passes (none for a release).
void SendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
  // Worked out at the moment of sending, because the window may have moved since the last event.
  const QPointF global = target->mapToGlobal(QPointF(local));
  QMouseEvent event(type, QPointF(local), global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

TEST(WindowDragAreaTest, WithoutTheWindowSystemTheWindowFollowsThePointer) {
  // Without a frame the window's position and its drawn corner are the same, so the distance can
  // be compared exactly.
  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.setGeometry(100, 100, 300, 200);
  WindowDragArea strip(&window, QRect(0, 0, 300, 16));
  int released = 0;
  QObject::connect(&strip, &WindowDragArea::Released, [&] { ++released; });
  window.show();
  const QPoint start = window.pos();
  SendMouse(&strip, QEvent::MouseButtonPress, QPoint(10, 5), Qt::LeftButton);
  // From (10, 5) to (40, 25) is a way of (30, 20), which the window must follow.
  SendMouse(&strip, QEvent::MouseMove, QPoint(40, 25), Qt::LeftButton);
  // Where the window system takes the move over, Released has already come and no release event is
  // sent by hand.
  if (released == 0) {  // the offscreen platform has no system move
    EXPECT_EQ(window.pos(), start + QPoint(30, 20));
    SendMouse(&strip, QEvent::MouseButtonRelease, QPoint(40, 25), Qt::NoButton);
  }
  // On either way the end of the drag is reported once.
  EXPECT_EQ(released, 1);
}

// Follows one whole cycle of the caption, tick by tick: one dot at the start, up to eleven, none,
// and one again.
TEST(ProgressScreenTest, DotsGrowToElevenThenStartAgain) {
  mStatLoad(ProgressKind::Loading);
  frmLoad* screen = OpenProgressScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->size(), QSize(350, 250));
  EXPECT_EQ(screen->Caption(), "Идет загрузка игры. ");
  screen->Tick();
  EXPECT_EQ(screen->Caption(), "Идет загрузка игры. . ");
  // Nine more ticks after the first: with the starting dot that makes 1 + 10 = 11.
  for (int tick = 2; tick <= 10; ++tick) screen->Tick();
  EXPECT_EQ(screen->Caption().count(". "), 11);
  screen->Tick();
  EXPECT_EQ(screen->Caption(), "Идет загрузка игры");
  screen->Tick();
  EXPECT_EQ(screen->Caption(), "Идет загрузка игры. ");
  CloseProgressScreen();
  // Despite its name the call does not make a screen: mStatLoad does, and after the close there is
  // none to return.
  EXPECT_EQ(OpenProgressScreen(), nullptr);
  // Closing with no screen open must do no harm.
  CloseProgressScreen();
}

TEST(ProgressScreenTest, EachShowingStartsFresh) {
  const std::pair<ProgressKind, QString> cases[] = {{ProgressKind::GameCreation, "Создание игры. "},
                                                    {ProgressKind::Saving, "Сохранение игры. "},
                                                    {ProgressKind::Loading, "Идет загрузка игры. "}};
  for (const auto& [kind, caption] : cases) {
    mStatLoad(kind);
    OpenProgressScreen()->Tick();
    // Called again without closing the first screen, which had grown to two dots; the new showing
    // must be back at one.
    mStatLoad(kind);
    EXPECT_EQ(OpenProgressScreen()->Caption(), caption);
    CloseProgressScreen();
  }
}

// The picture is decoded when a screen first needs it, not when the program sets it, and only once.
TEST(ProgressScreenTest, ThePictureIsFetchedWhenAScreenFirstOpensAndKept) {
  QPixmap picture(350, 250);
  picture.fill(QColor(40, 90, 160));
  int fetched = 0;
  // The function refers to locals of this test, so it must not stay set after the test ends.
  SetProgressPicture([&] {
    ++fetched;
    return picture;
  });
  // Setting the function alone must not call it.
  EXPECT_EQ(fetched, 0);
  for (const ProgressKind kind : {ProgressKind::Saving, ProgressKind::Loading}) {
    mStatLoad(kind);
    EXPECT_EQ(OpenProgressScreen()->grab().toImage().pixelColor(175, 100), QColor(40, 90, 160));
    CloseProgressScreen();
  }
  // Two screens were opened and closed, yet one fetch served both.
  EXPECT_EQ(fetched, 1);
  // An empty function takes the place of the one that refers to this test's locals, before those
  // go.
  SetProgressPicture({});
}

}  // namespace
}  // namespace quorvane
