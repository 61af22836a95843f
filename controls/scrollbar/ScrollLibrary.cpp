#include "scrollbar/ScrollLibrary.h"

#include <QAccessible>

#include "scrollbar/ScrollBarAccessible.h"
#include "scrollbar/gsbScrollBar.h"

namespace quorvane {

ScrollLibrary::ScrollLibrary() {
  QAccessible::installFactory(&ScrollBarAccessibleFactory);
}

ScrollLibrary::~ScrollLibrary() {
  QAccessible::removeFactory(&ScrollBarAccessibleFactory);
}

QWidget* ScrollLibrary::CreateControl(const QString& className, QWidget* parent) {
  if (className == "gsbScrollBar") return new gsbScrollBar(parent);
  return nullptr;
}

}  // namespace quorvane
