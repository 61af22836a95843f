/*
 * Judges each edit of the name box by length, control characters and a round trip through the map
 * file's encoding.
 */
#include "PlanetName.h"

#include "saves/Windows1251.h"

namespace quorvane::editor {

PlanetNameValidator::PlanetNameValidator(QLineEdit* box)
    : QValidator(box), shownLength_(static_cast<int>(box->text().size())) {
  connect(box, &QLineEdit::textChanged, this,
          [this](const QString& text) { shownLength_ = static_cast<int>(text.size()); });
}

QValidator::State PlanetNameValidator::validate(QString& input, int&) const {
  // With 14 characters shown, an edit to 13 or 14 passes and one to 15 is refused.
  if (input.size() > kNameLength && input.size() > shownLength_) return Invalid;
  for (QChar c : input) {
    if (c.category() == QChar::Other_Control) return Invalid;
  }
  Windows1251 codec;
  const std::string text = input.toStdString();
  // A character the encoding lacks comes back different, so the texts no longer match.
  return codec.ToUtf8(codec.FromUtf8(text)) == text ? Acceptable : Invalid;
}

}  // namespace quorvane::editor
