#include "ProgressScreen.h"

#include <QCoreApplication>
#include <QPointer>
#include <utility>

#include "ui/WindowPlacement.h"
#include "ui/WindowSkin.h"
#include "ui/WindowStyle.h"

namespace quorvane {

namespace {

// The caption after each full row of dots; the screen opens with it and the first dot.
QString CaptionOf(ProgressKind kind) {
  switch (kind) {
    case ProgressKind::GameCreation:
      return QCoreApplication::translate("frmLoad", "Создание игры");
    case ProgressKind::Saving:
      return QCoreApplication::translate("frmLoad", "Сохранение игры");
    case ProgressKind::Loading:
      break;
  }
  return QCoreApplication::translate("frmLoad", "Идет загрузка игры");
}

constexpr QLatin1String kDot(". ");

// A picture fetched on its first use and kept.
struct LazyPicture {
  std::function<QPixmap()> source;
  QPixmap picture;

  const QPixmap& Get() {
    if (source) picture = std::exchange(source, {})();
    return picture;
  }
};

LazyPicture& ProgressPicture() {
  static LazyPicture picture;
  return picture;
}

// Not owned by a static: a screen left open at exit must not outlive the application.
QPointer<frmLoad>& Screen() {
  static QPointer<frmLoad> screen;
  return screen;
}

}  // namespace

frmLoad::frmLoad(const QPixmap& picture, ProgressKind kind)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint), kind_(kind) {
  setWindowTitle(QStringLiteral("Quorvane"));
  setFixedSize(350, 250);
  new WindowSkin(this, picture, kUnpaintedColour);
  label_ = new QLabel(this);
  label_->setGeometry(8, 232, 337, 11);
  label_->setAlignment(Qt::AlignCenter);
  label_->setFont(SmallWindowFont());
  // A palette, not a style sheet: style sheets are costly to set up.
  QPalette palette = label_->palette();
  palette.setColor(QPalette::WindowText, kDetailColour);
  label_->setPalette(palette);
  caption_ = CaptionOf(kind_) + kDot;
  label_->setText(caption_);
  CentreOnScreen(*this);
  timer_.setInterval(250);
  connect(&timer_, &QTimer::timeout, this, &frmLoad::Tick);
  timer_.start();
}

QString frmLoad::Caption() const {
  return caption_;
}

void frmLoad::Tick() {
  if (ticks_ < 10) {
    caption_ += kDot;
    ++ticks_;
  } else {
    caption_ = CaptionOf(kind_);
    ticks_ = 0;
  }
  label_->setText(caption_);
}

void SetProgressPicture(std::function<QPixmap()> picture) {
  ProgressPicture() = {std::move(picture), {}};
}

void mStatLoad(ProgressKind kind) {
  CloseProgressScreen();
  Screen() = new frmLoad(ProgressPicture().Get(), kind);
  Screen()->show();
}

void CloseProgressScreen() {
  delete Screen().data();
}

frmLoad* OpenProgressScreen() {
  return Screen().data();
}

}  // namespace quorvane
