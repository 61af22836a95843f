// The help names every button by what the player sees on it: its caption, or for a button that
// shows only a picture, its tooltip.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "window/StarsLayout.h"

namespace quorvane {
namespace {

struct ListedPicture {
  const char* kind;
  const char* caption;
};

#define QV_PICTURE(window, element, kind, look, theme, width, height, caption) {#kind, caption},
#define QV_SCROLLBAR(...)
#define QV_PANELS(...)
constexpr ListedPicture kListedPictures[] = {
#include "WindowPictureList.h"
};
#undef QV_PICTURE
#undef QV_SCROLLBAR
#undef QV_PANELS

QSet<QString> SeenNames() {
  QSet<QString> names;
  for (const ListedPicture& picture : kListedPictures) {
    if (QString::fromUtf8(picture.caption).isEmpty()) continue;
    if (QLatin1String(picture.kind) == QLatin1String("Button") ||
        QLatin1String(picture.kind) == QLatin1String("MenuItem"))
      names << QString::fromUtf8(picture.caption);
  }
  // The game window's picture-only buttons; the editor's two share them.
  for (const char* pictureOnly : {"butMin", "butExt", "butAy", "butAn", "butLeft", "butRight"}) {
    for (const ButtonElement& button : kStarsButtons)
      if (QLatin1String(button.name) == QLatin1String(pictureOnly))
        names << QString::fromUtf8(button.toolTip);
  }
  // The help window's own text buttons, named without the arrows beside their words.
  names << QStringLiteral("Назад") << QStringLiteral("Вперёд") << QStringLiteral("Содержание");
  return names;
}

QString PlainText(QString html) {
  static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
  return html.remove(tag).simplified();
}

QStringList Quoted(const QString& text) {
  static const QRegularExpression quoted(QStringLiteral("«([^»]+)»"));
  QStringList names;
  for (const auto& match : quoted.globalMatch(text)) names << match.captured(1);
  return names;
}

// The names a page gives buttons: after "кнопка" and its forms, a run of «…» joined by commas,
// "и" or "или"; and the first cells of tables headed "Кнопка".
QStringList ButtonNames(const QString& html) {
  QStringList names;
  static const QRegularExpression phrase(QStringLiteral("[Кк]нопк[а-я]*((?:\\s*(?:,|и|или)?\\s*«[^»]+»)+)"),
                                         QRegularExpression::UseUnicodePropertiesOption);
  for (const auto& match : phrase.globalMatch(PlainText(html))) names << Quoted(match.captured(1));
  static const QRegularExpression table(QStringLiteral("<table[^>]*>(.*?)</table>"),
                                        QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression firstCell(QStringLiteral("<tr><t[hd][^>]*>(.*?)</t[hd]>"),
                                            QRegularExpression::DotMatchesEverythingOption);
  for (const auto& t : table.globalMatch(html)) {
    QStringList cells;
    for (const auto& c : firstCell.globalMatch(t.captured(1))) cells << PlainText(c.captured(1));
    if (cells.isEmpty() || cells.front() != QStringLiteral("Кнопка")) continue;
    for (qsizetype i = 1; i < cells.size(); ++i) names << Quoted(cells[i]);
  }
  return names;
}

TEST(HelpButtonNames, AreWhatThePlayerSeesOnTheButtons) {
  const QSet<QString> seen = SeenNames();
  const QDir help(QStringLiteral(QUORVANE_PROGRAM_DIR "help"));
  const QStringList pages = help.entryList({QStringLiteral("*.html")}, QDir::Files);
  ASSERT_FALSE(pages.isEmpty());
  int named = 0;
  for (const QString& page : pages) {
    QFile file(help.filePath(page));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    for (const QString& name : ButtonNames(QString::fromUtf8(file.readAll()))) {
      ++named;
      EXPECT_TRUE(seen.contains(name)) << page.toStdString() << ": «" << name.toStdString() << "»";
    }
  }
  // The pages do name buttons: a pattern that found none would check nothing.
  EXPECT_GT(named, 10);
}

}  // namespace
}  // namespace quorvane
