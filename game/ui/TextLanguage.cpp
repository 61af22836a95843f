/*
 * Takes the language tag from the installed translation; where none supplies it, "ru" comes back.
 */
#include "TextLanguage.h"

#include <QCoreApplication>

namespace quorvane {

QString TextLanguage() {
  return QCoreApplication::translate(
      "TextLanguage", "ru",
      "The language tag of this translation (the help pages and credits of that "
      "language are shown)");
}

}  // namespace quorvane
