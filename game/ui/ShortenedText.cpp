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

qsizetype LongestFitting(qsizetype whole, const std::function<bool(qsizetype kept)>& fits) {
  qsizetype fitting = 0;
  qsizetype tooLong = whole;
  while (tooLong - fitting > 1) {
    const qsizetype middle = (fitting + tooLong) / 2;
    (fits(middle) ? fitting : tooLong) = middle;
  }
  return fitting;
}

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
    shown = shortened(LongestFitting(words.end - words.start,
                                     [&](qsizetype kept) { return width(shortened(kept)) <= shortRoom; }));
    if (width(shown) <= shortRoom) break;
  }
  return shown;
}

}  // namespace quorvane
