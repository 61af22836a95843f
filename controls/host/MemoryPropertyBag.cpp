/*
 * Keeps keyed values in a list that is searched from the front. Store replaces a match in place,
 * so each key occurs once.
 */
#include "host/MemoryPropertyBag.h"

namespace quorvane {

MemoryPropertyBag::MemoryPropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries) {
  // Going through Store gives a key listed twice its first place and its last value.
  for (const auto& [key, value] : entries) Store(key, value);
}

std::optional<QVariant> MemoryPropertyBag::Find(const QString& key) const {
  for (const auto& [stored, value] : entries_)
    if (stored == key) return value;
  return std::nullopt;
}

void MemoryPropertyBag::Store(const QString& key, const QVariant& value) {
  for (auto& [stored, old] : entries_)
    if (stored == key) {
      old = value;
      return;
    }
  entries_.append({key, value});
}

QStringList MemoryPropertyBag::Keys() const {
  QStringList keys;
  for (const auto& entry : entries_) keys.append(entry.first);
  return keys;
}

}  // namespace quorvane
