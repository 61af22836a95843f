/*
 * Asks the installed translation for its own tag; without one, translate returns the source text
 * "ru".
 */
#include "TextLanguage.h"

#include <QCoreApplication>

namespace quorvane {

QString TextLanguage() {
  return QCoreApplication::translate(
      "TextLanguage", "ru",
      "The language tag of this translation (the help pages, credits and map descriptions of that "
      "language are shown)");
}

}  // namespace quorvane
