/*
 * Turns the picture list into entries, and the entries into the files they make. The list is
 * included inside a function body with its macros defined as push_back calls, and the result is
 * kept for the life of the program. FilesOf derives the paths and pixel sizes of one entry at one
 * ratio and language; AllWindowPictureFiles gathers them for the source language first, then for
 * each language given.
 */
#include "WindowPictureTable.h"

#include "ui/PictureRatio.h"

#include "ui/BoardWindowPanels.h"

namespace quorvane::art {

namespace {

std::vector<WindowPicture> ListedPictures() {
  std::vector<WindowPicture> pictures;
#define QV_PICTURE(window, element, kind, look, theme, width, height, caption) \
  pictures.push_back(                                                          \
      {window, element, PictureKind::kind, Look::look, Theme::theme, {width, height}, caption, 0, {}});
#define QV_SCROLLBAR(window, element, theme, width, height, end, thumbWidth, thumbHeight) \
  pictures.push_back({window,                                                             \
                      element,                                                            \
                      PictureKind::ScrollBar,                                             \
                      Look::ScrollSkin,                                                   \
                      Theme::theme,                                                       \
                      {width, height},                                                    \
                      "",                                                                 \
                      end,                                                                \
                      {thumbWidth, thumbHeight}});
// Expands to a loop, so one line of the list adds an entry for each panel in the table, in table
// order.
#define QV_PANELS(window, theme, table)   \
  for (const PanelElement& panel : table) \
    pictures.push_back(                   \
        {window, panel.name, PictureKind::Plain, Look::Panel, Theme::theme, panel.place.size(), "", 0, {}});
#include "WindowPictureList.h"
#undef QV_PICTURE
#undef QV_SCROLLBAR
#undef QV_PANELS
  return pictures;
}

}  // namespace

const std::vector<WindowPicture>& WindowPictures() {
  static const std::vector<WindowPicture> pictures = ListedPictures();
  return pictures;
}

bool ComesSharp(const WindowPicture& picture) {
  // Both sides are wrapped because == on plain char pointers would compare addresses, not text.
  return QLatin1String(picture.window) != QLatin1String("icons");
}

bool IsTranslated(const WindowPicture& picture) {
  // Reads the first character, so a caption may be empty but must not be null.
  return *picture.caption && picture.look != Look::Title;
}

std::vector<WindowPictureFile> FilesOf(const WindowPicture& picture, int ratio, const QString& language) {
  const QString folder =
      language.isEmpty() ? QStringLiteral("pictures/") : QStringLiteral("pictures/%1/").arg(language);
  const QString stem =
      folder + QLatin1String(picture.window) + QLatin1Char('/') + QLatin1String(picture.element);
  // For butSave of "stars" at ratio 2, state "up" extends the stem pictures/stars/butSave with
  // -up.png, and 100 x 25 becomes 200 x 50.
  auto file = [&](const char* state, QSize size) {
    return WindowPictureFile{
        PictureFileAtRatio(stem + QLatin1Char('-') + QLatin1String(state) + QStringLiteral(".png"), ratio),
        size * ratio, QLatin1String(state)};
  };
  switch (picture.kind) {
    case PictureKind::Plain:
      return {{PictureFileAtRatio(stem + QStringLiteral(".png"), ratio), picture.size * ratio, QString()}};
    case PictureKind::Button:
      return {file("flat", picture.size), file("up", picture.size), file("down", picture.size)};
    case PictureKind::MenuItem:
      return {file("0", picture.size), file("1", picture.size)};
    case PictureKind::ScrollBar: {
      // The end pieces take their height from the track: scrWrPl, with a 120 x 20 track and end
      // width 12, gets ends of 12 x 20.
      const QSize end(picture.endWidth, picture.size.height());
      return {file("background", picture.size), file("thumb", picture.thumb), file("left", end),
              file("right", end)};
    }
  }
  return {};
}

std::vector<WindowPictureFile> AllWindowPictureFiles(const QStringList& languages) {
  std::vector<WindowPictureFile> files;
  auto add = [&files](std::vector<WindowPictureFile> set) {
    for (WindowPictureFile& file : set) files.push_back(std::move(file));
  };
  for (const WindowPicture& picture : WindowPictures()) {
    add(FilesOf(picture));
    if (ComesSharp(picture)) add(FilesOf(picture, kSharpPictureRatio));
  }
  for (const QString& language : languages)
    for (const WindowPicture& picture : WindowPictures()) {
      // ComesSharp is not asked here: the icons have empty captions and are skipped already. An
      // icon given a caption would get 2x files in this loop.
      if (!IsTranslated(picture)) continue;
      add(FilesOf(picture, 1, language));
      add(FilesOf(picture, kSharpPictureRatio, language));
    }
  return files;
}

}  // namespace quorvane::art
