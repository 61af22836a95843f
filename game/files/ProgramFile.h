#pragma once

#include <QString>
#include <optional>

namespace quorvane {

// The path of a file given relative to the program folder, or nothing when the name is empty,
// absolute or climbs out of the folder with "..".
std::optional<QString> ProgramFile(const QString& programFolder, const QString& fileName);

}  // namespace quorvane
