/*
 * Paints a window-sized backdrop in layers, colour first, then pictures, then lines, and hands
 * presses, moves and releases to mover_ for dragging. The pictures are loaded once in the
 * constructor; each paint only draws them.
 */
#include "MenuFrame.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "PictureRatio.h"
#include "WindowPictures.h"
#include "WindowStyle.h"

namespace quorvane {

MenuFrame::MenuFrame(QWidget* window, const QString& programFolder, const QString& pictureWindow,
                     std::span<const FramePicture> pictures, std::span<const QLine> lines,
                     std::function<void()> pointerMoved)
    : QWidget(window), lines_(lines.begin(), lines.end()), pointerMoved_(std::move(pointerMoved)) {
  setObjectName(QStringLiteral("fraGamesGL"));
  setGeometry(window->rect());
  setMouseTracking(true);
  for (const FramePicture& picture : pictures)
    pictures_.emplace_back(picture.place,
                           LoadWindowPicture(programFolder, pictureWindow, QString::fromUtf8(picture.name)));
}

void MenuFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kWindowFrameColour);
  for (const auto& [place, picture] : pictures_) {
    SmoothWhereScaled(painter, picture.devicePixelRatio());
    // The source rectangle is in the picture's own pixels: a 100 x 50 place at ratio 2 reads 200 x
    // 100 of them, and anything beyond is cut off.
    painter.drawPixmap(QPointF(place.topLeft()), picture,
                       QRectF(QPointF(0, 0), QSizeF(place.size()) * picture.devicePixelRatio()));
  }
  painter.setPen(QPen(kActiveCaptionTextColour, 1));
  for (const QLine& line : lines_) painter.drawLine(line);
}

void MenuFrame::mousePressEvent(QMouseEvent* event) {
  mover_.Press(*this, *event);
  event->accept();
}

void MenuFrame::mouseMoveEvent(QMouseEvent* event) {
  // Runs with no button held too, because mouse tracking is on.
  if (pointerMoved_) pointerMoved_();
  mover_.Move(*this, *event);
  event->accept();
}

void MenuFrame::mouseReleaseEvent(QMouseEvent* event) {
  mover_.Release();
  event->accept();
}

}  // namespace quorvane
