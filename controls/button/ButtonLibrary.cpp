/*
 * Makes an FButton for exactly that class name and returns null for any other.
 */
#include "button/ButtonLibrary.h"

#include "button/FButton.h"

namespace quorvane {

QWidget* ButtonLibrary::CreateControl(const QString& className, QWidget* parent) {
  if (className == "FButton") return new FButton(parent);
  return nullptr;
}

}  // namespace quorvane
