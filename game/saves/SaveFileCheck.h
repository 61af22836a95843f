#pragma once

#include <QByteArray>
#include <QString>

namespace quorvane {

enum class SaveFileState {
  Complete,  // opens, reads to its end and holds a whole game: every section in the writer's
             // order, the Set and SG lines, all 551 records of each (SaveFileShape)
  Missing,   // does not exist
  Damaged    // unreadable, cut short, a section or record missing or out of turn, or no saved game
};

// Looks at a save file of the program folder before it is loaded, without touching the game:
// the reader takes what it can from any file, so a file it cannot read whole is refused here.
// Only a regular file of a bounded size counts: a pipe, a device or a folder there is damaged.
// Every road into a game from a file (game window, main menu, map window, simulator) asks this.
SaveFileState CheckSaveFile(const QString& programFolder, const QString& fileName);
// The same for a file held in memory, such as the map of a package.
SaveFileState CheckSaveFile(const QByteArray& file);

}  // namespace quorvane
