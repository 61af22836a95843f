#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/SettingsStore.h"

namespace quorvane::testing {

// Preferences in memory that record every write ("name=text") and every save ("save") in order.
class RecordingSettings final : public SettingsStore {
 public:
  std::string ReadSetting(std::string_view name) override { return values_.ReadSetting(name); }
  void WriteSetting(std::string_view name, std::string_view text) override {
    values_.WriteSetting(name, text);
    events.push_back(std::string(name) + "=" + std::string(text));
  }
  void SaveSettings() override { events.emplace_back("save"); }

  std::vector<std::string> events;

 private:
  MemorySettings values_;
};

}  // namespace quorvane::testing
