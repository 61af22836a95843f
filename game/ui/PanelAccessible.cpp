/*
 * Answers screen readers' queries about a picture panel from the texts drawn on it.
 */
#include "PanelAccessible.h"

#include "PicturePanel.h"

namespace quorvane {

PanelAccessible::PanelAccessible(PicturePanel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

QString PanelAccessible::text(QAccessible::Text kind) const {
  const auto* panel = static_cast<const PicturePanel*>(widget());
  // The value is the drawn text even when the panel has a name of its own; that name replaces only
  // the Name reading.
  if (kind == QAccessible::Value || (kind == QAccessible::Name && panel->accessibleName().isEmpty()))
    return panel->ShownText();
  return QAccessibleWidget::text(kind);
}

QAccessibleInterface* PanelAccessibleFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(PicturePanel::staticMetaObject.className())) return nullptr;
  auto* panel = qobject_cast<PicturePanel*>(object);
  return panel ? new PanelAccessible(panel) : nullptr;
}

}  // namespace quorvane
