#include "MapDescription.h"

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
  if (text.endsWith('\n') || text.endsWith('\r')) text.chop(text.endsWith(QStringLiteral("\r\n")) ? 2 : 1);
  if (text.isEmpty()) return {};
  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
  return text.split(lineEnd);
}

QStringList DescriptionLinesOf(const QString& programFolder, const QString& name) {
  if (const QString language = TextLanguage(); language != QLatin1String(kOriginalLanguage)) {
    const QStringList lines = ReadDescriptionLines(TranslatedDescriptionFile(programFolder, name, language));
    if (!lines.isEmpty()) return lines;
  }
  return ReadDescriptionLines(DescriptionFile(programFolder, name));
}

QString ShownDescription(const QStringList& lines) {
  QStringList shown;
  for (const QString& line : lines) {
    const QString kept = WithoutQuotes(line);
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
    const bool stored = line.left(summaryStart.size()).compare(summaryStart, Qt::CaseInsensitive) == 0;
    const QString kept = stored ? summary : WithoutQuotes(line);
    if (!kept.isEmpty()) shown.append(kept);
  }
  return JoinShown(shown);
}

QByteArray DescriptionFileBytes(const QString& text) {
  QString value = text.trimmed();
  value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  value.replace('\r', '\n');
  value.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  const std::string quoted = (QStringLiteral("\"") + value + QStringLiteral("\"\r\n")).toStdString();
  return QByteArray::fromStdString(Windows1251().FromUtf8(quoted));
}

}  // namespace quorvane
