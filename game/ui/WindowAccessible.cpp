/*
 * Describes windows whose class derives directly from QWidget to assistive tools; null leaves any
 * other object to Qt's remaining factories.
 */
#include "WindowAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace quorvane {

QAccessibleInterface* WindowAccessibleFactory(const QString& className, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  const QMetaObject* meta = widget->metaObject();
  // Qt also asks with base class names; only the object's own class name is answered.
  if (!widget->isWindow() || className != QLatin1String(meta->className()) ||
      meta->superClass() != &QWidget::staticMetaObject)
    return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace quorvane
