#pragma once

#include <QByteArray>
#include <QString>

namespace quorvane {

enum class SaveFileState {
  Complete,  // opens, reads to its end and holds a whole saved game
  Missing,   // does not exist
  Damaged    // unreadable, cut short or not a saved game
};

// Looks at a save file of the program folder before it is loaded, without touching the game:
// the reader takes what it can from any file, so a damaged one is refused here instead.
// Only a regular file of a bounded size counts: a pipe, a device or a folder there is damaged.
SaveFileState CheckSaveFile(const QString& programFolder, const QString& fileName);
// The same for a file held in memory, such as the map of a package.
SaveFileState CheckSaveFile(const QByteArray& file);

}  // namespace quorvane
