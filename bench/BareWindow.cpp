// The yardstick for the game's start-up: a bare Qt Widgets window shown as the main menu is
// (borderless, 599 x 360, centred), with nothing in it.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setFixedSize(599, 360);
  window.move(window.screen()->availableGeometry().center() - window.rect().center());
  window.show();
  return QApplication::exec();
}
