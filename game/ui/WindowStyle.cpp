#include "WindowStyle.h"

#include <QFontDatabase>

namespace quorvane {

namespace {

QString& WindowFamily() {
  static QString family = QStringLiteral("DejaVu Sans");
  return family;
}

QFont FontOfSize(int pixels, bool bold) {
  QFont font(WindowFamily());
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace

void LoadWindowFonts(const QString& programFolder) {
  for (const char* file : {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"}) {
    const int id = QFontDatabase::addApplicationFont(programFolder + QLatin1String(file));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) WindowFamily() = families.front();
  }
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
