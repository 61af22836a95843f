#pragma once

#include <QString>
#include <functional>

namespace quorvane {

// A text's width in pixels, in the font it is drawn in.
using TextMeasure = std::function<double(const QString&)>;

// The ellipsis that ends a shortened part.
inline constexpr QChar kEllipsis(0x2026);

// The text as it fits room pixels: whole when it fits; otherwise its words are shortened, never a
// figure: the longest stretch without a digit loses letters from its end, ends in "…", and keeps
// what followed its last letter (a blank or a colon before the figure), so "Opponent 5: 32767"
// becomes "Oppo… 5: 32767"; should that stretch not be enough, the next longest follows. The
// ellipsis stays a pixel short of room, clear of the edge.
QString ShortenedWords(const QString& text, double room, const TextMeasure& width);

// How many characters of a part to keep: the most, below `whole`, for which fits(kept) holds, none
// when only nothing does (fits(0) is not asked, fits(whole) is taken as false).
qsizetype LongestFitting(qsizetype whole, const std::function<bool(qsizetype kept)>& fits);

}  // namespace quorvane
