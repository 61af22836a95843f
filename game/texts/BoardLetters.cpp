#include "BoardLetters.h"

#include <QCoreApplication>
#include <array>

#include "rules/Sides.h"

namespace quorvane {

namespace {

struct Letter {
  const char* text;
  const char* comment;  // tells the letters apart for the translator
};

// By owner code. The player's "B" is a Latin letter, the independents' "Н" a Cyrillic one.
constexpr std::array<Letter, kSideCount> kLetters = {{
    QT_TRANSLATE_NOOP3("BoardLetters", "B", "the player's planets"),
    QT_TRANSLATE_NOOP3("BoardLetters", "Н", "the independents' planets"),
    QT_TRANSLATE_NOOP3("BoardLetters", "O1", "opponent 1's planets"),
    QT_TRANSLATE_NOOP3("BoardLetters", "O2", "opponent 2's planets"),
    QT_TRANSLATE_NOOP3("BoardLetters", "O3", "opponent 3's planets"),
    QT_TRANSLATE_NOOP3("BoardLetters", "O4", "opponent 4's planets"),
    QT_TRANSLATE_NOOP3("BoardLetters", "O5", "opponent 5's planets"),
}};

}  // namespace

QString BoardLetter(int owner) {
  if (owner < 0 || owner >= kSideCount) return {};
  return QCoreApplication::translate("BoardLetters", kLetters[owner].text, kLetters[owner].comment);
}

}  // namespace quorvane
