/*
 * Names the board's pictures and loads them, with the label font, into one BoardPictures. A
 * picture's file path is its store name put between the folder and the extension, so the two
 * cannot drift apart. Load passes one ratio to names and font, which keeps pictures and lettering
 * at the same scale.
 */
#include "BoardPictures.h"

#include "files/PictureStore.h"
#include "ui/PictureRatio.h"
#include "ui/WindowStyle.h"

namespace quorvane {

QString BoardPictureName(const char* set, int index) {
  return QStringLiteral("board/%1-%2").arg(QLatin1String(set)).arg(index);
}

QString BoardPictureName(const char* name) {
  return QStringLiteral("board/%1").arg(QLatin1String(name));
}

QString BoardPictureFile(const char* set, int index) {
  return QStringLiteral("pictures/%1.png").arg(BoardPictureName(set, index));
}

QString BoardPictureFile(const char* name) {
  return QStringLiteral("pictures/%1.png").arg(BoardPictureName(name));
}

namespace {

// The array's length decides which names are read: the 20 entries of picPl ask for board/picPl-0
// to board/picPl-19.
template <std::size_t N>
void LoadSet(std::array<QImage, N>& pictures, PictureStore& store, const char* set, int ratio) {
  for (std::size_t i = 0; i < N; ++i)
    pictures[i] = store.Read(PictureNameAtRatio(BoardPictureName(set, static_cast<int>(i)), ratio));
}

}  // namespace

QFont LoadLabelFont(const QString& programFolder, int ratio) {
  LoadWindowFonts(programFolder);
  QFont font(WindowFontFamily());
  font.setPixelSize(8 * ratio);
  font.setBold(true);
  return font;
}

// picNull stands for its whole set. The retry at ratio 1 cannot recurse again, and its result
// carries ratio 1, so callers must use the returned ratio, not the one they asked for.
BoardPictures BoardPictures::Load(const QString& programFolder, int ratio) {
  BoardPictures pictures;
  pictures.ratio = ratio;
  PictureStore& store = PictureStore::Of(programFolder);
  LoadSet(pictures.picPl, store, "picPl", ratio);
  LoadSet(pictures.picCrL, store, "picCrL", ratio);
  LoadSet(pictures.picMesI, store, "picMesI", ratio);
  LoadSet(pictures.picPath, store, "picPath", ratio);
  pictures.picNull = store.Read(PictureNameAtRatio(BoardPictureName("picNull"), ratio));
  pictures.imgDesk = store.Read(PictureNameAtRatio(BoardPictureName("imgDesk"), ratio));
  // A folder without the sharper set still shows its board.
  if (ratio > 1 && pictures.picNull.isNull()) return Load(programFolder, 1);
  pictures.labelFont = LoadLabelFont(programFolder, ratio);
  return pictures;
}

}  // namespace quorvane
