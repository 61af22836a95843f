#include "scrollbar/ScrollLibrary.h"

#include <QAccessible>

#include "scrollbar/ScrollBarAccessible.h"
#include "scrollbar/gsbScrollBar.h"

namespace quorvane {

// Never removed: a loaded library stays loaded for the program's life, and at its end Qt's list of
// factories may be gone before the library's root object.
ScrollLibrary::ScrollLibrary() {
  QAccessible::installFactory(&ScrollBarAccessibleFactory);
}

QWidget* ScrollLibrary::CreateControl(const QString& className, QWidget* parent) {
  if (className == "gsbScrollBar") return new gsbScrollBar(parent);
  return nullptr;
}

}  // namespace quorvane
