/*
 * Counts the planets by side, stores the totals in the map and draws them in the statistics panel;
 * it also turns the difficulty selector's value into a caption and into the map's description.
 * ShowMapStatistics has to run after an edit and before MapSummary, which reads the PlanetCount it
 * stored.
 */
#include "MapStatistics.h"

#include <QCoreApplication>

#include "rules/Statistics.h"
#include "texts/StatisticsTexts.h"

namespace quorvane::editor {

namespace {

struct Level {
  const char* caption;  // lblLevel, in the editor's language
  const char* summary;  // in the map's description file: stored text, kept Russian
};

// By selector value 1..3.
constexpr std::array<Level, 3> kLevels = {{
    {QT_TRANSLATE_NOOP("MapStatistics", "Уровень: Легкий"), "уровень: легкий"},
    {QT_TRANSLATE_NOOP("MapStatistics", "Уровень: Норм."), "уровень: нормальный"},
    {QT_TRANSLATE_NOOP("MapStatistics", "Уровень: Тяжелый"), "уровень: сложный"},
}};

// Value 1 is entry 0 and value 3 entry 2; 0 or 4 gives null, which callers must test.
const Level* LevelOf(int value) {
  if (value < 1 || value > static_cast<int>(kLevels.size())) return nullptr;
  return &kLevels[value - 1];
}

}  // namespace

// The result follows the highest opponent number with a planet, not how many sides there are: if
// only the player and opponent 2 hold planets, it is 3. With no planets for any of them it is 0.
std::uint8_t ActiveSidesOf(const std::array<std::int16_t, kSideCount>& planets) {
  std::uint8_t activeSides = 0;
  if (planets[OwnerCode(Side::Player)] > 0) activeSides = 1;
  for (int number = 1; number <= kOpponentCount; ++number) {
    if (planets[OwnerCode(OpponentSide(number))] > 0) activeSides = static_cast<std::uint8_t>(number + 1);
  }
  return activeSides;
}

void ShowMapStatistics(MapEditor& editor) {
  EditorView& view = editor.view;
  GameState& map = editor.map;
  view.ClearPanel(EditorPanel::Statistics);
  // The editor's map has no ships under way, so the game's count is the editor's tally.
  const SideCounts counts = CountSides(map);
  // Stored before the drawing below, which chooses its rows by it.
  map.ActiveSides = ActiveSidesOf(counts.planets);
  int planets = 0;
  for (std::int16_t count : counts.planets) planets += count;
  map.PlanetCount = static_cast<std::int16_t>(planets);

  for (const PanelText& text : StatisticsTexts(counts, EditorStatisticsRows(map.ActiveSides)))
    view.DrawPanelText(EditorPanel::Statistics, text);
}

std::optional<QString> DifficultyCaption(int value) {
  const Level* level = LevelOf(value);
  if (level == nullptr) return std::nullopt;
  return QCoreApplication::translate("MapStatistics", level->caption);
}

void DifficultyChanged(MapEditor& editor, int value) {
  const auto caption = DifficultyCaption(value);
  // An unknown value changes neither the caption nor the map, so the two stay in step.
  if (!caption) return;
  editor.view.SetDifficultyCaption(*caption);
  editor.map.Difficulty = static_cast<std::uint8_t>(value);
}

// Gaps in the numbering do not count here: with only opponent 2 holding planets the result is 1.
int OpponentsHoldingPlanets(const std::array<std::int16_t, kSideCount>& planets) {
  int opponents = 0;
  for (int number = 1; number <= kOpponentCount; ++number) {
    if (planets[OwnerCode(OpponentSide(number))] > 0) ++opponents;
  }
  return opponents;
}

// Opponents are counted afresh. Opponent 2 alone at level 1 with 12 planets gives "Оппонентов: 1,
// уровень: легкий, планет: 12." and a line end.
QString MapSummary(const GameState& map, int difficultyValue) {
  // ActiveSides would count the player and every opponent number left out below the highest.
  const int opponents = OpponentsHoldingPlanets(CountSides(map).planets);
  QString summary = QStringLiteral("Оппонентов: ") + QString::number(opponents) + QStringLiteral(", ");
  if (const Level* level = LevelOf(difficultyValue)) summary += QString::fromUtf8(level->summary) + ", ";
  return summary + QStringLiteral("планет: ") + QString::number(map.PlanetCount) + QStringLiteral(".\r\n");
}

}  // namespace quorvane::editor
