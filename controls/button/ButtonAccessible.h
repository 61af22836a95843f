#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>

namespace quorvane {

class FButton;

// What assistive technology sees of a flat button: a push button named by its accessible name or
// else its tooltip text, with the Press action a click has.
class ButtonAccessible final : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(FButton* button);

  QString text(QAccessible::Text kind) const override;
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QStringList actionNames() const override;
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override;

 private:
  FButton* Button() const;
};

// The factory the button library installs: a ButtonAccessible for every FButton.
QAccessibleInterface* ButtonAccessibleFactory(const QString& className, QObject* object);

}  // namespace quorvane
