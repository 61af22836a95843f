/*
 * Makes a gsbScrollBar for exactly that class name and returns null for any other.
 */
#include "scrollbar/ScrollLibrary.h"

#include "scrollbar/gsbScrollBar.h"

namespace quorvane {

QWidget* ScrollLibrary::CreateControl(const QString& className, QWidget* parent) {
  if (className == "gsbScrollBar") return new gsbScrollBar(parent);
  return nullptr;
}

}  // namespace quorvane
