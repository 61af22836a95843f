/*
 * Draws a percentage bar with a text over it. Show stores the values and triggers paintEvent,
 * which paints background, bar, edges and text in that order; the text is fitted to the current
 * width at each painting, while text_ stays whole.
 */
#include "MapStatusStrip.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "ui/ShortenedText.h"
#include "ui/WindowStyle.h"

namespace quorvane {

namespace {
const QColor kStripColour{112, 122, 140};
const QColor kBarColour{86, 104, 140};
const QColor kEdgeDark{72, 80, 96};
const QColor kEdgeLight{184, 192, 206};
}  // namespace

MapStatusStrip::MapStatusStrip(QWidget* parent) : QWidget(parent) {
  setFont(WindowFont());
}

void MapStatusStrip::Show(int number, const QString& text) {
  if (number == number_ && text == text_) return;
  number_ = number;
  text_ = text;
  // Read by assistive technology as it changes.
  setAccessibleName(text);
  // Unlike update(), repaint() draws before returning, so progress appears even while the caller's
  // work keeps the event loop waiting.
  repaint();
}

QRect MapStatusStrip::TextPlace() const {
  return rect().adjusted(5, 1, -5, -1);
}

QString MapStatusStrip::DrawnText() const {
  const QFontMetricsF metrics(font());
  return ShortenedWords(text_, TextPlace().width(),
                        [&](const QString& words) { return metrics.horizontalAdvance(words); });
}

void MapStatusStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect inner = rect().adjusted(1, 1, -1, -1);
  painter.fillRect(rect(), kStripColour);
  // Multiplying before dividing keeps integer precision: 33 percent of 198 pixels is 6534 / 100 =
  // 65. The clamp keeps the bar inside the strip for numbers outside 0 to 100.
  const int filled = inner.width() * std::clamp(number_, 0, 100) / 100;
  painter.fillRect(QRect(inner.topLeft(), QSize(filled, inner.height())), kBarColour);
  painter.setPen(kEdgeDark);
  painter.drawLine(0, 0, width() - 1, 0);
  painter.drawLine(0, 0, 0, height() - 1);
  painter.setPen(kEdgeLight);
  painter.drawLine(1, height() - 1, width() - 1, height() - 1);
  painter.drawLine(width() - 1, 1, width() - 1, height() - 1);
  painter.setPen(kDetailColour);
  painter.drawText(TextPlace(), Qt::AlignVCenter | Qt::AlignLeft, DrawnText());
}

}  // namespace quorvane
