/*
 * Keeps text preferences in a QSettings object, with every read and write going through Key so
 * that both use the same "Client/" group; SaveSettings then pushes pending writes out.
 */
#include "StoredPreferences.h"

namespace quorvane {

namespace {
// The length is passed along because a string_view need not end in a zero byte.
QString Key(std::string_view name) {
  return QStringLiteral("Client/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}
}  // namespace

StoredPreferences::StoredPreferences()
    : settings_(std::make_unique<QSettings>(QStringLiteral("Tessoral"), QStringLiteral("Quorvane"))) {}

StoredPreferences::StoredPreferences(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

std::string StoredPreferences::ReadSetting(std::string_view name) {
  const QVariant value = settings_->value(Key(name));
  // Only a text value counts; anything else reads as missing, as an empty one does.
  if (value.typeId() != QMetaType::QString) return {};
  return value.toString().toStdString();
}

void StoredPreferences::WriteSetting(std::string_view name, std::string_view text) {
  settings_->setValue(Key(name), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// sync() also reads in changes that others made to the same store.
void StoredPreferences::SaveSettings() {
  settings_->sync();
}

}  // namespace quorvane
