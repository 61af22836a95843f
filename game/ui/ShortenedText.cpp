#include "ShortenedText.h"

namespace quorvane {

QString ShortenedWords(const QString& text, double room, const TextMeasure& width) {
  if (width(text) <= room) return text;
  qsizetype start = 0;
  qsizetype length = 0;
  for (qsizetype at = 0; at < text.size();) {
    if (text[at].isDigit()) {
      ++at;
      continue;
    }
    const qsizetype from = at;
    while (at < text.size() && !text[at].isDigit()) ++at;
    if (at - from > length) {
      start = from;
      length = at - from;
    }
  }
  qsizetype end = start + length;
  while (end > start && !text[end - 1].isLetter()) --end;
  if (end == start) return text;
  auto shortened = [&](qsizetype kept) {
    QString words = text.mid(start, kept);
    // No blank before the ellipsis.
    while (!words.isEmpty() && words.back().isSpace()) words.chop(1);
    return text.left(start) + words + kEllipsis + text.mid(end);
  };
  const double shortRoom = room - 1;
  qsizetype fits = 0;
  qsizetype tooLong = end - start;
  while (tooLong - fits > 1) {
    const qsizetype middle = (fits + tooLong) / 2;
    (width(shortened(middle)) <= shortRoom ? fits : tooLong) = middle;
  }
  return shortened(fits);
}

}  // namespace quorvane
