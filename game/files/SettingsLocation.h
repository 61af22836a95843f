#pragma once

#include <QString>

namespace quorvane {

// The INI file in which a portable copy (its executable's folder holds the portable marker) keeps
// its settings, so that it never shares them with an installed copy; empty for an installed copy,
// which keeps them in the user's settings.
QString PortableSettingsFile(const QString& executableFolder);

}  // namespace quorvane
