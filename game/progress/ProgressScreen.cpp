#include "ProgressScreen.h"

#include <QCoreApplication>
#include <QPointer>

#include "ui/WindowPlacement.h"
#include "ui/WindowSkin.h"
#include "ui/WindowStyle.h"

namespace quorvane {

namespace {

struct Captions {
  const char* opened;
  const char* plain;
};

// By kind: the caption when the screen opens, and after each full row of dots.
constexpr Captions kCaptions[] = {
    {"Идет загрузка. ", "Идет загрузка"},
    {"Создание игры. ", "Создание игры"},
    {"Сохранение игры. ", "Сохранение игры"},
    {"Идет загрузка игры. ", "Идет загрузка игры"},
};

const Captions& CaptionsOf(ProgressKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  return kCaptions[index < std::size(kCaptions) ? index : 0];
}

QPixmap& ProgressPicture() {
  static QPixmap picture;
  return picture;
}

QPixmap& StartUpCaption() {
  static QPixmap caption;
  return caption;
}

// Not owned by a static: a screen left open at exit must not outlive the application.
QPointer<frmLoad>& Screen() {
  static QPointer<frmLoad> screen;
  return screen;
}

}  // namespace

frmLoad::frmLoad(const QPixmap& picture, ProgressKind kind, const QPixmap& openedCaption)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint), kind_(kind) {
  setWindowTitle(QStringLiteral("Quorvane"));
  setFixedSize(350, 250);
  new WindowSkin(this, picture, kUnpaintedColour);
  label_ = new QLabel(this);
  label_->setGeometry(8, 232, 337, 11);
  label_->setAlignment(Qt::AlignCenter);
  label_->setFont(SmallWindowFont());
  // A palette, not a style sheet: this is the first window of the program and style sheets are
  // costly to set up.
  QPalette palette = label_->palette();
  palette.setColor(QPalette::WindowText, kDetailColour);
  label_->setPalette(palette);
  caption_ = QString::fromUtf8(CaptionsOf(kind_).opened);
  // Writing the first text sets up the whole font system; the written strip needs none of it.
  if (openedCaption.deviceIndependentSize().toSize() == label_->size()) {
    label_->setPixmap(openedCaption);
  } else {
    label_->setText(caption_);
  }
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
    caption_ += QStringLiteral(". ");
    ++ticks_;
  } else {
    caption_ = QString::fromUtf8(CaptionsOf(kind_).plain);
    ticks_ = 0;
  }
  label_->setText(caption_);
}

void SetProgressPicture(const QPixmap& picture, const QPixmap& startUpCaption) {
  ProgressPicture() = picture;
  StartUpCaption() = startUpCaption;
}

void mStatLoad(ProgressKind kind) {
  CloseProgressScreen();
  Screen() =
      new frmLoad(ProgressPicture(), kind, kind == ProgressKind::StartUp ? StartUpCaption() : QPixmap());
  Screen()->show();
}

void CloseProgressScreen() {
  delete Screen().data();
}

frmLoad* OpenProgressScreen() {
  return Screen().data();
}

}  // namespace quorvane
