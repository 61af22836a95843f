/*
 * Registers the accessibility factories with Qt on the first call and does nothing on later ones.
 */
#include "AccessibleFactories.h"

#include <QAccessible>

#include "MenuItemAccessible.h"
#include "PanelAccessible.h"
#include "WindowAccessible.h"

namespace quorvane {

void InstallAccessibleFactories() {
  // The initialiser of a local static runs once, even with concurrent callers.
  static const bool installed = [] {
    QAccessible::installFactory(&PanelAccessibleFactory);
    QAccessible::installFactory(&MenuItemAccessibleFactory);
    QAccessible::installFactory(&WindowAccessibleFactory);
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace quorvane
