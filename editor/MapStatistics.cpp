#include "MapStatistics.h"

#include "rules/Statistics.h"
#include "ui/WindowStyle.h"

namespace quorvane::editor {

namespace {

// One owner's two rows: the planet count under "Планеты:", the ship sum under "Силы:".
struct OwnerRow {
  const char* text;
  int planetsY;
  int shipsY;
  int shownFrom;  // the lowest ActiveSides that shows the rows
};

// By owner code.
constexpr std::array<OwnerRow, kSideCount> kOwnerRows = {{
    {"Ваши: ", 25, 121, 1},
    {"Независимые: ", 37, 133, 0},
    {"Оппонент 1: ", 49, 145, 2},
    {"Оппонент 2: ", 61, 157, 3},
    {"Оппонент 3: ", 73, 169, 4},
    {"Оппонент 4: ", 85, 181, 5},
    {"Оппонент 5: ", 97, 193, 6},
}};

struct Level {
  const char* caption;  // lblLevel
  const char* summary;  // in the map's description
};

// By selector value 1..3.
constexpr std::array<Level, 3> kLevels = {{
    {"Уровень: Легкий", "уровень: легкий"},
    {"Уровень: Норм.", "уровень: нормальный"},
    {"Уровень: Тяжелый", "уровень: сложный"},
}};

const Level* LevelOf(int value) {
  if (value < 1 || value > static_cast<int>(kLevels.size())) return nullptr;
  return &kLevels[value - 1];
}

}  // namespace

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
  map.ActiveSides = ActiveSidesOf(counts.planets);
  int planets = 0;
  for (std::int16_t count : counts.planets) planets += count;
  map.PlanetCount = static_cast<std::int16_t>(planets);

  view.DrawPanelText(EditorPanel::Statistics, {25, 1}, kDetailColour, QStringLiteral("Статистика"));
  view.DrawPanelText(EditorPanel::Statistics, {32, 13}, kTitleColour, QStringLiteral("Планеты:"));
  view.DrawPanelText(EditorPanel::Statistics, {35, 109}, kTitleColour, QStringLiteral("Силы:"));
  for (int code = 0; code < kSideCount; ++code) {
    const OwnerRow& row = kOwnerRows[code];
    if (map.ActiveSides < row.shownFrom) continue;
    const QString text = QString::fromUtf8(row.text);
    view.DrawPanelText(EditorPanel::Statistics, {1, static_cast<double>(row.planetsY)}, kDetailColour,
                       text + QString::number(counts.planets[code]));
    view.DrawPanelText(EditorPanel::Statistics, {1, static_cast<double>(row.shipsY)}, kDetailColour,
                       text + QString::number(counts.forces[code]));
  }
}

std::optional<QString> DifficultyCaption(int value) {
  const Level* level = LevelOf(value);
  if (level == nullptr) return std::nullopt;
  return QString::fromUtf8(level->caption);
}

void DifficultyChanged(MapEditor& editor, int value) {
  const auto caption = DifficultyCaption(value);
  if (!caption) return;
  editor.view.SetDifficultyCaption(*caption);
  editor.map.Difficulty = static_cast<std::uint8_t>(value);
}

int OpponentsHoldingPlanets(const std::array<std::int16_t, kSideCount>& planets) {
  int opponents = 0;
  for (int number = 1; number <= kOpponentCount; ++number) {
    if (planets[OwnerCode(OpponentSide(number))] > 0) ++opponents;
  }
  return opponents;
}

QString MapSummary(const GameState& map, int difficultyValue) {
  // ActiveSides would count the player and every opponent number left out below the highest.
  const int opponents = OpponentsHoldingPlanets(CountSides(map).planets);
  QString summary = QStringLiteral("Оппонентов: ") + QString::number(opponents) + QStringLiteral(", ");
  if (const Level* level = LevelOf(difficultyValue)) summary += QString::fromUtf8(level->summary) + ", ";
  return summary + QStringLiteral("планет: ") + QString::number(map.PlanetCount) + QStringLiteral(".\r\n");
}

}  // namespace quorvane::editor
