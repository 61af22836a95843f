#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>

namespace quorvane {

class gsbScrollBar;

// What assistive technology sees of a scroll bar: a slider with its value, range and small step,
// named by its accessible name or the label it is the buddy of. Setting the value is a write of
// value, with its Change.
class ScrollBarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ScrollBarAccessible(gsbScrollBar* bar);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text kind) const override;
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  gsbScrollBar* Bar() const;
};

// The factory the scroll-bar library installs: a ScrollBarAccessible for every gsbScrollBar.
QAccessibleInterface* ScrollBarAccessibleFactory(const QString& className, QObject* object);

}  // namespace quorvane
