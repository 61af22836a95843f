#include <QGuiApplication>
#include <cstdio>

#include "WindowArtwork.h"
#include "ui/WindowStyle.h"

// Build step: quorvane-window-artwork PROGRAM_FOLDER draws the window pictures into the program
// folder, with the fonts shipped in its fonts/ folder.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quorvane-window-artwork PROGRAM_FOLDER\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QString folder = QString::fromLocal8Bit(argv[1]);
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  if (!quorvane::LoadWindowFonts(folder)) {
    std::fprintf(stderr, "quorvane-window-artwork: the fonts are missing from %sfonts/\n", argv[1]);
    return 1;
  }
  if (!quorvane::art::WriteWindowPictures(folder)) {
    std::fprintf(stderr, "quorvane-window-artwork: cannot write the pictures into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
