#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "host/ControlRegistry.h"
#include "rules/GameState.h"
#include "shell/frmAbout.h"
#include "shell/frmGamesGL.h"
#include "shell/frmMap.h"
#include "texts/InfoPanelTexts.h"
#include "texts/PanelTextPainting.h"
#include "ui/BoardWindowPanels.h"
#include "ui/HighlightItem.h"
#include "ui/PicturePanel.h"
#include "ui/PictureRatio.h"
#include "ui/WindowControls.h"
#include "ui/WindowPictures.h"
#include "ui/WindowStyle.h"

namespace quorvane {
namespace {

const QString kFolder = QStringLiteral(QUORVANE_PROGRAM_DIR);

QImage Rgb(const QImage& image) {
  QImage converted = image.convertToFormat(QImage::Format_RGB32);
  converted.setDevicePixelRatio(1);
  return converted;
}

// Pixels that differ from their 2 x 2 block's top-left one: none in a picture doubled pixel for
// pixel.
int UndoubledPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != image.pixel(x & ~1, y & ~1);
  return count;
}

TEST(RatioTwoTest, TheScreensAskForTheSharpPictures) {
  EXPECT_EQ(qApp->devicePixelRatio(), 2.0);
  EXPECT_EQ(ScreenPictureRatio(), 2);
  const QPixmap skin = LoadWindowPicture(kFolder, QStringLiteral("stars"), QStringLiteral("imgSkin"));
  EXPECT_EQ(skin.size(), QSize(2048, 1480));
  EXPECT_EQ(skin.deviceIndependentSize(), QSizeF(1024, 740));
  // The icons come at sizes of their own: the laid-out picture stands in.
  const QPixmap icon = LoadWindowPicture(kFolder, QStringLiteral("icons"), QStringLiteral("quorvane-48"));
  EXPECT_EQ(icon.size(), QSize(48, 48));
  EXPECT_EQ(icon.devicePixelRatio(), 1.0);
}

// The planet panel with the longest texts a planet gives, kept patches against every text drawn
// straight, at twice the density: the same pixels, and text drawn at that density, not doubled.
TEST(RatioTwoTest, APanelWithItsLongestTextsLooksAsItsTextsDrawnStraight) {
  LoadWindowFonts(kFolder);
  const PanelElement& element = kStarsPanels[1];  // picGameS, the planet under the pointer
  Planet planet;
  planet.Present = true;
  planet.Name = "WWWWWWWWWWWWWWWWWWWWWWWW";
  planet.Ships = -32768;
  planet.Development = 15;
  planet.Resources = 15;
  const QPixmap background =
      LoadWindowPicture(kFolder, QStringLiteral("stars"), QString::fromUtf8(element.name));
  PicturePanel patched(nullptr, element.place, background);
  PicturePanel straight(nullptr, element.place, background);
  straight.KeepPatches(false);
  EXPECT_EQ(patched.Picture().size(), element.place.size() * 2);
  EXPECT_EQ(patched.Picture().devicePixelRatio(), 2.0);
  const QImage cleared = patched.Picture().copy();
  for (int round = 0; round < 3; ++round) {
    for (PicturePanel* panel : {&patched, &straight}) {
      panel->Clear();
      DrawPanelTexts(*panel, PlanetInfo(planet));
    }
    ASSERT_EQ(patched.Picture(), straight.Picture()) << "round " << round;
  }
  // The texts: their pixels differ from the cleared picture, and their edges are finer than a
  // panel pixel.
  QImage texts = Rgb(patched.Picture());
  const QImage under = Rgb(cleared);
  int written = 0;
  for (int y = 0; y < texts.height(); ++y)
    for (int x = 0; x < texts.width(); ++x) written += texts.pixel(x, y) != under.pixel(x, y);
  EXPECT_GT(written, 500);
  EXPECT_GT(UndoubledPixels(texts) - UndoubledPixels(under), written / 4);
  // The panel paints its picture pixel for pixel.
  EXPECT_EQ(Rgb(patched.grab().toImage()), texts);
}

// A button of the game window, built as the window builds it, shows its 2x picture pixel for pixel
// in each of its states.
TEST(RatioTwoTest, AButtonShowsItsSharpPictureInEachState) {
  ControlRegistry registry(kFolder);
  WindowControls controls(registry, kFolder, QStringLiteral("stars"));
  QWidget window;
  window.resize(300, 100);
  QWidget* button = controls.Button(&window, ButtonElement{"butNext", {10, 10, 120, 30}, "", true});
  ASSERT_NE(button, nullptr);
  std::array<QImage, 3> pictures;
  for (const auto& [state, index] : {std::pair{"flat", 0}, std::pair{"up", 1}, std::pair{"down", 2}}) {
    const QPixmap picture = LoadWindowPicture(kFolder, QStringLiteral("stars"),
                                              QStringLiteral("butNext-") + QLatin1String(state));
    ASSERT_EQ(picture.size(), QSize(240, 60)) << state;
    // Over the button's own grey where the picture's rounded corners let it through.
    QImage composed(picture.size(), QImage::Format_RGB32);
    composed.fill(QColor(224, 224, 224));
    QImage source = picture.toImage();
    source.setDevicePixelRatio(1);
    QPainter(&composed).drawImage(0, 0, source);
    pictures[index] = composed;
  }
  window.show();
  QCursor::setPos(window.mapToGlobal(QPoint(290, 90)));
  QCoreApplication::processEvents();
  EXPECT_EQ(button->geometry(), QRect(10, 10, 120, 30));
  auto shown = [&] { return Rgb(button->grab().toImage()); };
  EXPECT_EQ(shown(), pictures[0]) << "at rest";
  QTest::mouseMove(button, QPoint(60, 15));
  EXPECT_EQ(shown(), pictures[1]) << "under the pointer";
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(60, 15));
  EXPECT_EQ(shown(), pictures[2]) << "pressed";
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 15));
  EXPECT_EQ(shown(), pictures[0]) << "clicked";
  EXPECT_GT(UndoubledPixels(pictures[2]), 1000);
}

// Windows and menu items take their sizes from their pictures: with the 2x set they keep their
// laid-out sizes.
TEST(RatioTwoTest, WindowsAndItemsSizedByTheirPicturesKeepTheirLaidOutSizes) {
  ControlRegistry registry(kFolder);
  QTemporaryDir player;
  ASSERT_TRUE(player.isValid());
  frmMap map(nullptr, registry, ProgramFolders(kFolder, player.path() + QLatin1Char('/'), kFolder));
  EXPECT_EQ(map.size(), QSize(350, 350));
  frmGamesGL menu(kFolder, [](MenuCommand, frmGamesGL&) {});
  EXPECT_EQ(menu.size(), QSize(599, 360));
  frmAbout about(kFolder, [] {});
  for (const QWidget* window : std::initializer_list<const QWidget*>{&menu, &about}) {
    const QList<HighlightItem*> items = window->findChildren<HighlightItem*>();
    EXPECT_FALSE(items.isEmpty());
    for (const HighlightItem* item : items)
      EXPECT_EQ(item->size(), QSize(200, 30)) << item->objectName().toStdString();
  }
}

}  // namespace
}  // namespace quorvane
