/*
 * Names the board's picture files and reads them, with the label font, into one BoardPictures;
 * sets are numbered from 0, single pictures go by name alone.
 */
#include "BoardPictures.h"

#include "files/PictureFileReading.h"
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
void LoadSet(std::array<QImage, N>& pictures, const QString& folder, const char* set) {
  // N comes from the array's type, so picPl reads picPl-0.png to picPl-19.png.
  for (std::size_t i = 0; i < N; ++i)
    pictures[i] = ReadPictureFile(folder + BoardPictureFile(set, static_cast<int>(i)));
}

}  // namespace

QFont LoadLabelFont(const QString& programFolder) {
  LoadWindowFonts(programFolder);
  QFont font(WindowFontFamily());
  // Pixels rather than points keep the label's size independent of the screen's DPI.
  font.setPixelSize(8);
  font.setBold(true);
  return font;
}

// The folder is joined to the names as it stands, so it must end with a slash.
BoardPictures BoardPictures::Load(const QString& programFolder) {
  BoardPictures pictures;
  LoadSet(pictures.picPl, programFolder, "picPl");
  LoadSet(pictures.picCrL, programFolder, "picCrL");
  LoadSet(pictures.picMesI, programFolder, "picMesI");
  LoadSet(pictures.picPath, programFolder, "picPath");
  pictures.picNull = ReadPictureFile(programFolder + BoardPictureFile("picNull"));
  pictures.imgDesk = ReadPictureFile(programFolder + BoardPictureFile("imgDesk"));
  pictures.labelFont = LoadLabelFont(programFolder);
  return pictures;
}

}  // namespace quorvane
