/*
 * Turns the table of window pictures into images and picture files. DrawWindowPicture sets the
 * drawing scale, Draw chooses by kind how many images an entry needs, and DrawPlain chooses the
 * drawing function by look. WriteFiles then pairs the images with the entry's files by position,
 * so both lists must keep the same order. WriteWindowPictures runs this over the table with the
 * entries' own captions first, then once more for each language with translated ones.
 */
#include "WindowArtwork.h"

#include <QTranslator>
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
  // An FNV-1a hash of the name's bytes, relying on unsigned wrap-around. The same name always
  // gives the same seed, so a panel keeps its grain from run to run, and renaming an element
  // changes it. The name must be a zero-terminated string, not null.
  std::uint32_t seed = 2166136261u;
  for (const char* c = name; *c; ++c) seed = (seed ^ static_cast<unsigned char>(*c)) * 16777619u;
  return seed;
}

QImage DrawPlain(const WindowPicture& picture, const QString& caption, const Palette& palette) {
  switch (picture.look) {
    case Look::GameSkin:
      return DrawGameSkin(palette);
    case Look::EditorSkin:
      return DrawEditorSkin(palette);
    case Look::EditorTitle:
      return DrawEditorTitle(picture.size, palette, caption);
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
    // A look that is not a plain picture gives a null image. Its size is 0 x 0, so WriteFiles
    // reports failure for a file that expects a real size.
    default:
      return {};
  }
}

std::vector<QImage> Draw(const WindowPicture& picture, const QString& caption) {
  const Palette& palette = PaletteOf(picture.theme);
  switch (picture.kind) {
    case PictureKind::Plain:
      return {DrawPlain(picture, caption, palette)};
    case PictureKind::Button:
      // The order flat, up, down decides which file receives which state.
      return {DrawButton(picture.size, picture.look, caption, ButtonState::Flat, palette),
              DrawButton(picture.size, picture.look, caption, ButtonState::Up, palette),
              DrawButton(picture.size, picture.look, caption, ButtonState::Down, palette)};
    case PictureKind::MenuItem:
      return {DrawMenuItem(picture.size, caption, false, palette),
              DrawMenuItem(picture.size, caption, true, palette)};
    case PictureKind::ScrollBar: {
      // The end pieces share the bar's height but have a width of their own; the thumb brings its
      // full size.
      const QSize end(picture.endWidth, picture.size.height());
      return {DrawScrollPiece(ScrollPiece::Background, picture.size, palette),
              DrawScrollPiece(ScrollPiece::Thumb, picture.thumb, palette),
              DrawScrollPiece(ScrollPiece::Left, end, palette),
              DrawScrollPiece(ScrollPiece::Right, end, palette)};
    }
  }
  return {};
}

bool WriteFiles(const QString& programFolder, const std::vector<WindowPictureFile>& files,
                const std::vector<QImage>& images) {
  // A differing count makes the result false, yet the pairs that do exist are still written. An
  // image of the wrong size is not written, and the loop goes on to the next. The path is joined
  // as it stands, so the folder needs its trailing slash.
  bool written = files.size() == images.size();
  for (std::size_t i = 0; i < files.size() && i < images.size(); ++i)
    written &=
        images[i].size() == files[i].size && WritePictureFile(images[i], programFolder + files[i].path);
  return written;
}

// The translated pictures of a language, each caption the translation, read from the program folder's
// translations/quorvane_<language>.qm; false when the file is missing.
bool DrawLanguageSet(const QString& programFolder, const QString& language, bool& written) {
  QTranslator translator;
  // The return value reports only whether the translation loaded; failed writes are collected in
  // `written`, so one bad file does not stop the rest.
  if (!translator.load(QStringLiteral("quorvane_") + language,
                       programFolder + QStringLiteral("translations")))
    return false;
  for (const WindowPicture& picture : WindowPictures()) {
    if (!IsTranslated(picture)) continue;
    // The translator is asked directly and is never installed in the application. An empty answer
    // means no translation, and the entry's own caption is used instead.
    const QString caption = translator.translate(kCaptionContext, picture.caption);
    for (const int ratio : {1, kSharpPictureRatio})
      written &=
          WriteFiles(programFolder, FilesOf(picture, ratio, language),
                     DrawWindowPicture(picture, ratio,
                                       caption.isEmpty() ? QString::fromUtf8(picture.caption) : caption));
  }
  return true;
}

}  // namespace

std::vector<QImage> DrawWindowPicture(const WindowPicture& picture, int ratio) {
  return DrawWindowPicture(picture, ratio, QString::fromUtf8(picture.caption));
}

std::vector<QImage> DrawWindowPicture(const WindowPicture& picture, int ratio, const QString& caption) {
  // Must be a named object that lives until Draw returns, because drawing code such as
  // DrawEditorTitle reads the scale through DrawingScale::Current() and not from a parameter.
  const DrawingScale scale(ratio);
  return Draw(picture, caption);
}

bool WriteWindowPictures(const QString& programFolder, const QStringList& languages) {
  bool written = true;
  for (const WindowPicture& picture : WindowPictures()) {
    for (const int ratio : {1, kSharpPictureRatio}) {
      // The set at ratio 1 covers the whole table; the sharp one leaves out entries that do not
      // come in it.
      if (ratio != 1 && !ComesSharp(picture)) continue;
      written &= WriteFiles(programFolder, FilesOf(picture, ratio), DrawWindowPicture(picture, ratio));
    }
  }
  // A missing translation ends the run at once: later languages are not tried, and the files
  // written so far stay in the folder.
  for (const QString& language : languages)
    if (!DrawLanguageSet(programFolder, language, written)) return false;
  return written;
}

}  // namespace quorvane::art
