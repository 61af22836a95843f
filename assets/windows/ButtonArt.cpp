/*
 * Draws one complete button picture for each call, working from back to front. DrawKey paints the
 * bevelled key, then either DrawSymbol or the caption goes on top, depending on whether the
 * caption is empty. The state steers both steps: it picks the gradient, rim and edge lines of the
 * key and the colour, halo and offset of the content. ButtonCaptionSize measures against the same
 * CaptionBox that the drawing uses, so the size it reports is the size painted.
 */
#include "ButtonArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "FrameArt.h"

namespace quorvane::art {

namespace {

// At t = 0 the result is a and at t = 1 it is b, with alpha mixed along with the colours.
QColor Blend(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                          static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                          static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t),
                          static_cast<float>(a.alphaF() * (1 - t) + b.alphaF() * t));
}

QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

// Where a caption may lie: off the key's rim by more than its outline and halo.
QRectF CaptionBox(QSize size) {
  // A 60 by 20 button leaves a caption area of 48 by 12. Keep the margins wider than the halo in
  // DrawButton, which reaches 2 pixels beyond the letters.
  return QRectF(6, 4, size.width() - 12, size.height() - 8);
}

void DrawKey(QPainter& painter, QSize size, ButtonState state, const Palette& palette) {
  const double radius = std::min(size.width(), size.height()) >= 20 ? 4.0 : 2.5;
  // The half-pixel inset puts the one-pixel rim on pixel centres, so it stays sharp under
  // antialiasing and inside the image.
  const QRectF outer(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
  const QRectF inner = outer.adjusted(1, 1, -1, -1);

  QColor top = Blend(palette.metalMid, palette.metalLight, 0.62);
  QColor bottom = Blend(palette.metalDark, palette.metalMid, 0.45);
  if (state == ButtonState::Up) {
    top = Blend(top, palette.accent, 0.35).lighter(118);
    bottom = Blend(palette.metalMid, palette.accent, 0.18);
  } else if (state == ButtonState::Down) {
    // The light is reversed here: the top becomes darker than the bottom, so the key reads as sunk
    // instead of raised.
    top = palette.metalDark.darker(130);
    bottom = Blend(palette.metalDark, palette.metalMid, 0.7);
  }
  QLinearGradient face(0, 0, 0, size.height());
  // A glassy key: the upper half lighter, a soft break in the middle, the lower half deeper.
  face.setColorAt(0, top);
  face.setColorAt(0.46, Blend(top, bottom, 0.45));
  // Most of the change falls between 0.46 and 0.54, where the share of bottom jumps from 0.45 to
  // 0.8. The last stop goes back to 0.75, so the foot of the key brightens slightly.
  face.setColorAt(0.54, Blend(top, bottom, 0.8));
  face.setColorAt(1, Blend(bottom, top, 0.25));

  // The rim: near-black at rest, the accent when lit.
  const QColor rim = state == ButtonState::Up ? palette.accent.lighter(120) : QColor(4, 5, 12);
  painter.setPen(QPen(rim, 1));
  painter.setBrush(face);
  painter.drawRoundedRect(outer, radius, radius);

  // The brush still holds the face gradient, so it is cleared before the edge lines.
  painter.setBrush(Qt::NoBrush);
  if (state == ButtonState::Down) {
    // Pressed in: a shadow along the top and left inside the rim.
    painter.setPen(QPen(WithAlpha(QColor(0, 0, 0), 170), 1));
    // The lines start and stop one pixel short of the corners to stay clear of the rounded rim.
    painter.drawLine(QPointF(inner.left() + 1, inner.top()), QPointF(inner.right() - 1, inner.top()));
    painter.drawLine(QPointF(inner.left(), inner.top() + 1), QPointF(inner.left(), inner.bottom() - 1));
    painter.setPen(QPen(WithAlpha(palette.accent, 90), 1));
    painter.drawLine(QPointF(inner.left() + 1, inner.bottom()), QPointF(inner.right() - 1, inner.bottom()));
  } else {
    const int highlight = state == ButtonState::Up ? 210 : 120;
    painter.setPen(QPen(WithAlpha(palette.metalLight.lighter(140), highlight), 1));
    painter.drawLine(QPointF(inner.left() + 1, inner.top()), QPointF(inner.right() - 1, inner.top()));
    painter.setPen(QPen(WithAlpha(palette.metalLight, highlight / 2), 1));
    painter.drawLine(QPointF(inner.left(), inner.top() + 1), QPointF(inner.left(), inner.bottom() - 1));
    painter.setPen(QPen(WithAlpha(QColor(0, 0, 0), 120), 1));
    painter.drawLine(QPointF(inner.left() + 1, inner.bottom()), QPointF(inner.right() - 1, inner.bottom()));
    if (state == ButtonState::Up) {
      // A soft glow of the accent along the lower half, as if lit from within.
      QLinearGradient glow(0, size.height() * 0.5, 0, size.height());
      // The glow starts at zero alpha halfway down. Above that point the gradient keeps its first
      // colour, so filling the whole inner shape leaves the upper half unchanged.
      glow.setColorAt(0, WithAlpha(palette.accent, 0));
      glow.setColorAt(1, WithAlpha(palette.accent, 90));
      painter.setPen(Qt::NoPen);
      painter.setBrush(glow);
      painter.drawRoundedRect(inner.adjusted(0.5, 0.5, -0.5, -0.5), radius - 1, radius - 1);
    }
  }
}

// Returns bare geometry; DrawSymbol decides whether it is stroked or filled. The proportions
// follow the box, so one shape serves different button sizes.
QPainterPath Symbol(Look look, const QRectF& box) {
  QPainterPath path;
  const QPointF c = box.center();
  const double w = box.width(), h = box.height();
  switch (look) {
    case Look::Minimise:
      // In a 20 by 20 box the dash runs from x = 4.4 to 15.6 at y = 14.4.
      path.moveTo(box.left() + w * 0.22, box.top() + h * 0.72);
      path.lineTo(box.right() - w * 0.22, box.top() + h * 0.72);
      break;
    case Look::Close:
    case Look::Cancel: {
      const double r = std::min(w, h) * (look == Look::Close ? 0.26 : 0.24);
      path.moveTo(c + QPointF(-r, -r));
      path.lineTo(c + QPointF(r, r));
      path.moveTo(c + QPointF(r, -r));
      path.lineTo(c + QPointF(-r, r));
      break;
    }
    case Look::Confirm: {
      const double s = std::min(w, h);
      path.moveTo(c + QPointF(-0.27 * s, 0.0));
      path.lineTo(c + QPointF(-0.08 * s, 0.2 * s));
      path.lineTo(c + QPointF(0.28 * s, -0.22 * s));
      break;
    }
    case Look::ArrowLeft:
    case Look::ArrowRight: {
      const double dir = look == Look::ArrowLeft ? -1.0 : 1.0;
      const double half = h * 0.3;
      // The sizes come from the height alone, so a wide button does not stretch the arrow. At a
      // height of 20, half is 6: the tip lies 7.2 from the centre and the base 4.8 behind it,
      // making the triangle 12 wide and 12 tall.
      path.moveTo(c + QPointF(dir * half * 1.2, 0));
      path.lineTo(c + QPointF(-dir * half * 0.8, -half));
      path.lineTo(c + QPointF(-dir * half * 0.8, half));
      path.closeSubpath();
      break;
    }
    // Other looks give an empty path, and a button without a caption then shows a plain key.
    default:
      break;
  }
  return path;
}

QColor SymbolColour(Look look, ButtonState state, const Palette& palette) {
  QColor colour = palette.text;
  if (look == Look::Confirm) colour = QColor(130, 236, 150);
  if (look == Look::Cancel) colour = QColor(255, 130, 120);
  if (look == Look::Close) colour = QColor(255, 190, 180);
  // The state is applied after the look has chosen the hue, so the coloured symbols brighten and
  // darken just as the plain ones do.
  if (state == ButtonState::Up) return colour.lighter(112);
  if (state == ButtonState::Down) return colour.darker(118);
  return colour;
}

void DrawSymbol(QPainter& painter, Look look, QSize size, ButtonState state, const Palette& palette) {
  const QRectF box(0, 0, size.width(), size.height());
  const QPainterPath path = Symbol(look, box);
  const bool filled = look == Look::ArrowLeft || look == Look::ArrowRight;
  // An 18 pixel key gets a stroke of 2; below about 14 pixels the minimum of 1.6 takes over so the
  // symbol does not thin out.
  const double stroke = std::max(1.6, std::min(size.width(), size.height()) / 9.0);
  const QColor colour = SymbolColour(look, state, palette);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  if (state == ButtonState::Up) {
    // The halo goes down first and is 3 wider than the stroke, so 1.5 pixels show on each side.
    painter.setPen(QPen(WithAlpha(colour, 70), stroke + 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  }
  // The dark pass is wider than the coloured one painted over it. For open symbols 0.8 pixels
  // remain visible on each side; arrows are filled without a pen, so half of this pen stays
  // visible around them.
  painter.setPen(
      QPen(palette.outline, stroke + (filled ? 1.5 : 1.6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(filled ? QBrush(palette.outline) : Qt::NoBrush);
  painter.drawPath(path);
  painter.setPen(filled ? Qt::NoPen : QPen(colour, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(filled ? QBrush(colour) : Qt::NoBrush);
  painter.drawPath(path);
  painter.restore();
}

}  // namespace

int ButtonCaptionSize(QSize size, const QString& caption) {
  // Twelve pixels is the upper limit; FittingSize goes down from there.
  return FittingSize(caption, CaptionBox(size).size(), 12, true);
}

QImage DrawButton(QSize size, Look look, const QString& caption, ButtonState state, const Palette& palette) {
  QImage image = ClearCanvas(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The key is painted before the shift below, so a press moves the content and leaves the key in
  // place.
  DrawKey(painter, size, state, palette);
  // Pressed: the content follows the key one pixel down and to the right.
  if (state == ButtonState::Down) painter.translate(1, 1);
  if (caption.isEmpty()) {
    DrawSymbol(painter, look, size, state, palette);
  } else {
    const QRectF box = CaptionBox(size);
    const QColor face = state == ButtonState::Up     ? palette.litText
                        : state == ButtonState::Down ? palette.text.darker(112)
                                                     : palette.text;
    // The transparent face leaves just the wide stroke. At 4 pixels it reaches 2 beyond the
    // letters, one more than the dark outline of the caption drawn over it.
    if (state == ButtonState::Up) {
      // A halo of the accent behind the lit caption.
      DrawCaption(painter, caption, box, ButtonCaptionSize(size, caption), true, Qt::transparent,
                  WithAlpha(palette.accent, 90), 4.0);
    }
    DrawCaption(painter, caption, box, ButtonCaptionSize(size, caption), true, face, palette.outline);
  }
  painter.end();
  return image;
}

}  // namespace quorvane::art
