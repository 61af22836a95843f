#pragma once

#include <QBrush>
#include <QGlyphRun>
#include <QPointF>
#include <QRectF>
#include <QTextLine>
#include <variant>
#include <vector>

class QPainter;
class QTextBlock;
class QTextDocument;

namespace quorvane {

// The glyphs of a laid-out document that fall in a band of its columns, picked once. Writing them
// where they stand gives, inside the band, what writing the whole document gives: a box that
// writes the text anew in those columns at every step writes only a few glyphs a line.
class CreditsBand {
 public:
  // The band holds the columns [left, right) of the document as it is laid out now; the document
  // must keep that layout while the band is used.
  CreditsBand(const QTextDocument& document, int left, int right);

  // Writes what falls in the band within rows (in document pixels), the painter's origin at the
  // document's top left; text without a colour of its own gets textColour, as the document
  // layout gives it.
  void Draw(QPainter& painter, const QColor& textColour, const QRect& rows) const;

 private:
  struct Piece {
    // The rows the piece may touch.
    double top;
    double bottom;
    // A decorated line is written whole: its underline runs under glyphs outside the band too.
    std::variant<QGlyphRun, QTextLine> what;
    QPointF origin;
    // Qt::NoBrush for the text colour.
    QBrush pen;
  };

  void AddLine(const QTextLine& line, QPointF origin, const QTextBlock& block, int left, int right);

  std::vector<Piece> pieces_;
};

}  // namespace quorvane
