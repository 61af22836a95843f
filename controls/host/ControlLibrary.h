#pragma once

#include <QString>
#include <QWidget>
#include <QtPlugin>

namespace quorvane {

// The root object of a control library (a Qt plugin): makes its controls by class name.
class ControlLibrary {
 public:
  virtual ~ControlLibrary() = default;

  // A new, unset control of the class, or null if the library holds no such class.
  virtual QWidget* CreateControl(const QString& className, QWidget* parent) = 0;
};

}  // namespace quorvane

Q_DECLARE_INTERFACE(quorvane::ControlLibrary, "org.tessoral.Quorvane.ControlLibrary/1")
