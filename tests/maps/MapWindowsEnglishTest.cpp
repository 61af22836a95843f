/*
 * Checks that the English texts of the map windows fit the room laid out for them. One test
 * measures translated labels against the widths in three layout tables. The other passes messages
 * through a real MapStatusStrip and inspects the text it draws, with Figures comparing the numbers
 * before and after any shortening. Both hold an EnglishTranslation in scope while they look texts
 * up.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <span>

#include "editor/frmFile.h"
#include "maps/MapNames.h"
#include "maps/MapPackage.h"
#include "mapui/MapStatusStrip.h"
#include "shell/frmMap.h"
#include "support/EnglishTranslation.h"
#include "ui/WindowStyle.h"

namespace quorvane {
namespace {

// Collects each run of digits in reading order, so "12 of 300" gives "12" and "300". A number cut
// to "30" changes the list just as a lost one does.
QStringList Figures(const QString& text) {
  QStringList figures;
  for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("\\d+")).globalMatch(text))
    figures << match.captured();
  return figures;
}

// The labels of the game's map window and of the editor's two map panels, in English, within
// their places.
TEST(MapWindowsInEnglish, LabelsFitTheirPlaces) {
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  const QFontMetricsF metrics(WindowFont());
  const std::span<const MapFormElement> layouts[] = {kMapWindowLayout, kSavePanelLayout, kLoadPanelLayout};
  for (const std::span<const MapFormElement> layout : layouts) {
    for (const MapFormElement& element : layout) {
      if (element.kind != MapElementKind::Label) continue;
      const QString text = QCoreApplication::translate("WindowControls", element.text);
      // QCoreApplication::translate returns its source text when it finds no translation, so
      // Cyrillic left here means a label without an English entry.
      EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}")))) << element.name;
      EXPECT_LE(metrics.horizontalAdvance(text), element.place.width()) << text.toStdString();
    }
  }
}

// Every English message of the status strip, with names as long as a map's name may be typed and
// longer (a listed package's): drawn inside the strip, its figures whole.
TEST(MapWindowsInEnglish, StatusMessagesFitTheStrip) {
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  QWidget window;
  MapStatusStrip strip(&window);
  strip.setGeometry(kSavePanelLayout[5].place);
  // The strip is picked by its index in the layout; this stops the test if reordering puts another
  // element at 5.
  ASSERT_EQ(kSavePanelLayout[5].kind, MapElementKind::StatusStrip);
  const QFontMetricsF metrics(strip.font());
  for (const QString& name : {QStringLiteral("WWWWWWWW"), QString(40, QLatin1Char('W'))}) {
    QStringList messages;
    for (MapNameCheck check : {MapNameCheck::Empty, MapNameCheck::TooLong, MapNameCheck::NotAFileName})
      messages << MapNameProblem(check);
    for (PackageResult result :
         {PackageResult::UnsafeName, PackageResult::NotFound, PackageResult::Unreadable,
          PackageResult::NotAFile, PackageResult::Damaged, PackageResult::NoMap, PackageResult::SeveralMaps,
          PackageResult::TooLarge, PackageResult::NotWritten})
      messages << PackageProblem(result, name);
    messages << QCoreApplication::translate("MapPackage", "Загрузка карты: %1").arg(name + ".qvm")
             << QCoreApplication::translate("MapPackage", "Упаковка карты: %1").arg(name);
    for (const QString& message : messages) {
      strip.Show(50, message);
      const QString drawn = strip.DrawnText();
      SCOPED_TRACE(drawn.toStdString());
      EXPECT_LE(metrics.horizontalAdvance(drawn), strip.width() - 10);
      EXPECT_EQ(Figures(drawn), Figures(message));
      // A shortened message must show the ellipsis character, so text can't vanish unnoticed.
      EXPECT_TRUE(drawn == message || drawn.contains(QChar(0x2026)));
    }
  }
}

}  // namespace
}  // namespace quorvane
