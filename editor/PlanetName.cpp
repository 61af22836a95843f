/*
 * Limits what can be typed into the name box, judging each edit against the length of the text
 * before it.
 */
#include "PlanetName.h"

#include "saves/Windows1251.h"

namespace quorvane::editor {

PlanetNameValidator::PlanetNameValidator(QLineEdit* box)
    : QValidator(box), shownLength_(static_cast<int>(box->text().size())) {
  connect(box, &QLineEdit::textChanged, this,
          [this](const QString& text) { shownLength_ = static_cast<int>(text.size()); });
}

// A 14-character name from a map may shrink to 13, but then not grow back to 14.
QValidator::State PlanetNameValidator::validate(QString& input, int&) const {
  if (input.size() > kNameLength && input.size() > shownLength_) return Invalid;
  for (QChar c : input) {
    if (c.category() == QChar::Other_Control) return Invalid;
  }
  return Windows1251().Holds(input.toStdString()) ? Acceptable : Invalid;
}

}  // namespace quorvane::editor
