#pragma once

#include <QAccessibleWidget>

namespace quorvane {

class HighlightItem;

// What assistive technology sees of a menu item: a push button named by the caption its window
// gives it (the caption its pictures show), with the Press action a click has.
class MenuItemAccessible final : public QAccessibleWidget {
 public:
  explicit MenuItemAccessible(HighlightItem* item);

  QStringList actionNames() const override;
  void doAction(const QString& action) override;
};

// A MenuItemAccessible for every HighlightItem.
QAccessibleInterface* MenuItemAccessibleFactory(const QString& className, QObject* object);

}  // namespace quorvane
