#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "rules/GameState.h"

namespace quorvane::maps {

// A shipped sample map as its definition file describes it.
struct MapDefinition {
  QString name;
  std::unique_ptr<GameState> map;  // planets, Difficulty, StartShips; ActiveSides and PlanetCount counted
  QString description;             // the map's summary line, then the text lines
  QString englishDescription;      // the same in English (the summary in the installed translation's
                                   // words), empty without "english" lines
};

// Reads a definition: lines of "name N", "difficulty D", "start PL NZ CA CB CC CD CE",
// "text LINE", "english LINE" (the description's lines in English) and "planet COLUMN ROW SIDE SHIPS
// DEVELOPMENT RESOURCES PICTURE NAME" (SIDE one of PL NZ CA CB CC CD CE); "#" starts a comment line. Nothing,
// with the reason in error, for a file that cannot be read, a line that does not parse, a planet off the
// board or on a taken cell.
std::optional<MapDefinition> ReadMapDefinition(const QString& file, QString& error);

}  // namespace quorvane::maps
