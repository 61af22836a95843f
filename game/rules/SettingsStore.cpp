/*
 * Reads numeric preferences through a store that may lack them, and provides a store backed by a
 * map.
 */
#include "SettingsStore.h"

#include "LeadingNumber.h"

namespace quorvane {

double ReadPreference(SettingsStore& store, std::string_view name, std::string_view fallback) {
  std::string text = store.ReadSetting(name);
  if (text.empty()) {
    store.WriteSetting(name, fallback);
    text = std::string(fallback);
  }
  return LeadingNumber(text);
}

std::string MemorySettings::ReadSetting(std::string_view name) {
  const auto found = values_.find(name);
  // An unset name reads as empty text, which is what makes ReadPreference use its fallback.
  return found == values_.end() ? std::string() : found->second;
}

void MemorySettings::WriteSetting(std::string_view name, std::string_view text) {
  values_[std::string(name)] = std::string(text);
}

}  // namespace quorvane
