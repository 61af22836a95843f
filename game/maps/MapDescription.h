#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quorvane {

// A description file is read up to this size; a longer file shows its beginning.
inline constexpr qsizetype kDescriptionFileLimit = 64 * 1024;

// The lines of a map's description file (Windows-1251; CR LF, CR or LF end a line); none when the
// file is missing or unreadable.
QStringList ReadDescriptionLines(const QString& file);

// The lines of the description the map windows show for the map of programFolder: its description
// in the program's language where that same folder holds one, else its own (Russian) one with its
// summary line worded in the program's language. A player's map therefore never shows the text of
// a sample of the same name.
QStringList DescriptionLinesOf(const QString& programFolder, const QString& name);

// The summary line the editor writes at the head of a description ("Оппонентов: 1, уровень:
// нормальный, планет: 20.", its quotes and blanks at the ends aside) worded in the language the
// texts are shown in, without its quotes; any other line as it is. The Russian program shows the
// same words.
QString ShownSummaryLine(const QString& line);

// What the map windows show: every double quote removed, lines left empty dropped, the rest
// joined by line breaks ("\n") without a break at the end.
QString ShownDescription(const QStringList& lines);

// The save panel's text for a stored description: a line beginning with a double quote and
// "Оппонентов:" (any case) is replaced by the summary of the map being edited (without its
// line end); the other lines are shown as ShownDescription shows them.
QString SaveDescription(const QStringList& lines, const QString& mapSummary);

// The description file's bytes: the text trimmed at both ends, between double quotes, its line
// breaks as CR LF, followed by CR LF, in Windows-1251.
QByteArray DescriptionFileBytes(const QString& text);

}  // namespace quorvane
