#include "frmGamesGL.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include "ui/WindowPictures.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowStyle.h"

namespace quorvane {

frmGamesGL::frmGamesGL(const QString& programFolder, Commands run)
    : QWidget(nullptr, Qt::FramelessWindowHint), run_(std::move(run)), frame_(new QWidget(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Quorvane"));
  setFont(WindowFont());
  setFixedSize(kMenuSize);
  CentreOnScreen(*this);

  frame_->setObjectName(kMenuFrame);
  frame_->setGeometry(rect());
  frame_->setMouseTracking(true);
  frame_->installEventFilter(this);

  for (const MenuPicture& art : kMenuArtwork) {
    auto* picture = new QLabel(frame_);
    picture->setObjectName(art.name);
    picture->setGeometry(art.place);
    picture->setPixmap(LoadWindowPicture(programFolder, kMenuPictures, art.name));
    // The pointer over a picture counts as over the frame.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  for (std::size_t index = 0; index < kMenuItems.size(); ++index) {
    const MenuItemElement& element = kMenuItems[index];
    const QString name = QString::fromLatin1(element.name);
    auto* item =
        new HighlightItem(frame_, element.place, LoadWindowPicture(programFolder, kMenuPictures, name + "-0"),
                          LoadWindowPicture(programFolder, kMenuPictures, name + "-1"));
    item->setObjectName(name);
    items_[index] = item;
    connect(item, &HighlightItem::Hovered, this, [this, item] { Highlight(item); });
    connect(item, &HighlightItem::Clicked, this, [this, item, command = element.command] {
      item->SetLit(false);
      if (run_) run_(command, *this);
    });
  }
  Highlight(nullptr);
}

bool frmGamesGL::eventFilter(QObject* watched, QEvent* event) {
  if (watched == frame_) {
    if (event->type() == QEvent::MouseMove) Highlight(nullptr);
    if (event->type() == QEvent::Paint) PaintFrame();
  }
  return QWidget::eventFilter(watched, event);
}

void frmGamesGL::Highlight(const HighlightItem* item) {
  for (HighlightItem* each : items_) each->SetLit(each == item);
}

void frmGamesGL::PaintFrame() {
  QPainter painter(frame_);
  painter.fillRect(frame_->rect(), kWindowFrameColour);
  painter.setPen(kActiveCaptionTextColour);
  for (const QLine& line : kMenuLines) painter.drawLine(line);
}

}  // namespace quorvane
