#pragma once

#include <QString>

namespace quorvane {

// The running program's folder with a trailing "/"; every file the programs use is named relative
// to it. A folder that already ends in "/" (the root) is used unchanged.
QString ProgramFolder();
// The same rule for a given folder path.
QString ProgramFolderOf(const QString& folder);

}  // namespace quorvane
