/*
 * Turns the text definition of a sample map into a filled game state with its name and
 * descriptions. ReadMapDefinition passes each line that is neither blank nor a comment to
 * ReadLine, which picks a reader by the first word and stores the result in the definition or in
 * Texts. The first line that fails ends the reading, and the half-filled definition is dropped.
 * The side and planet counts and the summary are worked out after the last line, so the lines may
 * come in any order.
 */
#include "MapDefinition.h"

#include <QFile>
#include <QStringList>

#include "editor/MapStatistics.h"
#include "maps/MapDescription.h"
#include "rules/NewGame.h"
#include "rules/Statistics.h"

namespace quorvane::maps {

namespace {

// Both bounds are allowed values. Text that is not wholly a number, such as "5x", gives nothing,
// just like a number out of range.
std::optional<int> Number(const QString& text, int low, int high) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

// The position of a tag in kSideTags is the owner code stored in the planet, so the order of that
// table must match the codes. Tags must match exactly, case included.
std::optional<int> OwnerOf(const QString& tag) {
  for (std::size_t i = 0; i < kSideTags.size(); ++i)
    if (tag == QLatin1String(kSideTags[i].data(), static_cast<qsizetype>(kSideTags[i].size())))
      return static_cast<int>(i);
  return std::nullopt;
}

bool ReadPlanet(const QStringList& words, GameState& map) {
  // Eight words come before the name, so nine is the least that leaves a name. A line ending in "7
  // New Terra" has ten, and the words from the eighth index on are joined again as "New Terra".
  if (words.size() < 9) return false;
  const auto column = Number(words[1], 0, kColumns - 1);
  const auto row = Number(words[2], 0, kRows - 1);
  const auto owner = OwnerOf(words[3]);
  const auto ships = Number(words[4], 0, kMaxGarrison);
  const auto development = Number(words[5], 0, 10);
  const auto resources = Number(words[6], 0, 10);
  const auto picture = Number(words[7], 0, 19);
  // All values are checked before the planet is touched.
  if (!column || !row || !owner || !ships || !development || !resources || !picture) return false;
  Planet& planet = map.Planets[CellAt(*column, *row)];
  if (planet.Present) return false;
  planet.Name = words.mid(8).join(' ').toStdString();
  planet.Present = true;
  planet.Picture = static_cast<std::uint8_t>(*picture);
  planet.Development = static_cast<std::uint8_t>(*development);
  planet.Resources = static_cast<std::uint8_t>(*resources);
  planet.Owner = static_cast<std::uint8_t>(*owner);
  planet.Ships = static_cast<std::int16_t>(*ships);
  return true;
}

bool ReadStart(const QStringList& words, GameState& map) {
  if (words.size() != 1 + kSideCount) return false;
  for (int i = 0; i < kSideCount; ++i) {
    const auto ships = Number(words[i + 1], 0, kMaxGarrison);
    if (!ships) return false;
    map.StartShips[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(*ships);
  }
  return true;
}

// The description lines wait here because the summary that goes before them is known only when all
// planets are read.
struct Texts {
  QStringList russian;
  QStringList english;
};

bool ReadLine(const QString& line, MapDefinition& definition, Texts& text) {
  const QStringList words = line.split(' ', Qt::SkipEmptyParts);
  // Needs a line with at least one word; the caller trims lines and skips the empty ones.
  const QString& keyword = words.front();
  GameState& map = *definition.map;
  if (keyword == "name" && words.size() == 2) {
    definition.name = words[1];
    return true;
  }
  if (keyword == "difficulty" && words.size() == 2) {
    const auto difficulty = Number(words[1], 1, 3);
    if (difficulty) map.Difficulty = static_cast<std::uint8_t>(*difficulty);
    return difficulty.has_value();
  }
  // The text is cut from the line, not joined from the words, which keeps runs of spaces inside
  // it. The keyword alone adds an empty line to the description.
  if (keyword == "text" || keyword == "english") {
    (keyword == "text" ? text.russian : text.english).append(line.section(' ', 1).trimmed());
    return true;
  }
  if (keyword == "start") return ReadStart(words, map);
  if (keyword == "planet") return ReadPlanet(words, map);
  return false;
}

}  // namespace

std::optional<MapDefinition> ReadMapDefinition(const QString& file, QString& error) {
  QFile input(file);
  if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
    error = file + ": cannot be read";
    return std::nullopt;
  }
  MapDefinition definition{{}, std::make_unique<GameState>(), {}, {}};
  // Every cell keeps its corner, empty ones too: the game draws route marks at them.
  SetCellCorners(*definition.map);
  Texts text;
  int number = 0;
  while (!input.atEnd()) {
    const QString line = QString::fromUtf8(input.readLine()).trimmed();
    // Counted before blank and comment lines are skipped, so the number in an error is the line's
    // place in the file.
    ++number;
    if (line.isEmpty() || line.startsWith('#')) continue;
    if (!ReadLine(line, definition, text)) {
      error = file + ':' + QString::number(number) + ": " + line;
      return std::nullopt;
    }
  }
  if (definition.name.isEmpty()) {
    error = file + ": no name";
    return std::nullopt;
  }
  GameState& map = *definition.map;
  const SideCounts counts = CountSides(map);
  map.ActiveSides = editor::ActiveSidesOf(counts.planets);
  // Each planet read belongs to one of the sides, so the sum over the sides is the number of
  // planets on the map.
  int planets = 0;
  for (std::int16_t count : counts.planets) planets += count;
  map.PlanetCount = static_cast<std::int16_t>(planets);
  const QString summary = editor::MapSummary(map, map.Difficulty);
  // No separator is put in here, so the summary has to bring its own line break; the English
  // version trims the summary and adds one.
  definition.description = summary + text.russian.join('\n');
  // The summary worded as the English program shows the editor's: the English translation is in.
  if (!text.english.isEmpty())
    definition.englishDescription =
        ShownSummaryLine(summary.trimmed()) + QStringLiteral("\r\n") + text.english.join('\n');
  return definition;
}

}  // namespace quorvane::maps
