#include "PicturePanel.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace quorvane {

PicturePanel::PicturePanel(QWidget* parent, const QRect& place, const QPixmap& background,
                           const QColor& colour, const QFont& font)
    : QWidget(parent),
      picture_(place.size(), QImage::Format_RGB32),
      background_(background),
      colour_(colour),
      font_(font) {
  setGeometry(place);
  setAttribute(Qt::WA_OpaquePaintEvent);
  Clear();
}

void PicturePanel::Clear() {
  picture_.fill(colour_);
  if (!background_.isNull()) {
    QPainter painter(&picture_);
    painter.drawPixmap(0, 0, background_);
  }
  update();
}

void PicturePanel::DrawText(QPointF topLeft, const QColor& colour, const QString& text) {
  QPainter painter(&picture_);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font_);
  painter.setPen(colour);
  if (const QStaticText* laidOut = LaidOut(text)) {
    painter.drawStaticText(topLeft, *laidOut);
  } else {
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(font_).ascent()), text);
  }
  update();
}

void PicturePanel::SetPanelFont(const QFont& font) {
  if (font == font_) return;
  font_ = font;
  laidOut_.clear();
  seenOnce_.clear();
}

const QStaticText* PicturePanel::LaidOut(const QString& text) {
  auto found = laidOut_.find(text);
  if (found != laidOut_.end()) return &found->second;
  // Laying a text out costs more than drawing it once, so only a text drawn again is kept: the
  // captions and the figures that stay, not every count of every turn.
  if (seenOnce_.insert(text).second) {
    if (seenOnce_.size() > kMostKeptTexts) seenOnce_ = {text};
    return nullptr;
  }
  if (laidOut_.size() >= kMostKeptTexts) laidOut_.clear();
  QStaticText laidOut(text);
  laidOut.setTextFormat(Qt::PlainText);
  laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
  laidOut.prepare(QTransform(), font_);
  return &laidOut_.emplace(text, std::move(laidOut)).first->second;
}

double PicturePanel::TextWidth(const QString& text) const {
  return QFontMetricsF(font_).horizontalAdvance(text);
}

void PicturePanel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), picture_, event->rect());
}

void PicturePanel::mousePressEvent(QMouseEvent* event) {
  emit Pressed();
  event->accept();
}

}  // namespace quorvane
