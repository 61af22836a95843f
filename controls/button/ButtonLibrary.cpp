#include "button/ButtonLibrary.h"

#include <QAccessible>

#include "button/ButtonAccessible.h"
#include "button/FButton.h"

namespace quorvane {

// Never removed: a loaded library stays loaded for the program's life, and at its end Qt's list of
// factories may be gone before the library's root object.
ButtonLibrary::ButtonLibrary() {
  QAccessible::installFactory(&ButtonAccessibleFactory);
}

QWidget* ButtonLibrary::CreateControl(const QString& className, QWidget* parent) {
  if (className == "FButton") return new FButton(parent);
  return nullptr;
}

}  // namespace quorvane
