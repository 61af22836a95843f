#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <set>
#include <string>

#include "ArtStyle.h"
#include "ButtonArt.h"
#include "FrameArt.h"
#include "IllustrationArt.h"
#include "MenuItemArt.h"
#include "SkinArt.h"
#include "WindowArtwork.h"
#include "WindowPictureTable.h"
#include "support/EnglishTranslation.h"
#include "ui/PictureRatio.h"
#include "ui/WindowStyle.h"

namespace quorvane::art {
namespace {

const QString kProgramFolder = QStringLiteral(QUORVANE_PROGRAM_DIR);

class WindowArtworkTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(LoadWindowFonts(kProgramFolder)); }
};

QImage Built(const WindowPictureFile& file) {
  return QImage(kProgramFolder + file.path);
}

double MeanBrightness(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) sum += qGray(rgb.pixel(x, y)) * qAlpha(rgb.pixel(x, y)) / 255.0;
  return sum / (rgb.width() * rgb.height());
}

// The area where two pictures of one size differ, or an empty rectangle.
QRect Difference(const QImage& a, const QImage& b) {
  const QImage p = a.convertToFormat(QImage::Format_ARGB32), q = b.convertToFormat(QImage::Format_ARGB32);
  QRect area;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      if (p.pixel(x, y) != q.pixel(x, y)) area |= QRect(x, y, 1, 1);
  return area;
}

TEST_F(WindowArtworkTest, TheBuildMadeEveryListedFileAtItsSize) {
  for (const WindowPictureFile& file : AllWindowPictureFiles({QStringLiteral("en")})) {
    const QImage picture = Built(file);
    ASSERT_FALSE(picture.isNull()) << file.path.toStdString();
    EXPECT_EQ(picture.size(), file.size) << file.path.toStdString();
  }
}

// Flat is calm, Up lit, Down pressed and darker; a highlighted menu item is lit.
TEST_F(WindowArtworkTest, ButtonStatesAndMenuItemLooksAreDistinctAndLitWhereTheyShouldBe) {
  for (const WindowPicture& picture : WindowPictures()) {
    const std::vector<WindowPictureFile> files = FilesOf(picture);
    const std::string name = files.front().path.toStdString();
    if (picture.kind == PictureKind::Button) {
      const QImage flat = Built(files[0]), up = Built(files[1]), down = Built(files[2]);
      EXPECT_GT(MeanBrightness(up), MeanBrightness(flat) + 3) << name;
      EXPECT_LT(MeanBrightness(down), MeanBrightness(flat) - 3) << name;
    } else if (picture.kind == PictureKind::MenuItem) {
      EXPECT_GT(MeanBrightness(Built(files[1])), MeanBrightness(Built(files[0])) + 10) << name;
    }
  }
}

// Drawn with and without its caption, a picture differs only well inside its edges: the caption
// was drawn and not clipped. The long captions show that a caption too wide is made smaller.
TEST_F(WindowArtworkTest, CaptionsAreDrawnInsideTheirPicturesWithAMargin) {
  std::vector<std::pair<WindowPicture, QString>> cases;
  // The buttons, menu items and titles; a skin's title has a strip of its own.
  const auto captioned = [](const WindowPicture& picture) {
    return *picture.caption && (picture.look == Look::Caption || picture.look == Look::Title);
  };
  for (const WindowPicture& picture : WindowPictures())
    if (captioned(picture)) cases.emplace_back(picture, QString::fromUtf8(picture.caption));
  WindowPicture button = WindowPictures().front();
  button.kind = PictureKind::Button;
  button.look = Look::Caption;
  button.size = {100, 25};
  cases.emplace_back(button, QStringLiteral("Следующий ход"));
  WindowPicture item = button;
  item.kind = PictureKind::MenuItem;
  item.size = {200, 30};
  cases.emplace_back(item, QStringLiteral("Загрузить сохранённую игру"));
  {
    const testing::EnglishTranslation english;
    ASSERT_TRUE(english.Loaded());
    for (const WindowPicture& picture : WindowPictures())
      if (captioned(picture) && IsTranslated(picture))
        cases.emplace_back(picture, QCoreApplication::translate(kCaptionContext, picture.caption));
  }

  for (const auto& [picture, caption] : cases) {
    const Palette& palette = PaletteOf(picture.theme);
    std::vector<std::pair<QImage, QImage>> pairs;
    if (picture.kind == PictureKind::Button)
      for (ButtonState state : {ButtonState::Flat, ButtonState::Up, ButtonState::Down})
        pairs.emplace_back(DrawButton(picture.size, picture.look, caption, state, palette),
                           DrawButton(picture.size, picture.look, QString(), state, palette));
    else if (picture.kind == PictureKind::MenuItem)
      for (bool lit : {false, true})
        pairs.emplace_back(DrawMenuItem(picture.size, caption, lit, palette),
                           DrawMenuItem(picture.size, QString(), lit, palette));
    else
      pairs.emplace_back(DrawTitle(picture.size, caption, palette),
                         DrawTitle(picture.size, QString(), palette));
    for (const auto& [with, without] : pairs) {
      const QRect text = Difference(with, without);
      const QRect inside = QRect(QPoint(0, 0), picture.size).adjusted(2, 2, -2, -2);
      EXPECT_FALSE(text.isEmpty()) << caption.toStdString();
      EXPECT_TRUE(inside.contains(text))
          << caption.toStdString() << " in " << picture.element << " at " << text.x() << "," << text.y()
          << " " << text.width() << "x" << text.height();
    }
  }
}

