#include "SkinArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <vector>

#include "FrameArt.h"

namespace quorvane::art {

namespace {

const QSize kSkinSize(1024, 740);
const QRect kBoard(139, 22, 751, 661);
const QRect kTitleStrip(0, 0, 1024, 19);
constexpr int kButtonsLeft = 987;  // the two small buttons sit at 987..1020 x 2..18

QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

void TitleStrip(QImage& image, QPainter& painter, const Palette& palette, const QString& title) {
  FillMetal(image, kTitleStrip, palette, 101u, 1.25);
  painter.setPen(WithAlpha(palette.metalLight, 140));
  painter.drawLine(0, 0, 1023, 0);
  painter.setPen(QColor(0, 0, 0, 200));
  painter.drawLine(0, kTitleStrip.bottom(), 1023, kTitleStrip.bottom());
  GlowLine(painter, QPointF(8, kTitleStrip.bottom() + 0.5),
           QPointF(kButtonsLeft - 14, kTitleStrip.bottom() + 0.5), WithAlpha(palette.accent, 120), 0.6);
  // The title with a small emblem, a ringed planet.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF emblem(14, 9.5);
  QRadialGradient globe(emblem - QPointF(1.5, 1.5), 6);
  globe.setColorAt(0, palette.litText);
  globe.setColorAt(0.5, palette.accent);
  globe.setColorAt(1, palette.metalDark);
  painter.setPen(Qt::NoPen);
  painter.setBrush(globe);
  painter.drawEllipse(emblem, 4.5, 4.5);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(palette.accentSoft.lighter(130), 1.1));
  painter.drawEllipse(emblem, 8.0, 2.4);
  painter.restore();
  DrawCaption(painter, title, QRectF(kBoard.left(), 1, kBoard.width(), 17), 12, true, palette.text,
              palette.outline, 2.0);
  // Leave the place of the two small buttons plain: only a faint socket.
  painter.fillRect(QRect(kButtonsLeft - 2, 1, 1024 - kButtonsLeft + 1, 18), WithAlpha(QColor(0, 0, 0), 60));
}

// The skin's metal is made of plates, each lit on its own and bevelled at its edges, then the title
// strip and the board's recess.
QImage SkinBase(const Palette& palette, const QString& title, const std::vector<QRect>& plates) {
  QImage image = OpaqueCanvas(kSkinSize, palette.metalMid);
  FillMetal(image, LogicalRect(image), palette, 77u);
  std::uint32_t seed = 78u;
  for (const QRect& plate : plates) FillMetal(image, plate, palette, seed++);
  QPainter painter(&image);
  for (const QRect& plate : plates) RaisedEdge(painter, plate, palette, 2);
  TitleStrip(image, painter, palette, title);
  // The outer edge of the window.
  RaisedEdge(painter, LogicalRect(image), palette, 2);
  // The board's recess; the board covers the hole itself.
  painter.fillRect(kBoard, QColor(4, 5, 13));
  RecessAround(painter, kBoard, palette, 3);
  // Bolts at the recess corners.
  for (const QPointF corner :
       {QPointF(kBoard.left() - 1, kBoard.top() - 1), QPointF(kBoard.right() + 1, kBoard.top() - 1),
        QPointF(kBoard.left() - 1, kBoard.bottom() + 1), QPointF(kBoard.right() + 1, kBoard.bottom() + 1)})
    Rivet(painter, corner, palette, 2.6);
  return image;
}

// A plate set into the frame, for a group of controls.
void Plate(QPainter& painter, const QRect& area, const Palette& palette, bool rivets = true) {
  QLinearGradient fill(area.topLeft(), area.bottomLeft());
  fill.setColorAt(0, WithAlpha(palette.metalDark, 150));
  fill.setColorAt(1, WithAlpha(palette.metalDark, 210));
  painter.fillRect(area, fill);
  RecessAround(painter, area, palette, 2, true);
  if (!rivets) return;
  for (const QPointF corner :
       {QPointF(area.left() + 3.5, area.top() + 3.5), QPointF(area.right() - 2.5, area.top() + 3.5),
        QPointF(area.left() + 3.5, area.bottom() - 2.5), QPointF(area.right() - 2.5, area.bottom() - 2.5)})
    Rivet(painter, corner, palette, 1.6);
}

// The recess of a panel: the panel's picture fills the hole.
void PanelRecess(QPainter& painter, const QRect& panel, const Palette& palette) {
  painter.fillRect(panel, palette.well);
  RecessAround(painter, panel, palette, 1, false);
}

// An engraved label-free ornament: a dim radar of rings and a sweep, for empty stretches of frame.
void Radar(QPainter& painter, QPointF centre, double radius, const Palette& palette) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glass(centre, radius);
  glass.setColorAt(0, WithAlpha(palette.accent, 40));
  glass.setColorAt(0.85, WithAlpha(palette.well, 230));
  glass.setColorAt(1, WithAlpha(palette.well, 255));
  painter.setPen(QPen(QColor(0, 0, 0, 200), 1.5));
  painter.setBrush(glass);
  painter.drawEllipse(centre, radius, radius);
  painter.setBrush(Qt::NoBrush);
  for (double r = radius * 0.3; r < radius; r += radius * 0.3) {
    painter.setPen(QPen(WithAlpha(palette.accent, 70), 0.8));
    painter.drawEllipse(centre, r, r);
  }
  painter.drawLine(centre - QPointF(radius, 0), centre + QPointF(radius, 0));
  painter.drawLine(centre - QPointF(0, radius), centre + QPointF(0, radius));
  QConicalGradient sweep(centre, 40);
  sweep.setColorAt(0, WithAlpha(palette.accent, 120));
  sweep.setColorAt(0.18, WithAlpha(palette.accent, 0));
  sweep.setColorAt(1, WithAlpha(palette.accent, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sweep);
  painter.drawEllipse(centre, radius - 1, radius - 1);
  // A few blips.
  painter.setBrush(palette.litText);
  for (const QPointF blip : {QPointF(0.35, -0.2), QPointF(-0.5, 0.4), QPointF(0.1, 0.62)})
    painter.drawEllipse(centre + blip * radius, 1.4, 1.4);
  painter.setPen(QPen(palette.metalLight, 1.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, radius + 1.5, radius + 1.5);
  painter.restore();
}

}  // namespace

QImage DrawGameSkin(const Palette& palette) {
  QImage image = SkinBase(
      palette, QStringLiteral("Quorvane"),
      {QRect(0, 19, 137, 477), QRect(0, 496, 137, 192), QRect(137, 19, 756, 669), QRect(893, 19, 131, 143),
       QRect(893, 162, 131, 285), QRect(893, 447, 131, 118), QRect(893, 565, 131, 47),
       QRect(893, 612, 131, 76), QRect(0, 688, 137, 52), QRect(137, 688, 573, 52), QRect(710, 688, 314, 52)});
  QPainter painter(&image);

  // Left: the information panels in one column.
  Plate(painter, QRect(2, 20, 133, 474), palette, false);
  for (const QRect panel : {QRect(6, 22, 125, 208), QRect(6, 231, 125, 67), QRect(6, 299, 125, 67),
                            QRect(6, 367, 125, 55), QRect(6, 423, 125, 67)})
    PanelRecess(painter, panel, palette);
  Radar(painter, QPointF(68.5, 588), 52, palette);

  // Right: the commands, the order panel, the status and the next-turn button.
  Plate(painter, QRect(899, 22, 122, 136), palette);
  for (int top : {27, 60, 93, 127}) Well(painter, QRect(905, top - 2, 104, 29), palette);
  Radar(painter, QPointF(957.5, 300), 50, palette);
  Plate(painter, QRect(895, 449, 125, 113), palette, false);
  PanelRecess(painter, QRect(897, 452, 120, 53), palette);
  Well(painter, QRect(896, 506, 122, 22), palette);
  Plate(painter, QRect(895, 614, 125, 70), palette, false);
  PanelRecess(painter, QRect(897, 617, 120, 15), palette);
  PanelRecess(painter, QRect(897, 633, 120, 15), palette);

  // Bottom: the report strip, its counter and arrows, the message line and the about line.
  Plate(painter, QRect(139, 690, 569, 46), palette, false);
  PanelRecess(painter, QRect(172, 697, 537, 15), palette);
  Well(painter, QRect(383, 712, 122, 16), palette);
  PanelRecess(painter, QRect(411, 712, 67, 15), palette);
  PanelRecess(painter, QRect(711, 691, 307, 29), palette);
  PanelRecess(painter, QRect(827, 719, 189, 15), palette);
  painter.end();
  return image;
}

namespace {

QImage EditorSkin(const Palette& palette, const QString& title) {
  QImage image = SkinBase(palette, title,
                          {QRect(0, 19, 137, 285), QRect(0, 304, 137, 272), QRect(0, 576, 137, 112),
                           QRect(137, 19, 756, 669), QRect(893, 19, 131, 150), QRect(893, 169, 131, 326),
                           QRect(893, 495, 131, 94), QRect(893, 589, 131, 99), QRect(0, 688, 1024, 52)});
  QPainter painter(&image);

  Plate(painter, QRect(2, 20, 133, 282), palette, false);
  PanelRecess(painter, QRect(6, 22, 125, 208), palette);
  PanelRecess(painter, QRect(6, 231, 125, 67), palette);
  Radar(painter, QPointF(68.5, 440), 56, palette);
  Plate(painter, QRect(12, 580, 114, 105), palette);
  for (int top : {587, 620, 653}) Well(painter, QRect(17, top - 2, 104, 29), palette);

  // The property column: a light plate under each dark label, a groove under each scroll bar.
  Plate(painter, QRect(893, 174, 129, 318), palette, false);
  const QColor labelPlate(150, 162, 178);
  for (int top : {180, 233, 287, 340, 393, 447}) {
    painter.fillRect(QRect(897, top, 121, 19), labelPlate);
    RecessAround(painter, QRect(897, top, 121, 19), palette, 1, false);
    if (top != 447) Well(painter, QRect(896, top + 19, 122, 22), palette);
  }
  painter.fillRect(QRect(897, 465, 121, 23), palette.well);
  RecessAround(painter, QRect(899, 465, 117, 23), palette, 1, false);
  Plate(painter, QRect(893, 594, 129, 50), palette, false);
  painter.fillRect(QRect(897, 600, 121, 19), labelPlate);
  RecessAround(painter, QRect(897, 600, 121, 19), palette, 1, false);
  Well(painter, QRect(896, 619, 122, 22), palette);
  Radar(painter, QPointF(957.5, 94), 56, palette);

  Plate(painter, QRect(139, 692, 879, 44), palette, false);
  // A map maker's ruler under the board, one mark per column.
  for (int column = 0; column <= 25; ++column) {
    const double x = kBoard.left() + 30.0 * column + 0.5;
    painter.setPen(
        QColor(palette.accent.red(), palette.accent.green(), palette.accent.blue(), column % 5 ? 90 : 170));
    painter.drawLine(QPointF(x, 694), QPointF(x, column % 5 ? 699 : 704));
  }
  PanelRecess(painter, QRect(793, 719, 223, 15), palette);
  painter.end();
  return image;
}

}  // namespace

QImage DrawEditorSkin(const Palette& palette) {
  return EditorSkin(palette, QString());
}

QImage DrawEditorTitle(QSize size, const Palette& palette, const QString& title) {
  const int scale = DrawingScale::Current();
  return EditorSkin(palette, title).copy(QRect(QPoint(0, 0), size * scale));
}

}  // namespace quorvane::art
