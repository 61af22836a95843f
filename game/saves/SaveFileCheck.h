#pragma once

#include <QString>

namespace quorvane {

enum class SaveFileState {
  Complete,  // opens, reads to its end and holds a whole saved game
  Missing,   // does not exist
  Damaged    // unreadable, cut short or not a saved game
};

// Looks at a save file of the program folder before it is loaded, without touching the game:
// the reader takes what it can from any file, so a damaged one is refused here instead.
SaveFileState CheckSaveFile(const QString& programFolder, const QString& fileName);

}  // namespace quorvane