// Every picture with a Russian caption comes in English too, at both ratios, each file at its size,
// showing the English caption of the built translation and so differing from the Russian file.
TEST_F(WindowArtworkTest, TheEnglishSetHoldsEveryCaptionedPictureDrawnWithItsTranslation) {
  const testing::EnglishTranslation translation;
  ASSERT_TRUE(translation.Loaded());
  const QString en = QStringLiteral("en");
  std::set<std::string> windows;
  for (const WindowPicture& picture : WindowPictures()) {
    const QString caption = QString::fromUtf8(picture.caption);
    const bool russian = caption.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}")));
    EXPECT_EQ(IsTranslated(picture), russian) << picture.window << "/" << picture.element;
    if (!IsTranslated(picture)) continue;
    windows.insert(picture.window);
    const QString english = QCoreApplication::translate(kCaptionContext, picture.caption);
    EXPECT_NE(english, caption) << picture.element;
    for (const int ratio : {1, kSharpPictureRatio}) {
      const std::vector<WindowPictureFile> files = FilesOf(picture, ratio, en);
      const std::vector<WindowPictureFile> originals = FilesOf(picture, ratio);
      const std::vector<QImage> drawn = DrawWindowPicture(picture, ratio, english);
      ASSERT_EQ(files.size(), originals.size());
      ASSERT_EQ(files.size(), drawn.size());
      for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string name = files[i].path.toStdString();
        EXPECT_TRUE(files[i].path.startsWith(QStringLiteral("pictures/en/"))) << name;
        EXPECT_EQ(files[i].size, originals[i].size) << name;
        const QImage built = Built(files[i]).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(built.size(), files[i].size) << name;
        EXPECT_EQ(built, drawn[i].convertToFormat(QImage::Format_ARGB32)) << name;
        EXPECT_FALSE(Difference(built, Built(originals[i])).isEmpty()) << name;
      }
    }
  }
  // Every window that shows a caption in a picture.
  EXPECT_EQ(windows, (std::set<std::string>{"about", "ask", "editor", "file", "map", "menu", "notice",
                                            "quest", "set", "stars"}));
}

// Light 11 px texts are drawn on the panels and on the progress label's strip.
TEST_F(WindowArtworkTest, PanelsAndTheProgressLabelStripAreDarkEnoughForLightText) {
  for (const WindowPicture& picture : WindowPictures()) {
    QImage area;
    if (picture.look == Look::Panel) area = Built(FilesOf(picture).front());
    if (picture.look == Look::GameProgress) area = Built(FilesOf(picture).front()).copy(8, 232, 337, 11);
    if (area.isNull()) continue;
    int brightest = 0;
    for (int y = 0; y < area.height(); ++y)
      for (int x = 0; x < area.width(); ++x) brightest = std::max(brightest, qGray(area.pixel(x, y)));
    EXPECT_LT(brightest, 130) << picture.window << "/" << picture.element;
  }
}

// The editor's skin comes once and its title strip per language: the title changes nothing of the
// skin below the strip, so the strip laid over the skin gives the whole titled skin (at both ratios,
// and for a title longer than any translation's).
TEST_F(WindowArtworkTest, TheEditorsTitleChangesNothingBelowItsStrip) {
  const auto element = [](const char* name) {
    return *std::find_if(
        WindowPictures().begin(), WindowPictures().end(), [name](const WindowPicture& picture) {
          return QString::fromUtf8(picture.window) == "editor" && QString::fromUtf8(picture.element) == name;
        });
  };
  const WindowPicture skin = element("imgSkin");
  const WindowPicture title = element("imgTitle");
  const Palette& palette = PaletteOf(skin.theme);
  const struct {
    int ratio;
    QString words;
  } cases[] = {{1, QString::fromUtf8(title.caption)},
               {1, QStringLiteral("Quorvane · A Much Longer Map Editor Title")},
               {kSharpPictureRatio, QString::fromUtf8(title.caption)}};
  for (const auto& [ratio, words] : cases) {
    SCOPED_TRACE(words.toStdString() + " at " + std::to_string(ratio));
    const DrawingScale scale(ratio);
    const QRect below(0, title.size.height() * ratio, skin.size.width() * ratio,
                      (skin.size.height() - title.size.height()) * ratio);
    const QImage untitled = DrawEditorSkin(palette).copy(below).convertToFormat(QImage::Format_ARGB32);
    const QImage titled =
        DrawEditorTitle(skin.size, palette, words).copy(below).convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(untitled == titled);
  }
}

}  // namespace
}  // namespace quorvane::art
