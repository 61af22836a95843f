/*
 * Registers the shipped fonts and hands out the window fonts in fixed pixel sizes.
 * PrepareWindowFonts may start reading the font configuration on a thread; LoadWindowFonts waits
 * for it and registers the files once. Fonts built before that carry the default family name.
 */
#include "WindowStyle.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <thread>
#include <utility>

namespace quorvane {

namespace {

struct ShippedFonts {
  // Reads the system's font configuration ahead; joined before Qt first asks for it.
  std::jthread configuration;
  // Set by the first load, whatever its outcome; later calls return that result without trying
  // again.
  bool tried = false;
  bool registered = false;
  QString family = QStringLiteral("DejaVu Sans");
};

ShippedFonts& Fonts() {
  static ShippedFonts fonts;
  return fonts;
}

QFont FontOfSize(int pixels, bool bold) {
  QFont font(Fonts().family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace

void PrepareWindowFonts() {
  ShippedFonts& fonts = Fonts();
  // Neither a second call nor one after loading starts another thread.
  if (!fonts.tried && !fonts.configuration.joinable()) fonts.configuration = std::jthread([] { FcInit(); });
}

bool LoadWindowFonts(const QString& programFolder) {
  ShippedFonts& fonts = Fonts();
  // Joining also makes the thread no longer joinable, so a later call skips this.
  if (fonts.configuration.joinable()) fonts.configuration.join();
  if (std::exchange(fonts.tried, true)) return fonts.registered;
  fonts.registered = true;
  for (const char* file : {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"}) {
    const int id = QFontDatabase::addApplicationFont(programFolder + QLatin1String(file));
    // A file that could not be added has no families, which is how failure shows.
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
      fonts.registered = false;
    } else {
      // The last file that loads names the family; if none does, the default name stays.
      fonts.family = families.front();
    }
  }
  return fonts.registered;
}

QString WindowFontFamily() {
  return Fonts().family;
}

QFont WindowFont() {
  return FontOfSize(11, false);
}

QFont BoldWindowFont() {
  return FontOfSize(11, true);
}

QFont SmallWindowFont() {
  return FontOfSize(9, false);
}

}  // namespace quorvane
