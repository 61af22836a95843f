#pragma once

#include <QColor>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <array>

#include "ui/MenuFrame.h"

namespace quorvane {

// The main menu frmGamesGL: 599 x 360, a frame fraGamesGL over the whole window.
inline constexpr QSize kMenuSize{599, 360};
inline constexpr const char* kMenuPictures = "menu";

inline constexpr std::array<FramePicture, 2> kMenuArtwork = {{
    {"imgName", {96, 16, 400, 50}},
    {"imgFoto_1", {296, 64, 300, 300}},
}};

// linMenu(0..3)
inline constexpr std::array<QLine, 4> kMenuLines = {{
    {8, 80, 287, 80},
    {287, 328, 287, 79},
    {8, 328, 287, 328},
    {32, 328, 32, 64},
}};

enum class MenuCommand { NewGame, MapGame, LoadGame, About, Exit };

// Each item is a pair of pictures "<name>-0" (normal) and "<name>-1" (highlighted) at one place;
// caption is the text its pictures show, the same source text and context ("WindowPictures") as
// the picture list's, so that its translation is both the item's accessible name and the caption
// of the language's pictures, and its first letter the item's mnemonic.
struct MenuItemElement {
  const char* name;
  QPoint place;
  MenuCommand command;
  const char* caption;
};
inline constexpr QSize kMenuItemSize{200, 30};
inline constexpr std::array<MenuItemElement, 5> kMenuItems = {{
    {"imgNewG", {56, 112}, MenuCommand::NewGame, QT_TRANSLATE_NOOP("WindowPictures", "Новая игра")},
    {"imgNetG", {56, 144}, MenuCommand::MapGame, QT_TRANSLATE_NOOP("WindowPictures", "Игра на карте")},
    {"imgLoadG", {56, 184}, MenuCommand::LoadGame, QT_TRANSLATE_NOOP("WindowPictures", "Загрузить игру")},
    {"imgAboutG", {56, 232}, MenuCommand::About, QT_TRANSLATE_NOOP("WindowPictures", "Об игре")},
    {"imgExitG", {56, 264}, MenuCommand::Exit, QT_TRANSLATE_NOOP("WindowPictures", "Выход")},
}};

}  // namespace quorvane
