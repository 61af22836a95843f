#include "ShortenedText.h"

namespace quorvane {

namespace {

// The part of the text a pass may shorten: from the start of the longest stretch without a digit
// that still has a letter, up to its last letter. Empty when no such stretch is left.
struct Words {
  qsizetype start = 0;
  qsizetype end = 0;
};

Words LongestWords(const QString& text) {
  Words longest;
  for (qsizetype at = 0; at < text.size();) {
    if (text[at].isDigit()) {
      ++at;
      continue;
    }
    const qsizetype from = at;
    while (at < text.size() && !text[at].isDigit()) ++at;
    qsizetype end = at;
    while (end > from && !text[end - 1].isLetter()) --end;
    if (end > from && at - from > longest.end - longest.start) longest = {from, end};
  }
  return longest;
}

}  // namespace

QString ShortenedWords(const QString& text, double room, const TextMeasure& width) {
  QString shown = text;
  const double shortRoom = room - 1;
  // Stretch after stretch, the longest first, until the text fits or no word is left.
  while (width(shown) > room) {
    const Words words = LongestWords(shown);
    if (words.end == words.start) break;
    auto shortened = [&](qsizetype kept) {
      QString part = shown.mid(words.start, kept);
      // No blank before the ellipsis.
      while (!part.isEmpty() && part.back().isSpace()) part.chop(1);
      return shown.left(words.start) + part + kEllipsis + shown.mid(words.end);
    };
    qsizetype fits = 0;
    qsizetype tooLong = words.end - words.start;
    while (tooLong - fits > 1) {
      const qsizetype middle = (fits + tooLong) / 2;
      (width(shortened(middle)) <= shortRoom ? fits : tooLong) = middle;
    }
    shown = shortened(fits);
    if (width(shown) <= shortRoom) break;
  }
  return shown;
}

}  // namespace quorvane
