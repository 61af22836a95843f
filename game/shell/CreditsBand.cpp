#include "CreditsBand.h"

#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace quorvane {

namespace {

// How far a drawn glyph may reach past its ink rectangle (rounding to the pixel grid, smoothing).
// A glyph kept that does not reach the band costs only its drawing; one dropped that does would
// be missing from the picture.
constexpr double kInkSlack = 2;

// Formats whose drawing runs past the glyphs: an underline under spaces, a background.
bool Decorated(const QTextCharFormat& format) {
  return format.underlineStyle() != QTextCharFormat::NoUnderline || format.fontOverline() ||
         format.fontStrikeOut() || format.background().style() != Qt::NoBrush;
}

QRectF InkOf(const QGlyphRun& run, int glyph) {
  return run.rawFont().boundingRect(run.glyphIndexes()[glyph]).translated(run.positions()[glyph]);
}

}  // namespace

CreditsBand::CreditsBand(const QTextDocument& document, int left, int right) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i)
      AddLine(layout->lineAt(i), layout->position(), block, left, right);
  }
}

void CreditsBand::AddLine(const QTextLine& line, QPointF origin, const QTextBlock& block, int left,
                          int right) {
  const int lineStart = block.position() + line.textStart();
  const int lineEnd = lineStart + line.textLength();
  std::vector<QTextFragment> fragments;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (fragment.position() < lineEnd && fragment.position() + fragment.length() > lineStart)
      fragments.push_back(fragment);
  }
  if (std::any_of(fragments.begin(), fragments.end(),
                  [](const QTextFragment& fragment) { return Decorated(fragment.charFormat()); })) {
    QRectF reach = line.rect();
    for (const QGlyphRun& run : line.glyphRuns())
      for (int i = 0; i < run.glyphIndexes().size(); ++i) reach |= InkOf(run, i);
    reach.translate(origin);
    pieces_.push_back({reach.top() - kInkSlack, reach.bottom() + kInkSlack, line, origin, Qt::NoBrush});
    return;
  }
  for (const QTextFragment& fragment : fragments) {
    const int from = std::max(fragment.position(), lineStart);
    const int to = std::min(fragment.position() + fragment.length(), lineEnd);
    for (const QGlyphRun& run : line.glyphRuns(from - block.position(), to - from)) {
      QList<quint32> indexes;
      QList<QPointF> positions;
      QRectF reach;
      for (int i = 0; i < run.glyphIndexes().size(); ++i) {
        const QRectF ink = InkOf(run, i).translated(origin);
        if (ink.isEmpty() || ink.right() + kInkSlack <= left || ink.left() - kInkSlack >= right) continue;
        indexes.push_back(run.glyphIndexes()[i]);
        positions.push_back(run.positions()[i]);
        reach |= ink;
      }
      if (indexes.isEmpty()) continue;
      QGlyphRun kept = run;
      kept.setGlyphIndexes(indexes);
      kept.setPositions(positions);
      pieces_.push_back({reach.top() - kInkSlack, reach.bottom() + kInkSlack, kept, origin,
                         fragment.charFormat().foreground()});
    }
  }
}

void CreditsBand::Draw(QPainter& painter, const QColor& textColour, const QRect& rows) const {
  for (const Piece& piece : pieces_) {
    if (piece.bottom <= rows.top() || piece.top >= rows.bottom() + 1) continue;
    // As the document layout sets them: its text colour, or the format's own brush.
    painter.setPen(piece.pen.style() == Qt::NoBrush ? QPen(textColour) : QPen(piece.pen, 0));
    if (const auto* glyphs = std::get_if<QGlyphRun>(&piece.what))
      painter.drawGlyphRun(piece.origin, *glyphs);
    else
      std::get<QTextLine>(piece.what).draw(&painter, piece.origin);
  }
}

}  // namespace quorvane
