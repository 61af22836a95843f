#pragma once

#include <QSettings>
#include <memory>

#include "rules/SettingsStore.h"

namespace quorvane {

// The new-game preferences in the user's settings (organisation "Tessoral", application
// "Quorvane", group "Client").
class StoredPreferences final : public SettingsStore {
 public:
  StoredPreferences();
  // Preferences kept in an INI file of that name instead (tests).
  explicit StoredPreferences(const QString& iniFile);

  std::string ReadSetting(std::string_view name) override;
  void WriteSetting(std::string_view name, std::string_view text) override;
  void SaveSettings() override;

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace quorvane
