#include "WindowArtwork.h"

#include "ButtonArt.h"
#include "DialogArt.h"
#include "FrameArt.h"
#include "IconArt.h"
#include "IllustrationArt.h"
#include "MenuItemArt.h"
#include "PanelArt.h"
#include "ProgressArt.h"
#include "ScrollBarArt.h"
#include "SkinArt.h"
#include "board/PictureFile.h"
#include "ui/PictureRatio.h"

namespace quorvane::art {

namespace {

// A panel's grain follows its name, so panels of one size still differ a little.
std::uint32_t SeedOf(const char* name) {
  std::uint32_t seed = 2166136261u;
  for (const char* c = name; *c; ++c) seed = (seed ^ static_cast<unsigned char>(*c)) * 16777619u;
  return seed;
}

QImage DrawPlain(const WindowPicture& picture, const Palette& palette) {
  const QString caption = QString::fromUtf8(picture.caption);
  switch (picture.look) {
    case Look::GameSkin:
      return DrawGameSkin(palette);
    case Look::EditorSkin:
      return DrawEditorSkin(palette);
    case Look::Panel:
      return DrawPanel(picture.size, palette, SeedOf(picture.element));
    case Look::GameProgress:
      return DrawGameProgress(picture.size, palette);
    case Look::Title:
      return DrawTitle(picture.size, caption, palette);
    case Look::Illustration:
      return DrawIllustration(picture.size, palette);
    case Look::SettingsBackground:
      return DrawSettingsBackground(picture.size, palette);
    case Look::MapBackground:
      return DrawMapBackground(picture.size, palette);
    case Look::Question:
      return DrawQuestion(picture.size, palette);
    case Look::GameIcon:
      return DrawGameIcon(picture.size, palette);
    case Look::EditorIcon:
      return DrawEditorIcon(picture.size, palette);
    default:
      return {};
  }
}

}  // namespace

std::vector<QImage> DrawWindowPicture(const WindowPicture& picture) {
  const Palette& palette = PaletteOf(picture.theme);
  const QString caption = QString::fromUtf8(picture.caption);
  switch (picture.kind) {
    case PictureKind::Plain:
      return {DrawPlain(picture, palette)};
    case PictureKind::Button:
      return {DrawButton(picture.size, picture.look, caption, ButtonState::Flat, palette),
              DrawButton(picture.size, picture.look, caption, ButtonState::Up, palette),
              DrawButton(picture.size, picture.look, caption, ButtonState::Down, palette)};
    case PictureKind::MenuItem:
      return {DrawMenuItem(picture.size, caption, false, palette),
              DrawMenuItem(picture.size, caption, true, palette)};
    case PictureKind::ScrollBar: {
      const QSize end(picture.endWidth, picture.size.height());
      return {DrawScrollPiece(ScrollPiece::Background, picture.size, palette),
              DrawScrollPiece(ScrollPiece::Thumb, picture.thumb, palette),
              DrawScrollPiece(ScrollPiece::Left, end, palette),
              DrawScrollPiece(ScrollPiece::Right, end, palette)};
    }
  }
  return {};
}

std::vector<QImage> DrawWindowPicture(const WindowPicture& picture, int ratio) {
  const DrawingScale scale(ratio);
  return DrawWindowPicture(picture);
}

bool WriteWindowPictures(const QString& programFolder) {
  bool written = true;
  for (const WindowPicture& picture : WindowPictures()) {
    for (const int ratio : {1, kSharpPictureRatio}) {
      if (ratio != 1 && !ComesSharp(picture)) continue;
      const std::vector<WindowPictureFile> files = FilesOf(picture, ratio);
      const std::vector<QImage> images = DrawWindowPicture(picture, ratio);
      for (std::size_t i = 0; i < files.size(); ++i) {
        const QString path = programFolder + files[i].path;
        written &=
            i < images.size() && images[i].size() == files[i].size && WritePictureFile(images[i], path);
      }
    }
  }
  return written;
}

}  // namespace quorvane::art
