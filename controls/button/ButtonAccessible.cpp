/*
 * Describes a flat button to assistive technology and lets it press that button. The factory wraps
 * an FButton in an interface that keeps no state of its own and asks the widget for its name and
 * enabled state at each call. A press goes through the event queue to FButton::Press, where the
 * keys end up too.
 */
#include "button/ButtonAccessible.h"

#include <QMetaObject>

#include "button/FButton.h"

namespace quorvane {

ButtonAccessible::ButtonAccessible(FButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

FButton* ButtonAccessible::Button() const {
  return static_cast<FButton*>(widget());
}

QString ButtonAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return Button()->ToolTipText();
  return QAccessibleWidget::text(kind);
}

QStringList ButtonAccessible::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  if (widget()->isEnabled()) names.prepend(pressAction());
  return names;
}

// Later, from the event loop: the caller (an assistive technology waiting for its answer) must not
// wait for a window the click opens.
void ButtonAccessible::doAction(const QString& action) {
  if (action != pressAction()) return QAccessibleWidget::doAction(action);
  // Qt drops the queued call if the button is destroyed before the event loop reaches it.
  if (widget()->isEnabled()) QMetaObject::invokeMethod(Button(), &FButton::Press, Qt::QueuedConnection);
}

QStringList ButtonAccessible::keyBindingsForAction(const QString& action) const {
  if (action == pressAction()) return {QStringLiteral("Space")};
  return QAccessibleWidget::keyBindingsForAction(action);
}

QAccessibleInterface* ButtonAccessibleFactory(const QString& className, QObject* object) {
  // Null tells Qt to go on to its other factories.
  if (className != QLatin1String(FButton::staticMetaObject.className())) return nullptr;
  auto* button = qobject_cast<FButton*>(object);
  return button ? new ButtonAccessible(button) : nullptr;
}

}  // namespace quorvane
