#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quorvane {

// The stored new-game preferences ("GameLev", "GameOpn", "GamePlan").
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or empty when the value is missing, empty or unreadable.
  virtual std::string ReadSetting(std::string_view name) = 0;
  // Takes effect for this run at once; kept for later runs by SaveSettings.
  virtual void WriteSetting(std::string_view name, std::string_view text) = 0;
  // Keeps the values written so far for later runs. One save writes the whole store, however
  // large, so a caller writes all its values first and saves once.
  virtual void SaveSettings() = 0;
};

// A stored preference as the number its text begins with (LeadingNumber); a missing or empty value
// gets fallback written back and used. The caller saves the store once it has read all it needs.
double ReadPreference(SettingsStore& store, std::string_view name, std::string_view fallback);

// Preferences held in memory: tests, and the simulator, which reads no stored preferences.
class MemorySettings final : public SettingsStore {
 public:
  std::string ReadSetting(std::string_view name) override;
  void WriteSetting(std::string_view name, std::string_view text) override;
  void SaveSettings() override {}

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace quorvane
