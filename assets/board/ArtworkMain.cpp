/*
 * Turns the program folder in its single argument into two complete picture sets, exiting with 2
 * for a wrong argument count and 1 when a set cannot be written.
 */
#include <QGuiApplication>
#include <cstdio>

#include "BoardArtwork.h"
#include "ui/PictureRatio.h"

// Build step: quorvane-artwork PROGRAM_FOLDER draws both sets of board pictures into the program folder.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quorvane-artwork PROGRAM_FOLDER\n");
    return 2;
  }
  // QGuiApplication picks its platform plugin while being constructed, so this default must be set
  // first.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QString folder = QString::fromLocal8Bit(argv[1]);
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  if (!quorvane::art::WriteBoardPictures(quorvane::art::DrawBoardPictures(1), folder) ||
      !quorvane::art::WriteBoardPictures(quorvane::art::DrawBoardPictures(quorvane::kSharpPictureRatio),
                                         folder)) {
    std::fprintf(stderr, "quorvane-artwork: cannot write the pictures into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
