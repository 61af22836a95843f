/*
 * Assembles a whole picture set in memory and stores it as files. Drawing fixes the set's ratio,
 * and writing takes the ratio from the set, so file names match the pixels they hold. Both sides
 * use the same array order, where a mask sits behind the pictures it belongs to.
 */
#include "BoardArtwork.h"

#include "MarkerArt.h"
#include "PictureFile.h"
#include "PlanetArt.h"
#include "SpaceArt.h"
#include "ui/PictureRatio.h"

namespace quorvane::art {

BoardPictures DrawBoardPictures(int ratio) {
  BoardPictures pictures;
  pictures.ratio = ratio;
  pictures.picNull = DrawEmptyCell(ratio);
  pictures.imgDesk = DrawDesk(ratio);
  // The planets are painted over picNull and take their scale from its width, so picNull must be
  // drawn before them; the same holds for the route marks.
  for (int i = 0; i < kPlanetSprites; ++i) pictures.picPl[i] = DrawPlanet(i, pictures.picNull);
  for (int i = 0; i < kCommonMask; ++i) pictures.picCrL[i] = DrawOwnerOverlay(i, ratio);
  pictures.picCrL[kCommonMask] = DrawOwnerMask(ratio);
  for (int i = 0; i < kEventMask; ++i) pictures.picMesI[i] = DrawEventIcon(i, ratio);
  pictures.picMesI[kEventMask] = DrawEventMask(ratio);
  for (int i = 0; i < kRouteFrames; ++i) pictures.picPath[i] = DrawRouteMark(i, pictures.picNull);
  return pictures;
}

namespace {

template <std::size_t N>
bool WriteSet(const std::array<QImage, N>& pictures, const QString& folder, const char* set, int ratio) {
  bool written = true;
  for (std::size_t i = 0; i < N; ++i)
    written &= WritePictureFile(
        pictures[i], folder + PictureFileAtRatio(BoardPictureFile(set, static_cast<int>(i)), ratio));
  return written;
}

}  // namespace

bool WriteBoardPictures(const BoardPictures& pictures, const QString& programFolder) {
  const int ratio = pictures.ratio;
  bool written = WriteSet(pictures.picPl, programFolder, "picPl", ratio);
  written &= WriteSet(pictures.picCrL, programFolder, "picCrL", ratio);
  written &= WriteSet(pictures.picMesI, programFolder, "picMesI", ratio);
  written &= WriteSet(pictures.picPath, programFolder, "picPath", ratio);
  written &= WritePictureFile(pictures.picNull,
                              programFolder + PictureFileAtRatio(BoardPictureFile("picNull"), ratio));
  written &= WritePictureFile(pictures.imgDesk,
                              programFolder + PictureFileAtRatio(BoardPictureFile("imgDesk"), ratio));
  return written;
}

}  // namespace quorvane::art
