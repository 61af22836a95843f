#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace quorvane {

// A menu item: a pair of pictures at one place, index 0 the normal look and index 1 the
// highlighted one. It reports the pointer over it and clicks; its owner decides which look shows.
// The highlighted look is fetched (decoded) when the item is first lit.
class HighlightItem final : public QWidget {
  Q_OBJECT

 public:
  HighlightItem(QWidget* parent, const QPoint& place, const QPixmap& normal, std::function<QPixmap()> lit);

  void SetLit(bool lit);
  bool Lit() const { return lit_; }

 signals:
  void Hovered();
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap normal_;
  std::function<QPixmap()> litSource_;
  QPixmap litPicture_;
  bool lit_ = false;
};

}  // namespace quorvane
