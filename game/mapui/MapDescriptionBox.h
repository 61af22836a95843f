#pragma once

#include <QPlainTextEdit>

namespace quorvane {

// A description text box: several lines with a vertical scroll bar. Typing and pasting stop at
// the box's limit of characters; a longer text put in by the program is shown whole. The box takes
// only what the description file's Windows-1251 can hold: a key of another character does nothing,
// as in the planet-name box, and pasted or composed text arrives without such characters.
class MapDescriptionBox final : public QPlainTextEdit {
  Q_OBJECT

 public:
  static constexpr int kTypedLimit = 200;

  explicit MapDescriptionBox(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // How many characters may still be typed in place of the selection.
  int Room() const;
};

}  // namespace quorvane
