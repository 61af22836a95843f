#pragma once

#include <QList>
#include <QStringList>

#include <initializer_list>
#include <utility>

#include "host/PropertyBag.h"

namespace quorvane {

// A control description held in memory, keeping its keys in the order they were stored. Windows write
// their controls' descriptions as such lists: {{"Max", 3}, {"PictureFlat", picture}, ...}.
class MemoryPropertyBag : public PropertyBag {
 public:
  MemoryPropertyBag() = default;
  MemoryPropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries);

  std::optional<QVariant> Find(const QString& key) const override;
  // A key stored again keeps its place and takes the new value.
  void Store(const QString& key, const QVariant& value) override;

  QStringList Keys() const override;

 private:
  QList<std::pair<QString, QVariant>> entries_;
};

}  // namespace quorvane
