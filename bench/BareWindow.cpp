// The yardsticks for the game's windows: a bare Qt Widgets window shown as the main menu is
// (borderless, 599 x 360, centred), with nothing in it; or, given --click WxH+X+Y, shown as the
// board window is (borderless, 1024 x 740 at the corner), where a press repaints that rectangle in
// another colour and nothing else.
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

// "WxH+X+Y", as ImageMagick writes a region.
bool ParseArea(const QString& text, QRect& area) {
  const auto match = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)\\+(\\d+)\\+(\\d+)$")).match(text);
  if (!match.hasMatch()) return false;
  area = QRect(match.captured(3).toInt(), match.captured(4).toInt(), match.captured(1).toInt(),
               match.captured(2).toInt());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() == 3 && args[1] == QStringLiteral("--click")) {
    QRect area;
    if (!ParseArea(args[2], area)) {
      std::fprintf(stderr, "usage: quorvane-bare-window [--click WxH+X+Y]\n");
      return 2;
    }
    ClickWindow window(area);
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setGeometry(0, 0, 1024, 740);
    window.setFixedSize(1024, 740);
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
