#pragma once

#include <QStringList>
#include <QVariant>

#include <optional>

namespace quorvane {

// The stored description of one control: keyed values a window reads a control from and writes it to.
class PropertyBag {
 public:
  virtual ~PropertyBag() = default;

  // The stored value of key, or nothing when the key is missing.
  virtual std::optional<QVariant> Find(const QString& key) const = 0;
  virtual void Store(const QString& key, const QVariant& value) = 0;
  // Every stored key, in the bag's order.
  virtual QStringList Keys() const = 0;

  // A missing key reads as its default.
  QVariant ReadProperty(const QString& key, const QVariant& defaultValue) const {
    return Find(key).value_or(defaultValue);
  }
  // A value equal to its default is not stored, so a description holds only what differs.
  void WriteProperty(const QString& key, const QVariant& value, const QVariant& defaultValue) {
    if (value != defaultValue) Store(key, value);
  }
};

}  // namespace quorvane
