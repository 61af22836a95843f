/*
 * Answers assistive technology's questions about a scroll bar by asking the bar each time, so no
 * value is cached here. Qt calls the factory with a class name and an object; the interface it
 * returns forwards value, range and step, and passes a written value to SetValue.
 */
#include "scrollbar/ScrollBarAccessible.h"

#include "scrollbar/gsbScrollBar.h"

namespace quorvane {

ScrollBarAccessible::ScrollBarAccessible(gsbScrollBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

gsbScrollBar* ScrollBarAccessible::Bar() const {
  return static_cast<gsbScrollBar*>(widget());
}

void* ScrollBarAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString ScrollBarAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return QString::number(Bar()->Value());
  return QAccessibleWidget::text(kind);
}

QVariant ScrollBarAccessible::currentValue() const {
  return Bar()->Value();
}

void ScrollBarAccessible::setCurrentValue(const QVariant& value) {
  if (!widget()->isEnabled()) return;
  bool number = false;
  const double wanted = value.toDouble(&number);
  // The clamp works in double before the cast, because a request such as 1e12 does not fit a
  // qint32. In a range of 0..100 it becomes 100.
  if (number) Bar()->SetValue(qint32(qBound(double(Bar()->Min()), wanted, double(Bar()->Max()))));
}

QVariant ScrollBarAccessible::maximumValue() const {
  return Bar()->Max();
}

QVariant ScrollBarAccessible::minimumValue() const {
  return Bar()->Min();
}

QVariant ScrollBarAccessible::minimumStepSize() const {
  return Bar()->SmallChange();
}

QAccessibleInterface* ScrollBarAccessibleFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(gsbScrollBar::staticMetaObject.className())) return nullptr;
  auto* bar = qobject_cast<gsbScrollBar*>(object);
  return bar ? new ScrollBarAccessible(bar) : nullptr;
}

}  // namespace quorvane
