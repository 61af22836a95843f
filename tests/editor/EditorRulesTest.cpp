/*
 * Checks the map editor's rules without a real window: the statistics and planet info panels, the
 * map summary, the difficulty caption and clearing the map. The functions under test take a
 * MapEditor, which joins the game state with a board and a view. Here the board records the calls
 * it gets and the view keeps drawn texts per panel, so results are compared as plain strings. The
 * summary tests need the game state alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "editor/EditorBoard.h"
#include "editor/MapStatistics.h"
#include "editor/PlanetEditing.h"
#include "support/RecordingViews.h"

namespace quorvane::editor {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Records the texts of the panels since their last clear as "x,y text"; the bars are plain values.
class RecordingEditorView final : public EditorView {
 public:
  std::map<EditorPanel, std::vector<std::string>> lines;
  // Indexed by the numeric value of PropertyBar, so the order of these figures has to match that
  // enum.
  std::array<int, kPropertyBarCount> bars{0, 1, 10, 5, 5};
  QString name = QStringLiteral("Планета");
  QString levelCaption;

  int BarValue(PropertyBar bar) const override { return bars[static_cast<std::size_t>(bar)]; }
  void SetBarValue(PropertyBar bar, int value) override { bars[static_cast<std::size_t>(bar)] = value; }
  void ShowBarValue(PropertyBar bar, int value) override { bars[static_cast<std::size_t>(bar)] = value; }
  void SetBarCaption(PropertyBar, const QString&) override {}
  QString NameText() const override { return name; }
  void SetNameText(const QString& text) override { name = text; }
  void ShowPropertyPanel(bool) override {}
  void SetDifficultyValue(int) override {}
  int DifficultyValue() const override { return 1; }
  void SetDifficultyCaption(const QString& caption) override { levelCaption = caption; }
  // Empties one panel and leaves the others, so a test sees what was drawn there after the last
  // clear.
  void ClearPanel(EditorPanel panel) override { lines[panel].clear(); }
  void DrawPanelText(EditorPanel panel, const PanelText& text) override {
    // The cast cuts off the fraction, so an x of 21.6 is recorded as 21.
    lines[panel].push_back(std::to_string(static_cast<int>(text.at.x())) + "," +
                           std::to_string(static_cast<int>(text.at.y())) + " " + text.Text().toStdString());
  }
  void ProcessEvents() override {}
};

struct Fixture {
  std::unique_ptr<GameState> map = std::make_unique<GameState>();
  testing::RecordingBoard board;
  RecordingEditorView view;
  // Built from the three members above, so it has to stay declared after them.
  MapEditor editor{*map, board, view};

  // Takes the raw owner code: 0 is the player, 1 the independents, and opponent n has code n + 1.
  // Fields not set here keep what the planet already held.
  void Put(int cell, int owner, int ships) {
    Planet& planet = map->Planets[cell];
    planet.Present = true;
    planet.Owner = static_cast<std::uint8_t>(owner);
    planet.Ships = static_cast<std::int16_t>(ships);
  }
};

const std::vector<std::string> kHeadings = {"25,1 Статистика", "32,13 Планеты:", "35,109 Силы:"};

// The three headings are expected on any board, even an empty one, so the cases list just the rows
// that vary.
std::vector<std::string> WithHeadings(std::vector<std::string> rows) {
  rows.insert(rows.begin(), kHeadings.begin(), kHeadings.end());
  return rows;
}

TEST(MapStatisticsTest, RowsFollowTheHighestSideWithPlanets) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 3>> planets;  // cell, owner, ships
    int activeSides;
    int planetCount;
    std::vector<std::string> rows;
  };
  // A side's planet row lies at y = 25 + 12 x owner code and its ship row 96 lower: opponent 4 has
  // code 5, which gives 85 and 181. The independents' rows show even at zero. The others show up
  // to the highest side that holds a planet, with zeros for the sides between.
  const Case cases[] = {
      {"empty board", {}, 0, 0, {"1,37 Независимые: 0", "1,133 Независимые: 0"}},
      {"one new planet", {{5, 1, 10}}, 0, 1, {"1,37 Независимые: 1", "1,133 Независимые: 10"}},
      {"player only",
       {{5, 0, 40}, {6, 0, 2}, {7, 1, 10}},
       1,
       3,
       {"1,25 Ваши: 2", "1,121 Ваши: 42", "1,37 Независимые: 1", "1,133 Независимые: 10"}},
      {"opponent 4 beside the player",
       {{5, 0, 40}, {9, 5, 7}},
       5,
       2,
       {"1,25 Ваши: 1", "1,121 Ваши: 40", "1,37 Независимые: 0", "1,133 Независимые: 0", "1,49 Оппонент 1: 0",
        "1,145 Оппонент 1: 0", "1,61 Оппонент 2: 0", "1,157 Оппонент 2: 0", "1,73 Оппонент 3: 0",
        "1,169 Оппонент 3: 0", "1,85 Оппонент 4: 1", "1,181 Оппонент 4: 7"}},
      {"opponent 3 alone: the player's rows show too",
       {{550, 4, 99}},
       4,
       1,
       {"1,25 Ваши: 0", "1,121 Ваши: 0", "1,37 Независимые: 0", "1,133 Независимые: 0", "1,49 Оппонент 1: 0",
        "1,145 Оппонент 1: 0", "1,61 Оппонент 2: 0", "1,157 Оппонент 2: 0", "1,73 Оппонент 3: 1",
        "1,169 Оппонент 3: 99"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh state per case, since the statistics write into the map as well as the panel.
    Fixture f;
    for (const auto& [cell, owner, ships] : c.planets) f.Put(cell, owner, ships);
    // A removed planet keeps its fields and counts no more.
    f.map->Planets[300] = Planet{"Былая", false, 3, 0, 0, 5, 5, 6, 50, false, false, false};
    // Besides drawing, this stores ActiveSides and PlanetCount in the map, which the next two
    // lines read back.
    ShowMapStatistics(f.editor);
    EXPECT_EQ(f.map->ActiveSides, c.activeSides);
    EXPECT_EQ(f.map->PlanetCount, c.planetCount);
    // The panel draws the planet rows before the ship rows; each text has its own place.
    EXPECT_THAT(f.view.lines[EditorPanel::Statistics],
                ::testing::UnorderedElementsAreArray(WithHeadings(c.rows)));
  }
}

TEST(MapStatisticsTest, ActiveSidesIsOnePlusTheHighestOpponentWithAPlanet) {
  // The arrays are indexed by owner code. Nine planets of the independents count for nothing and
  // give 0, the player alone gives 1, and opponent 3 at index 4 gives 4 even though opponents 1
  // and 2 hold none.
  const std::pair<std::array<std::int16_t, kSideCount>, int> cases[] = {
      {{0, 9, 0, 0, 0, 0, 0}, 0}, {{1, 0, 0, 0, 0, 0, 0}, 1}, {{1, 0, 1, 1, 0, 0, 0}, 3},
      {{1, 0, 0, 0, 1, 0, 0}, 4}, {{0, 0, 0, 0, 0, 0, 2}, 6}, {{0, 3, 1, 0, 0, 0, 0}, 2},
  };
  for (const auto& [planets, expected] : cases) EXPECT_EQ(ActiveSidesOf(planets), expected);
}

TEST(MapSummaryTest, NamesTheLevelOfTheSelector) {
  auto map = std::make_unique<GameState>();
  testing::PutPlanet(*map, 0, 0, Side::Player, 10);
  testing::PutPlanet(*map, 1, 0, Side::Opponent1, 10);
  testing::PutPlanet(*map, 2, 0, Side::Opponent2, 10);
  // Differs on purpose from the three planets placed above: the summary takes the planet total
  // from this field but counts the opponents from the planets themselves.
  map->PlanetCount = 27;
  // Level 0 names no level, so that part of the sentence is left out together with its comma.
  const std::pair<int, const char*> cases[] = {
      {1, "Оппонентов: 2, уровень: легкий, планет: 27.\r\n"},
      {2, "Оппонентов: 2, уровень: нормальный, планет: 27.\r\n"},
      {3, "Оппонентов: 2, уровень: сложный, планет: 27.\r\n"},
      {0, "Оппонентов: 2, планет: 27.\r\n"},
  };
  for (const auto& [level, summary] : cases)
    EXPECT_EQ(MapSummary(*map, level).toStdString(), summary) << level;
}

TEST(MapSummaryTest, CountsTheOpponentsThatHoldAPlanet) {
  struct Case {
    const char* name;
    std::vector<Side> owners;
    int opponents;
  };
  // Counts distinct opponents, not the highest one and not their planets: opponents 1 and 3 with
  // three planets between them give 2, where the active sides would be 4.
  const Case cases[] = {
      {"player alone", {Side::Player, Side::Independents}, 0},
      {"a duel", {Side::Player, Side::Opponent1}, 1},
      {"opponents 1 and 3", {Side::Player, Side::Opponent1, Side::Opponent3, Side::Opponent3}, 2},
      {"opponent 5 only", {Side::Player, Side::Opponent5}, 1},
      {"all five", {Side::Opponent1, Side::Opponent2, Side::Opponent3, Side::Opponent4, Side::Opponent5}, 5},
      {"no planet", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto map = std::make_unique<GameState>();
    for (std::size_t i = 0; i < c.owners.size(); ++i)
      testing::PutPlanet(*map, static_cast<int>(i), 3, c.owners[i], 10);
    // A removed planet of opponent 4 counts no more.
    map->Planets[CellAt(20, 20)] = Planet{"Былая", false, 3, 0, 0, 5, 5, OwnerCode(Side::Opponent4), 50};
    const QString summary = MapSummary(*map, 1);
    // Compares just the start, because the planet total is not set up here. The comma after the
    // number keeps 1 from matching 10.
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Оппонентов: %1, ").arg(c.opponents)))
        << summary.toStdString();
  }
}

TEST(DifficultyTest, CaptionAndDifficultyFollowValuesOneToThreeOnly) {
  Fixture f;
  // Ends on 1, which the checks after the loop rely on. The wording of the captions differs from
  // that of the map summary.
  const std::pair<int, const char*> cases[] = {
      {3, "Уровень: Тяжелый"}, {2, "Уровень: Норм."}, {1, "Уровень: Легкий"}};
  for (const auto& [value, caption] : cases) {
    DifficultyChanged(f.editor, value);
    EXPECT_EQ(f.view.levelCaption.toStdString(), caption);
    EXPECT_EQ(f.map->Difficulty, value);
  }
  // Values outside 1 to 3 leave both the caption and the stored difficulty as the last valid value
  // set them.
  DifficultyChanged(f.editor, 4);
  DifficultyChanged(f.editor, 0);
  EXPECT_EQ(f.view.levelCaption.toStdString(), "Уровень: Легкий");
  EXPECT_EQ(f.map->Difficulty, 1);
}

TEST(PlanetInfoTest, ShowsTitleStatusAndFiguresOfThePlanetUnderThePointer) {
  Fixture f;
  f.map->Planets[40] = Planet{"Кему", true, 3, 0, 0, 7, 2, 5, 64, false, false, false};
  // Owner 9 belongs to no side, so the status row is missing below, while the other rows keep
  // their y and do not move up.
  f.map->Planets[41] = Planet{"Странная", true, 3, 0, 0, 1, 1, 9, 3, false, false, false};
  ShowEditorPlanetInfo(f.editor, 40);
  // "Планета: Кему" has 13 characters: x = (1000 - 52 x 13) / 15.
  EXPECT_THAT(f.view.lines[EditorPanel::Info],
              ElementsAre("21,1 Планета: Кему", "1,15 Ст.: Оппонент 4", "1,27 Корабли: 64",
                          "1,39 Развитие: 7", "1,51 Ресурсы: 2"));
  // This title has 17 characters: (1000 - 52 x 17) / 15 is 7.7, recorded as 7.
  ShowEditorPlanetInfo(f.editor, 41);
  EXPECT_THAT(f.view.lines[EditorPanel::Info],
              ElementsAre("7,1 Планета: Странная", "1,27 Корабли: 3", "1,39 Развитие: 1", "1,51 Ресурсы: 1"));
  // Cell 42 holds no planet. The panel is still cleared, so the figures of the previous planet do
  // not stay behind.
  ShowEditorPlanetInfo(f.editor, 42);
  EXPECT_TRUE(f.view.lines[EditorPanel::Info].empty());
}

TEST(ClearMapTest, EmptiesEveryRecordAndRestoresTheCorners) {
  Fixture f;
  // The two planets carry a value other than the cleared one in each field, and positions away
  // from their corners, so a field that ClearMap forgets shows up below.
  f.map->Planets[0] = Planet{"Ноль", true, 4, 99, 99, 1, 1, 2, 3, true, true, true};
  f.map->Planets[77] = Planet{"Кему", true, 4, -5, 900, 1, 1, 2, 3, true, true, true};
  // The difficulty, the starting ships and the selected cell are not part of the planet records
  // and have to survive the clearing.
  f.map->Difficulty = 3;
  f.map->StartShips = {25, 15, 20, 20, 0, 0, 0};
  f.editor.SelectedCell = 77;
  ClearMap(f.editor);
  for (int cell = 0; cell < kSlotCount; ++cell) {
    const Planet& p = f.map->Planets[cell];
    // Cell 0 goes back to 0, 0, while the other cells get the corner worked out from their column
    // and row.
    const int x = cell == 0 ? 0 : CornerX(ColumnOfCell(cell));
    const int y = cell == 0 ? 0 : CornerY(RowOfCell(cell));
    // Fatal, so that a general mistake stops at the first wrong cell instead of reporting the
    // whole board.
    ASSERT_EQ(p.Name, "") << cell;
    // Widened to int so that flags and byte fields are compared, and printed on failure, as
    // numbers.
    ASSERT_EQ(std::vector<int>({p.Present, p.Picture, p.X, p.Y, p.Development, p.Resources, p.Owner, p.Ships,
                                p.Reserved, p.FleetMark, p.Producing}),
              std::vector<int>({0, 0, x, y, 0, 0, 0, 0, 0, 0, 0}))
        << cell;
  }
  EXPECT_EQ(f.map->Difficulty, 3);
  EXPECT_EQ(f.map->StartShips, (std::array<std::uint8_t, kSideCount>{25, 15, 20, 20, 0, 0, 0}));
  EXPECT_EQ(f.editor.SelectedCell, 77);
  // The order counts as well: the boards are cleared and their pictures bound before the planets
  // are drawn.
  EXPECT_THAT(f.board.calls, ElementsAre("ClearBoards", "BindBoardPictures", "DrawAllPlanets"));
}

}  // namespace
}  // namespace quorvane::editor
