#include "BoardPictures.h"

#include "files/PictureFileReading.h"
#include "ui/PictureRatio.h"
#include "ui/WindowStyle.h"

namespace quorvane {

QString BoardPictureFile(const char* set, int index) {
  return QStringLiteral("pictures/board/%1-%2.png").arg(QLatin1String(set)).arg(index);
}

QString BoardPictureFile(const char* name) {
  return QStringLiteral("pictures/board/%1.png").arg(QLatin1String(name));
}

namespace {

template <std::size_t N>
void LoadSet(std::array<QImage, N>& pictures, const QString& folder, const char* set, int ratio) {
  for (std::size_t i = 0; i < N; ++i)
    pictures[i] =
        ReadPictureFile(folder + PictureFileAtRatio(BoardPictureFile(set, static_cast<int>(i)), ratio));
}

}  // namespace

QFont LoadLabelFont(const QString& programFolder, int ratio) {
  LoadWindowFonts(programFolder);
  QFont font(WindowFontFamily());
  font.setPixelSize(8 * ratio);
  font.setBold(true);
  return font;
}

BoardPictures BoardPictures::Load(const QString& programFolder, int ratio) {
  BoardPictures pictures;
  pictures.ratio = ratio;
  LoadSet(pictures.picPl, programFolder, "picPl", ratio);
  LoadSet(pictures.picCrL, programFolder, "picCrL", ratio);
  LoadSet(pictures.picMesI, programFolder, "picMesI", ratio);
  LoadSet(pictures.picPath, programFolder, "picPath", ratio);
  pictures.picNull = ReadPictureFile(programFolder + PictureFileAtRatio(BoardPictureFile("picNull"), ratio));
  pictures.imgDesk = ReadPictureFile(programFolder + PictureFileAtRatio(BoardPictureFile("imgDesk"), ratio));
  // A folder without the sharper set still shows its board.
  if (ratio > 1 && pictures.picNull.isNull()) return Load(programFolder, 1);
  pictures.labelFont = LoadLabelFont(programFolder, ratio);
  return pictures;
}

}  // namespace quorvane
