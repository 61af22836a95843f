#include "MenuItemAccessible.h"

#include <QMetaObject>

#include "HighlightItem.h"

namespace quorvane {

MenuItemAccessible::MenuItemAccessible(HighlightItem* item) : QAccessibleWidget(item, QAccessible::Button) {}

QStringList MenuItemAccessible::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  names.prepend(pressAction());
  return names;
}

// Later, from the event loop: the command may close the menu or open a modal window, which the
// assistive technology must not wait for.
void MenuItemAccessible::doAction(const QString& action) {
  if (action != pressAction()) return QAccessibleWidget::doAction(action);
  QMetaObject::invokeMethod(static_cast<HighlightItem*>(widget()), &HighlightItem::Clicked,
                            Qt::QueuedConnection);
}

QAccessibleInterface* MenuItemAccessibleFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(HighlightItem::staticMetaObject.className())) return nullptr;
  auto* item = qobject_cast<HighlightItem*>(object);
  return item ? new MenuItemAccessible(item) : nullptr;
}

}  // namespace quorvane
