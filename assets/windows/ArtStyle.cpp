/*
 * Captions are turned into outline paths instead of being drawn as text, so measuring, centring
 * and painting share one geometry. FittingSize tries sizes by building the path that CaptionPath
 * would return, and DrawCaption strokes and fills that same path. The palettes are built on first
 * use and handed out by reference.
 */
#include "ArtStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "ui/WindowStyle.h"

namespace quorvane::art {

const Palette& PaletteOf(Theme theme) {
  static const Palette game{
      {10, 12, 28}, {48, 52, 98},    {120, 128, 196}, {138, 120, 255}, {70, 150, 255},
      {7, 9, 20},   {232, 228, 210}, {255, 252, 236}, {6, 6, 16},
  };
  static const Palette editor{
      {8, 16, 22}, {32, 54, 66},    {100, 150, 160}, {60, 220, 196}, {80, 150, 230},
      {6, 12, 16}, {226, 236, 226}, {250, 255, 246}, {4, 10, 12},
  };
  return theme == Theme::Game ? game : editor;
}

QFont ArtFont(int pixelSize, bool bold) {
  QFont font(WindowFontFamily());
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

int FittingSize(const QString& text, const QSizeF& box, int pixelSize, bool bold) {
  int size = pixelSize;
  // Six is the floor and is returned untested, so a long caption in a narrow box can still
  // overflow.
  while (size > 6) {
    const QRectF area(QPointF(0, 0), box);
    if (area.contains(CaptionPath(text, area, size, bold).boundingRect())) break;
    --size;
  }
  return size;
}

QPainterPath CaptionPath(const QString& text, const QRectF& box, int pixelSize, bool bold) {
  const QFont font = ArtFont(pixelSize, bold);
  QPainterPath path;
  path.addText(0, 0, font, text);
  // Centre on the letters' own extent, using the font's cap height so captions with and without
  // descenders sit on the same line.
  const QFontMetricsF metrics(font);
  // The path was laid out at the origin, so its bounds double as offsets from the baseline.
  const QRectF ink = path.boundingRect();
  const double x = box.center().x() - ink.center().x();
  double y = box.center().y() + metrics.capHeight() / 2.0;
  // A descender that would leave the box lifts the caption; a tall letter lowers it again.
  y -= std::max(0.0, y + ink.bottom() - box.bottom());
  // This runs last, so ink taller than the box starts at the top edge and overflows below.
  y += std::max(0.0, box.top() - (y + ink.top()));
  path.translate(x, y);
  return path;
}

void DrawCaption(QPainter& painter, const QString& text, const QRectF& box, int pixelSize, bool bold,
                 const QColor& face, const QColor& outline, double outlineWidth) {
  const QPainterPath path = CaptionPath(text, box, pixelSize, bold);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  // The pen straddles the path and the face then covers its inner half: a width of 2 shows as 1
  // pixel.
  painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
  painter.setPen(Qt::NoPen);
  painter.setBrush(face);
  painter.drawPath(path);
  painter.restore();
}

}  // namespace quorvane::art
