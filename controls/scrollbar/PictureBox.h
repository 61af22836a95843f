#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace quorvane {

// A box showing its picture from the top-left corner over its back colour (none: the parent shows
// through). The scroll bar's track, arrows and thumb are such boxes.
class PictureBox final : public QWidget {
 public:
  PictureBox(const QString& name, QWidget* parent);

  const QPixmap& Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);
  QColor BackColor() const { return backColor_; }
  void SetBackColor(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
  QColor backColor_;
};

}  // namespace quorvane
