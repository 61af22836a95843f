// The yardsticks for the game's windows: a bare Qt Widgets window shown as the main menu is
// (borderless, 599 x 360, centred), with nothing in it; or, given --click WxH, a borderless window
// twice that size in the screen's bottom-right corner, clear of the board window, where a press
// repaints a rectangle of that size in its middle in another colour, and nothing else.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <cstdio>

namespace {

class ClickWindow final : public QWidget {
 public:
  explicit ClickWindow(QRect area) : QWidget(nullptr, Qt::FramelessWindowHint), area_(area) {}

 protected:
  void mousePressEvent(QMouseEvent*) override {
    lit_ = !lit_;
    update(area_);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(area_, lit_ ? Qt::white : Qt::darkGray);
  }

 private:
  QRect area_;
  bool lit_ = false;
};

bool ParseSize(const QString& text, QSize& size) {
  const auto match = QRegularExpression(QStringLiteral("^([1-9]\\d{0,3})x([1-9]\\d{0,3})$")).match(text);
  if (!match.hasMatch()) return false;
  size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() == 3 && args[1] == QStringLiteral("--click")) {
    QSize size;
    if (!ParseSize(args[2], size)) {
      std::fprintf(stderr, "usage: quorvane-bare-window [--click WxH]\n");
      return 2;
    }
    ClickWindow window(QRect(QPoint(size.width() / 2, size.height() / 2), size));
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(size * 2);
    window.move(window.screen()->geometry().bottomRight() - window.rect().bottomRight());
    window.show();
    return QApplication::exec();
  }
  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setFixedSize(599, 360);
  window.move(window.screen()->availableGeometry().center() - window.rect().center());
  window.show();
  return QApplication::exec();
}
