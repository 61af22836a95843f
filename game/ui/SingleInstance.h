#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace quorvane {

// Takes the program's lock in the user's runtime folder. Null when another copy of the program
// holds it; a lock left by a copy that died is taken over. Keep the result for the program's life.
std::unique_ptr<QLockFile> LockSingleInstance(const QString& programName);

}  // namespace quorvane
