/*
 * Turns a map's description file into text for the windows and the edited text back into bytes.
 * ReadDescriptionLines yields decoded lines with their quotes still on. DescriptionLinesOf picks
 * the file by language, and ShownDescription or SaveDescription then strips the quotes and joins
 * what is left. DescriptionFileBytes goes the other way, adding the quotes and line ends that
 * reading takes off. Nothing is kept between calls.
 */
#include "MapDescription.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <limits>

#include "MapNames.h"
#include "files/RegularFile.h"
#include "files/TextLanguage.h"
#include "saves/Windows1251.h"

namespace quorvane {

namespace {

QString WithoutQuotes(QString line) {
  return line.remove('"');
}

QString JoinShown(const QStringList& shown) {
  return shown.join('\n');
}

}  // namespace

QStringList ReadDescriptionLines(const QString& file) {
  // Only a regular file: a pipe or a device there is no description. A longer file is cut below.
  QFile input;
  if (OpenRegularFile(input, file, std::numeric_limits<qint64>::max()) != RegularFileOpen::Opened) return {};
  const QByteArray bytes = input.read(kDescriptionFileLimit);
  QString text = QString::fromStdString(Windows1251().ToUtf8(bytes.toStdString()));
  // One line end at the end of the file closes the last line and starts no new one: "a\r\n" gives
  // one line, "a\r\n\r\n" gives "a" and an empty line.
  if (text.endsWith('\n') || text.endsWith('\r')) text.chop(text.endsWith(QStringLiteral("\r\n")) ? 2 : 1);
  if (text.isEmpty()) return {};
  // CR LF stands first in the pattern, else it would match as two line ends and put an empty line
  // between each pair.
  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
  return text.split(lineEnd);
}

QStringList DescriptionLinesOf(const QString& programFolder, const QString& name) {
  // A translated file that is missing or empty falls through to the map's own description. Only
  // that one has its summary line reworded.
  if (const QString language = TextLanguage(); language != QLatin1String(kOriginalLanguage)) {
    const QStringList lines = ReadDescriptionLines(TranslatedDescriptionFile(programFolder, name, language));
    if (!lines.isEmpty()) return lines;
  }
  QStringList lines = ReadDescriptionLines(DescriptionFile(programFolder, name));
  for (QString& line : lines) line = ShownSummaryLine(line);
  return lines;
}

QString ShownSummaryLine(const QString& line) {
  // The stored words of the editor's summary, with and without a level.
  static const QRegularExpression summary(
      QStringLiteral("^Оппонентов: (\\d+), (?:уровень: (легкий|нормальный|сложный), )?планет: (\\d+)\\.$"));
  // These words must stay the same as those in the pattern above: a level that matches there but
  // is absent here would be shown empty.
  static constexpr const char* kLevels[] = {QT_TRANSLATE_NOOP("MapDescription", "легкий"),
                                            QT_TRANSLATE_NOOP("MapDescription", "нормальный"),
                                            QT_TRANSLATE_NOOP("MapDescription", "сложный")};
  const QRegularExpressionMatch match = summary.match(WithoutQuotes(line).trimmed());
  // The unmatched line goes back with its quotes, because SaveDescription needs the opening one to
  // recognise a summary.
  if (!match.hasMatch()) return line;
  const QString opponents = match.captured(1);
  const QString planets = match.captured(3);
  // The level group is optional, so a summary without a level matches with an empty second
  // capture.
  if (match.captured(2).isEmpty())
    return QCoreApplication::translate("MapDescription", "Оппонентов: %1, планет: %2.")
        .arg(opponents, planets);
  QString level;
  for (const char* stored : kLevels) {
    if (match.captured(2) == QString::fromUtf8(stored))
      level = QCoreApplication::translate("MapDescription", stored);
  }
  return QCoreApplication::translate("MapDescription", "Оппонентов: %1, уровень: %2, планет: %3.")
      .arg(opponents, level, planets);
}

QString ShownDescription(const QStringList& lines) {
  QStringList shown;
  for (const QString& line : lines) {
    const QString kept = WithoutQuotes(line);
    // Tested after the quotes are gone, so a line holding just the closing quote is dropped too.
    if (!kept.isEmpty()) shown.append(kept);
  }
  return JoinShown(shown);
}

QString SaveDescription(const QStringList& lines, const QString& mapSummary) {
  static const QString summaryStart = QStringLiteral("\"Оппонентов:");
  QString summary = mapSummary;
  while (summary.endsWith('\n') || summary.endsWith('\r')) summary.chop(1);
  QStringList shown;
  for (const QString& line : lines) {
    // Compared on the raw line, since the opening quote is part of what marks a stored summary. An
    // empty map summary makes such a line disappear.
    const bool stored = line.left(summaryStart.size()).compare(summaryStart, Qt::CaseInsensitive) == 0;
    const QString kept = stored ? summary : WithoutQuotes(line);
    if (!kept.isEmpty()) shown.append(kept);
  }
  return JoinShown(shown);
}

QByteArray DescriptionFileBytes(const QString& text) {
  QString value = text.trimmed();
  // The order matters: all breaks become LF first, then CR LF. "a\r\nb\rc" becomes "a\nb\nc", then
  // "a\r\nb\r\nc". Replacing lone CR first would double each CR LF.
  value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  value.replace('\r', '\n');
  value.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  const std::string quoted = (QStringLiteral("\"") + value + QStringLiteral("\"\r\n")).toStdString();
  return QByteArray::fromStdString(Windows1251().FromUtf8(quoted));
}

}  // namespace quorvane
