#pragma once

#include <QByteArrayView>
#include <QString>
#include <QTextDocument>

namespace quorvane {

// Input beyond this many bytes is not read: the credits are a few kilobytes, and a runaway file
// must neither hang the about screen nor fill the memory.
inline constexpr qsizetype kRtfByteLimit = 256 * 1024;

// Fills document (replacing what it held) from the subset of RTF that our shipped texts use:
// paragraphs, bold, italic, underline, font sizes, the colour table with its colours, paragraph
// alignment, Windows-1251 bytes (\'xx and plain) and \uN with its fallback skip (\ucN).
// Destinations that hold no text (font table, style sheet, {\* ...} groups and the like) are
// skipped. Malformed input (unbalanced braces, cut-off control words) reads as far as it makes
// sense; nothing in the input can make this fail.
void ReadRtf(QByteArrayView rtf, QTextDocument& document);

// The first kRtfByteLimit bytes of the file read by ReadRtf. False, with the document left
// empty, when the file cannot be read.
bool LoadRtfFile(const QString& path, QTextDocument& document);

}  // namespace quorvane
