#include <QGuiApplication>
#include <cstdio>

#include "WindowArtwork.h"
#include "ui/WindowStyle.h"

// Build step: quorvane-window-artwork PROGRAM_FOLDER [LANGUAGE...] draws the window pictures into
// the program folder, with the fonts shipped in its fonts/ folder, and the captioned ones again in
// each language ("en") with the captions of its built translation in the folder's translations/.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: quorvane-window-artwork PROGRAM_FOLDER [LANGUAGE...]\n");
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
  QStringList languages;
  for (int i = 2; i < argc; ++i) languages.append(QString::fromLocal8Bit(argv[i]));
  if (!quorvane::art::WriteWindowPictures(folder, languages)) {
    std::fprintf(stderr,
                 "quorvane-window-artwork: cannot write the pictures or read the translations in %s\n",
                 argv[1]);
    return 1;
  }
  return 0;
}
