/*
 * Draws the full set of board pictures in memory, then writes each to its own file. Planets and
 * route marks are painted over the empty cell, while overlays and event icons take no background
 * and share one mask per set. Writing carries on past a failure and returns one combined result.
 */
#include "BoardArtwork.h"

#include "MarkerArt.h"
#include "PictureFile.h"
#include "PlanetArt.h"
#include "SpaceArt.h"

namespace quorvane::art {

BoardPictures DrawBoardPictures() {
  BoardPictures pictures;
  // Comes first because the planet and route loops below pass this picture on as their background.
  pictures.picNull = DrawEmptyCell();
  pictures.imgDesk = DrawDesk();
  for (int i = 0; i < kPlanetSprites; ++i) pictures.picPl[i] = DrawPlanet(i, pictures.picNull);
  for (int i = 0; i < kCommonMask; ++i) pictures.picCrL[i] = DrawOwnerOverlay(i);
  pictures.picCrL[kCommonMask] = DrawOwnerMask();
  for (int i = 0; i < kEventMask; ++i) pictures.picMesI[i] = DrawEventIcon(i);
  pictures.picMesI[kEventMask] = DrawEventMask();
  for (int i = 0; i < kRouteFrames; ++i) pictures.picPath[i] = DrawRouteMark(i, pictures.picNull);
  return pictures;
}

namespace {

template <std::size_t N>
bool WriteSet(const std::array<QImage, N>& pictures, const QString& folder, const char* set) {
  // The &= still evaluates its right side once this is false, so later files are written too; &&
  // would skip them.
  bool written = true;
  for (std::size_t i = 0; i < N; ++i)
    written &= WritePictureFile(pictures[i], folder + BoardPictureFile(set, static_cast<int>(i)));
  return written;
}

}  // namespace

bool WriteBoardPictures(const BoardPictures& pictures, const QString& programFolder) {
  bool written = WriteSet(pictures.picPl, programFolder, "picPl");
  written &= WriteSet(pictures.picCrL, programFolder, "picCrL");
  written &= WriteSet(pictures.picMesI, programFolder, "picMesI");
  written &= WriteSet(pictures.picPath, programFolder, "picPath");
  written &= WritePictureFile(pictures.picNull, programFolder + BoardPictureFile("picNull"));
  written &= WritePictureFile(pictures.imgDesk, programFolder + BoardPictureFile("imgDesk"));
  return written;
}

}  // namespace quorvane::art
