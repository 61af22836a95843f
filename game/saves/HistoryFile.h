#pragma once

#include <QString>
#include <optional>

#include "SaveFile.h"
#include "rules/GameHistory.h"

namespace quorvane {

// The record of the game's statistics, kept beside "game.sav": a header line naming the game and the
// save it was written with, then one line "turn side planets forces" per turn and side, sides in
// owner-code order.
inline constexpr const char* kHistoryFileName = "game.his";

// Writes the record to a file of the program folder, marked with the save file now beside it (write
// the save first); an earlier file is replaced only by a complete new one, and never through a link.
FileResult WriteHistoryFile(const GameHistory& history, const QString& programFolder,
                            const QString& fileName = QString::fromLatin1(kHistoryFileName),
                            const QString& saveFileName = QString::fromLatin1(kSaveFileName));

// The record a file of the program folder holds, or nothing when the file is missing, is no
// regular file, is too large for a record or breaks its form anywhere (a figure out of range, a
// turn out of order, a side missing).
std::optional<GameHistory> ReadHistoryFile(const QString& programFolder,
                                           const QString& fileName = QString::fromLatin1(kHistoryFileName));

// After a game was read from its save: puts the turns of the file's record before the game's own
// when the file holds a record written with this very save (the save's bytes decide: an earlier
// game on the same map, or a save whose record was never written, keeps its own) that ends no later
// than the game's turn. A record of an older version names no save and is taken when it is of this
// game. Returns whether it did; any other file leaves the record as it is, starting afresh at the
// loaded turn.
bool ContinueHistoryFromFile(GameHistory& history, const QString& programFolder,
                             const QString& fileName = QString::fromLatin1(kHistoryFileName),
                             const QString& saveFileName = QString::fromLatin1(kSaveFileName));

}  // namespace quorvane
