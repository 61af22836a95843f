#pragma once

#include <QtPlugin>

#include "host/PropertyBag.h"

namespace quorvane {

// What a host needs of a control beyond its Qt properties and signals: first creation, restoring
// from a stored description, and storing it. The control lays itself out at the end of the first two,
// as it is sited on its window.
class HostedControl {
 public:
  virtual ~HostedControl() = default;

  virtual void InitProperties() = 0;
  virtual void ReadProperties(const PropertyBag& bag) = 0;
  virtual void WriteProperties(PropertyBag& bag) const = 0;
};

}  // namespace quorvane

Q_DECLARE_INTERFACE(quorvane::HostedControl, "org.tessoral.Quorvane.HostedControl/1")
