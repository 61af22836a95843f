#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <array>

namespace quorvane {

inline constexpr int kPlanetSprites = 20;
inline constexpr int kOwnerPictures = 8;  // 0..6 owner overlays, 7 their common mask
inline constexpr int kCommonMask = 7;
inline constexpr int kEventPictures = 4;  // 0..2 event icons, 3 their mask
inline constexpr int kEventMask = 3;
inline constexpr int kRouteFrames = 11;

// The pictures the board is composed of. Masks are black where their overlay or icon shows and
// white elsewhere; overlays are black where the sprite shows through.
struct BoardPictures {
  std::array<QImage, kPlanetSprites> picPl;
  std::array<QImage, kOwnerPictures> picCrL;
  std::array<QImage, kEventPictures> picMesI;
  std::array<QImage, kRouteFrames> picPath;
  QImage picNull;
  QImage imgDesk;
  QFont labelFont;
  // Device pixels per board pixel: the pictures are `ratio` times their laid-out size, and so is
  // the label font.
  int ratio = 1;

  // Reads the pictures of the set for that pixel ratio and the label font from the program folder;
  // a missing file leaves its picture null, and a null picture is never drawn. Without the empty
  // cell of that set the laid-out set is read.
  static BoardPictures Load(const QString& programFolder, int ratio = 1);
};

// Each board picture's name in the picture store, and where the picture generator writes it,
// relative to the program folder; PictureNameAtRatio and PictureFileAtRatio give it in the other set.
QString BoardPictureName(const char* set, int index);
QString BoardPictureName(const char* name);
QString BoardPictureFile(const char* set, int index);
QString BoardPictureFile(const char* name);

// The small font of the planet labels, of the fonts shipped in the program folder, at that ratio.
QFont LoadLabelFont(const QString& programFolder, int ratio = 1);

}  // namespace quorvane
