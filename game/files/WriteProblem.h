#pragma once

#include <QString>

namespace quorvane {

// Why a file could not be written, as far as a player can act on it.
enum class WriteProblem {
  None,
  NoSpace,       // the disk (or the player's quota) is full
  NoPermission,  // the folder takes no file from this user, or is read-only
  Other
};

// The problem behind a failed write into folder, from the failing call's errno; where errno names
// nothing particular (a write failed inside a buffered device), the folder itself is looked at.
WriteProblem WriteProblemOf(int error, const QString& folder);

}  // namespace quorvane
