/*
 * Paints a window's background from a child widget that follows the window's size through an event
 * filter.
 */
#include "WindowSkin.h"

#include <QEvent>
#include <QPainter>
#include <utility>

#include "PictureRatio.h"

namespace quorvane {

WindowSkin::WindowSkin(QWidget* window, QPixmap picture, QColor colour, QPoint at)
    : QWidget(window), picture_(std::move(picture)), colour_(colour), at_(at) {
  setObjectName(QStringLiteral("skin"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(window->rect());
  // Puts the skin beneath children that already exist; later ones are stacked above it anyway.
  lower();
  window->installEventFilter(this);
}

bool WindowSkin::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) setGeometry(static_cast<QWidget*>(watched)->rect());
  // False passes the event on, so the window still handles its own resize.
  return false;
}

void WindowSkin::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (colour_.alpha() != 0) painter.fillRect(rect(), colour_);
  if (picture_.isNull()) return;
  SmoothWhereScaled(painter, picture_.devicePixelRatio());
  painter.drawPixmap(at_, picture_);
}

}  // namespace quorvane
