#include "button/ButtonLibrary.h"

#include <QAccessible>

#include "button/ButtonAccessible.h"
#include "button/FButton.h"

namespace quorvane {

ButtonLibrary::ButtonLibrary() {
  QAccessible::installFactory(&ButtonAccessibleFactory);
}

ButtonLibrary::~ButtonLibrary() {
  QAccessible::removeFactory(&ButtonAccessibleFactory);
}

QWidget* ButtonLibrary::CreateControl(const QString& className, QWidget* parent) {
  if (className == "FButton") return new FButton(parent);
  return nullptr;
}

}  // namespace quorvane
