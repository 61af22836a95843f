#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace quorvane::art {

enum class PictureKind { Plain, Button, MenuItem, ScrollBar };

// What a picture shows; the drawing of each look is in its own file.
enum class Look {
  GameSkin,
  EditorSkin,
  EditorTitle,
  Panel,
  Caption,
  Minimise,
  Close,
  Confirm,
  Cancel,
  ArrowLeft,
  ArrowRight,
  GameProgress,
  Title,
  Illustration,
  SettingsBackground,
  MapBackground,
  Question,
  GameIcon,
  EditorIcon,
  ScrollSkin,
};

// The game's windows are blue-violet; the editor's share the metal but glow teal.
enum class Theme { Game, Editor };

struct WindowPicture {
  const char* window;
  const char* element;
  PictureKind kind;
  Look look;
  Theme theme;
  QSize size;  // the picture, or a scroll bar's track
  const char* caption;
  int endWidth = 0;  // scroll bars: the end pieces, as high as the track
  QSize thumb;       // scroll bars
};

// The entries of WindowPictureList.h in its order.
const std::vector<WindowPicture>& WindowPictures();

// One file a picture entry makes: its path below the program folder, its size and which state or
// piece of the entry it is ("flat", "up", "down", "0", "1", "background", "thumb", "left",
// "right"; empty for a plain picture).
struct WindowPictureFile {
  QString path;
  QSize size;
  QString state;
};

// The translation context of the captions drawn into pictures.
inline constexpr char kCaptionContext[] = "WindowPictures";

// Whether the entry shows a caption that is translated (any but the program's name in a title):
// it comes in a set per language too.
bool IsTranslated(const WindowPicture& picture);

// The files of the set for that pixel ratio and language: the 2x files are "<name>@2x.png", twice
// the size; a language's files ("en") lie in pictures/<language>/, the source language's (Russian,
// an empty language) in pictures/ itself.
std::vector<WindowPictureFile> FilesOf(const WindowPicture& picture, int ratio = 1,
                                       const QString& language = QString());
// Both sets of every entry, and of every translated entry the sets of the languages.
std::vector<WindowPictureFile> AllWindowPictureFiles(const QStringList& languages = {});

// Whether the entry comes in the 2x set too: the icons come at sizes of their own instead.
bool ComesSharp(const WindowPicture& picture);

}  // namespace quorvane::art
