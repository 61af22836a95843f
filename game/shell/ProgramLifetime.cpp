#include "ProgramLifetime.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace quorvane {

namespace {

int& Holders() {
  static int holders = 0;
  return holders;
}

// Checked once the event that closed a window has been handled, so a window opened right after
// it counts.
void CheckLater() {
  QTimer::singleShot(0, qApp, [] {
    if (Holders() == 0 && !AnyWindowLeft()) QCoreApplication::quit();
  });
}

}  // namespace

bool AnyWindowLeft() {
  const auto widgets = QApplication::topLevelWidgets();
  return std::any_of(widgets.begin(), widgets.end(), [](const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    return widget->isVisible() && type != Qt::ToolTip && type != Qt::Popup;
  });
}

void EndWhenNoWindowIsLeft() {
  QApplication::setQuitOnLastWindowClosed(false);
  QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, CheckLater);
}

KeepRunning::KeepRunning() {
  ++Holders();
}

KeepRunning::~KeepRunning() {
  if (--Holders() == 0 && qApp != nullptr) CheckLater();
}

}  // namespace quorvane
