// The shipped help pages of both languages: their links lead somewhere, and the English pages are
// the Russian ones page for page, anchor for anchor, link for link, with the same numbers in
// their tables.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <string>

namespace quorvane {
namespace {

const QString kHelp = QStringLiteral(QUORVANE_PROGRAM_DIR "help/");
const QString kEnglish = kHelp + QStringLiteral("en/");

QString Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QStringList Captured(const QString& text, const QString& pattern) {
  QStringList found;
  const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
  for (const QRegularExpressionMatch& match : expression.globalMatch(text)) found << match.captured(1);
  return found;
}

QStringList Pages(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Every href of the page (the style sheet's too), and the places its links may jump to.
QStringList References(const QString& html) {
  return Captured(html, QStringLiteral(R"re(href\s*=\s*"([^"]*)")re"));
}
QStringList Anchors(const QString& html) {
  return Captured(html, QStringLiteral(R"re(\b(?:id|name)\s*=\s*"([^"]*)")re"));
}
QStringList Links(const QString& html) {
  return Captured(html, QStringLiteral(R"re(<a\s+href\s*=\s*"([^"]*)")re"));
}

// The runs of digits of every cell of every table, table by table, cell by cell.
QStringList TableNumbers(const QString& html) {
  QStringList cells;
  static const QRegularExpression digits(QStringLiteral("\\d+"));
  for (const QString& table : Captured(html, QStringLiteral("<table[^>]*>(.*?)</table>"))) {
    for (const QString& cell : Captured(table, QStringLiteral("<t[hd][^>]*>(.*?)</t[hd]>"))) {
      QStringList numbers;
      for (const QRegularExpressionMatch& match : digits.globalMatch(cell)) numbers << match.captured();
      cells << numbers.join(QLatin1Char(' '));
    }
    cells << QStringLiteral("|");
  }
  return cells;
}

// A list as gtest prints it on a failure.
std::string Listed(const QStringList& list) {
  return list.join(QStringLiteral(", ")).toStdString();
}

TEST(HelpPageLinks, EveryLinkOfBothLanguagesLeadsToAShippedPageAndAnchor) {
  for (const QString& folder : {kHelp, kEnglish}) {
    const QStringList pages = Pages(folder);
    ASSERT_TRUE(pages.contains(QStringLiteral("index.html"))) << folder.toStdString();
    for (const QString& page : pages) {
      const QString html = Read(folder + page);
      for (const QString& link : References(html)) {
        const std::string where = (folder + page + ": " + link).toStdString();
        EXPECT_FALSE(link.contains(QLatin1Char(':'))) << where << " leads outside";
        const QString file = link.section(QLatin1Char('#'), 0, 0);
        const QString target = QDir::cleanPath(folder + (file.isEmpty() ? page : file));
        EXPECT_TRUE(target.startsWith(kHelp)) << where << " leaves the help";
        ASSERT_TRUE(QFileInfo(target).isFile()) << where;
        if (link.contains(QLatin1Char('#'))) {
          EXPECT_TRUE(Anchors(Read(target)).contains(link.section(QLatin1Char('#'), 1)))
              << where << ": no such anchor";
        }
      }
    }
  }
}

TEST(HelpPageLinks, TheEnglishPagesAreTheRussianPagesWithTheirAnchorsLinksAndNumbers) {
  const QStringList pages = Pages(kHelp);
  ASSERT_EQ(pages.size(), 12);
  EXPECT_EQ(Listed(Pages(kEnglish)), Listed(pages));
  for (const QString& page : pages) {
    const QString russian = Read(kHelp + page);
    const QString english = Read(kEnglish + page);
    ASSERT_FALSE(english.isEmpty()) << page.toStdString();
    EXPECT_EQ(Listed(Anchors(english)), Listed(Anchors(russian))) << page.toStdString();
    EXPECT_EQ(Listed(Links(english)), Listed(Links(russian))) << page.toStdString();
    EXPECT_EQ(Listed(TableNumbers(english)), Listed(TableNumbers(russian))) << page.toStdString();
    // One style sheet for both languages.
    EXPECT_TRUE(References(english).contains(QStringLiteral("../help.css"))) << page.toStdString();
    static const QRegularExpression cyrillic(QStringLiteral("[А-Яа-яЁё]"));
    // The English page quotes no Russian, but for what the editor still writes in Russian.
    QString text = english;
    for (const char* russianQuote :
         {"“Планета”", "“Оппонентов: …”", "“Оппонентов: 3, уровень: нормальный, планет: 27.”", "Дуэль.qvm"})
      text.remove(QString::fromUtf8(russianQuote));
    EXPECT_FALSE(text.contains(cyrillic))
        << page.toStdString() << ": " << cyrillic.match(text).capturedStart();
  }
}

}  // namespace
}  // namespace quorvane
