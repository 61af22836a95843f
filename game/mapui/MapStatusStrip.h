#pragma once

#include <QString>
#include <QWidget>

namespace quorvane {

// The map dialogs' status strip: a number (a percentage, drawn as a bar) and a text.
class MapStatusStrip final : public QWidget {
  Q_OBJECT

 public:
  explicit MapStatusStrip(QWidget* parent);

  int Number() const { return number_; }
  QString Text() const { return text_; }
  // Shows the number and the text, repainting at once when either changed.
  void Show(int number, const QString& text);
  // The text as drawn: its words shortened where the strip is too narrow, never a figure.
  QString DrawnText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect TextPlace() const;

  int number_ = 0;
  QString text_;
};

}  // namespace quorvane
