#include "ProgressScreen.h"

#include <QCoreApplication>
#include <QPointer>
#include <utility>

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

LazyPicture& StartUpCaption() {
  static LazyPicture caption;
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

void SetProgressPicture(std::function<QPixmap()> picture, std::function<QPixmap()> startUpCaption) {
  ProgressPicture() = {std::move(picture), {}};
  StartUpCaption() = {std::move(startUpCaption), {}};
}

void mStatLoad(ProgressKind kind) {
  CloseProgressScreen();
  Screen() = new frmLoad(ProgressPicture().Get(), kind,
                         kind == ProgressKind::StartUp ? StartUpCaption().Get() : QPixmap());
  Screen()->show();
}

void CloseProgressScreen() {
  delete Screen().data();
}

frmLoad* OpenProgressScreen() {
  return Screen().data();
}

}  // namespace quorvane
