#pragma once

#include <QLineEdit>
#include <QValidator>

namespace quorvane::editor {

inline constexpr int kNameLength = 10;

// Typing into the name box: at most ten characters, and only characters the map file's
// single-byte text can hold (any other would reach the game as a substitute byte). A longer
// name put into the box from a map stays whole and can still be shortened.
class PlanetNameValidator final : public QValidator {
  Q_OBJECT

 public:
  explicit PlanetNameValidator(QLineEdit* box);

  State validate(QString& input, int& position) const override;

 private:
  // The box's text before the change being validated (the box already holds the change then).
  int shownLength_ = 0;
};

}  // namespace quorvane::editor
