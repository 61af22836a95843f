/*
 * Checks the same kinds of panel texts with no translation installed, so they read in Russian, the
 * language they have in the code. Each test builds its own GameState, counts or Planet, passes it
 * to a text function and compares what Lines makes of the result: left, top, style and words in
 * one string. It also covers what the English tests leave out, such as numbers of sides out of
 * range, an owner that is no side and a name too long to centre. A text whose place depends on its
 * length has a different left edge here than in English.
 */
#include <gmock/gmock.h>

#include <QStringList>

#include "support/PanelTextLines.h"
#include "support/RecordingViews.h"
#include "texts/BoardLetters.h"
#include "texts/EventTexts.h"
#include "texts/InfoPanelTexts.h"
#include "texts/StatisticsTexts.h"

namespace quorvane {
namespace {

using testing::Lines;
using testing::PutPlanet;

TEST(ReportTexts, PanelsAndLinesOfEveryKind) {
  auto state = std::make_unique<GameState>();
  // The blanks at both ends of the name must come through in the report panels and lines, as "[
  // Kemu ]".
  const auto cell = static_cast<std::int16_t>(PutPlanet(*state, 3, 3, Side::Player, 10, " Kemu "));
  struct Case {
    TurnReport report;
    std::vector<std::string> panel;
    std::string line;
  };
  // Losses come before captured ships in a report, but the panel shows the captured first. One
  // ShipsBuilt case is enough here, because the Russian line puts the number at the end, "в
  // количестве 10 шт.", and needs no other form for 1 or 21.
  const Case cases[] = {
      {{ReportKind::BattleWon, cell, 6, 3},
       {"35,1 Title Война", "1,13 Detail Бой выигран", "1,25 Detail Захвачено: 3", "1,37 Detail Потери: 6"},
       "Ваши корабли вступили в бой на планете [ Kemu ] и выиграли, потери: 6, захвачено: 3"},
      {{ReportKind::BattleLost, cell, 7, 10},
       {"35,1 Title Война", "1,13 Detail Бой проигран", "1,25 Detail Захвачено: 10", "1,37 Detail Потери: 7"},
       "Ваши корабли вступили в бой на планете [ Kemu ] и проиграли, потери: 7, захвачено: 10"},
      {{ReportKind::AttackHeld, cell, 0, 1},
       {"28,1 Title Нападение", "1,13 Detail Бой выигран", "1,25 EndOfGame Планета: [ Kemu ]",
        "1,37 Detail Захвачено: 1", "1,49 Detail Потери: 0"},
       "На Вашу планету [ Kemu ] напали. Ваши силы выстояли, потери: 0, захвачено: 1"},
      {{ReportKind::AttackLost, cell, 49, 25},
       {"28,1 Title Нападение", "1,13 Detail Бой проигран", "1,25 EndOfGame Планета: [ Kemu ]",
        "1,37 Detail Захвачено: 25", "1,49 Detail Потери: 49"},
       "На Вашу планету [ Kemu ] напали. Ваши силы разбиты, потери: 49, захвачено: 25"},
      {{.kind = ReportKind::ShipsBuilt, .cell = cell, .ships = 10},
       {"7,1 Title Корабли построены", "1,15 Detail Планета: [ Kemu ]", "1,27 Detail Количество: 10"},
       "Завершено строительство кораблей на планете [ Kemu ] в количестве 10 шт."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Lines(ReportPanelTexts(*state, c.report)), c.panel);
    // One text wrapped in a list. The line has no place on a panel, so it stands at 0,0.
    EXPECT_EQ(Lines({ReportLine(*state, c.report)}), std::vector{"0,0 Detail " + c.line});
  }
}

TEST(MessageTexts, RefusalsPhasesAndResults) {
  // GameResult::None, a game still open, gives an empty list and not an empty text. TooManyOrders
  // is the refusal that takes two rows, at 0 and 13.
  const std::pair<PanelTexts, std::vector<std::string>> cases[] = {
      {RefusalTexts(Refusal::TooManyOrders),
       {"0,0 Title Вы не можете производить корабли одновременно", "0,13 Title более чем на 99 планетах"}},
      {RefusalTexts(Refusal::AlreadyProducing), {"0,0 Title На этой планете уже идет производство кораблей"}},
      {RefusalTexts(Refusal::GarrisonFull), {"0,0 Title На планете не может быть более 99 кораблей"}},
      {RefusalTexts(Refusal::SlotActive), {"0,1 Title Данная планета уже производит корабли"}},
      {{PhaseText(TurnPhase::Player, 0)}, {"11,0 Detail Наши ходят..."}},
      {{PhaseText(TurnPhase::Independents, 0)}, {"7,0 Detail Ход независимых"}},
      {{PhaseText(TurnPhase::Opponent, 5)}, {"9,0 Detail Ход оппонента 5"}},
      {{PhaseText(TurnPhase::Statistics, 0)}, {"9,0 Detail Сбор статистики"}},
      {ResultTexts(GameResult::Lost), {"19,0 EndOfGame Вы проиграли"}},
      {ResultTexts(GameResult::Won), {"21,0 EndOfGame Вы выиграли"}},
      {ResultTexts(GameResult::None), {}},
  };
  for (const auto& [texts, expected] : cases) EXPECT_EQ(Lines(texts), expected);
}

TEST(OrderPanelTexts, ProductionAndMoveWithTheTrimmedName) {
  auto state = std::make_unique<GameState>();
  const int cell = PutPlanet(*state, 4, 3, Side::Independents, 10, " Kemu");
  // The leading blank of " Kemu" is dropped on this panel. The last two numbers of the order are
  // the ships and the turns: 1 and 7 read "Количество: 1" and "Срок: 7".
  EXPECT_THAT(Lines(OrderPanelTexts(*state, {OrderKind::Production, cell, 1, 7})),
              ::testing::ElementsAre("20,0 Title Производство", "1,12 Detail Планета: [Kemu]",
                                     "1,24 Detail Количество: 1", "1,36 Detail Срок: 7"));
  EXPECT_THAT(Lines(OrderPanelTexts(*state, {OrderKind::Move, cell, 17, 4})),
              ::testing::ElementsAre("20,0 Title Перемещение", "1,12 Detail Куда: [Kemu]",
                                     "1,24 Detail Количество: 17", "1,36 Detail Время: 4"));
}

TEST(StatisticsTexts, RowsOfTheGameAndTheEditor) {
  SideCounts counts;
  counts.planets = {1, 2, 1, 1, 1, 1, 1};
  counts.forces = {11, 25, 32, 43, 54, 65, 76};
  // The title and the headings of the two halves, shown whatever rows are asked for.
  const std::vector<std::string> headings = {"25,1 Detail Статистика",
                                             "32,13 Title Планеты:", "35,109 Title Силы:"};
  // Puts the headings before the rows a case expects. The rows are taken by value, so the shared
  // headings stay as they are for the next case.
  auto with = [&](std::vector<std::string> rows) {
    rows.insert(rows.begin(), headings.begin(), headings.end());
    return rows;
  };
  EXPECT_EQ(Lines(StatisticsTexts(counts, GameStatisticsRows(2))),
            with({"1,25 Detail Ваши: 1", "1,37 Detail Независимые: 2", "1,49 Detail Оппонент 1: 1",
                  "1,121 Detail Ваши: 11", "1,133 Detail Независимые: 25", "1,145 Detail Оппонент 1: 32"}));
  // Six active sides are the player and five opponents. With the independents that makes 7 rows,
  // once for planets and once for forces, so 14 after the 3 headings.
  EXPECT_EQ(Lines(StatisticsTexts(counts, GameStatisticsRows(6))).size(), 3u + 14u);
  // The last forces row is the seventh: 121 + 6 x 12 = 193, with the last of the counts, 76.
  EXPECT_EQ(Lines(StatisticsTexts(counts, GameStatisticsRows(6))).back(), "1,193 Detail Оппонент 5: 76");
  // Zero sides, one more than the six there can be, and a number far beyond must all give no rows,
  // so nothing is read past the seven counts.
  for (int activeSides : {0, 7, 200})
    EXPECT_EQ(Lines(StatisticsTexts(counts, GameStatisticsRows(activeSides))), headings);
  // The editor shows the independents even before any side is in play.
  EXPECT_EQ(Lines(StatisticsTexts(counts, EditorStatisticsRows(0))),
            with({"1,37 Detail Независимые: 2", "1,133 Detail Независимые: 25"}));
  // With three sides in play the editor's rows are the same as the game's. The difference is at 0,
  // where the editor keeps the independents and the game shows no rows.
  EXPECT_EQ(StatisticsTexts(counts, EditorStatisticsRows(3)), StatisticsTexts(counts, GameStatisticsRows(3)));
}

TEST(InfoPanelTexts, PlanetTurnAndCounter) {
  // The fields are given in order: after the name and the three zeros' neighbours come development
  // 7, resources 3, owner 1 for the independents, and 42 ships. This PlanetInfo takes the planet
  // itself and needs no GameState.
  Planet planet{"Kemu", true, 0, 0, 0, 7, 3, 1, 42, false, false, false};
  EXPECT_THAT(
      Lines(PlanetInfo(planet)),
      ::testing::ElementsAre("21.6,1 Title Планета: [Kemu]", "1,15 Detail Ст.: Независимость",
                             "1,27 Detail Корабли: 42", "1,39 Detail Развитие: 7", "1,51 Detail Ресурсы: 3"));
  planet.Owner = 9;  // no side: no owner text
  // The panel above has five texts. Without the owner line four are left, and the others are still
  // shown.
  EXPECT_EQ(PlanetInfo(planet).size(), 4u);
  // Left = (1000 - 52 x characters) / 15; a name too long for it starts at the panel's edge.
  planet.Name = std::string(30, 'M');
  // "Планета: " and 30 letters are 39 characters, and 52 x 39 = 2028 is more than 1000, so the
  // left would be negative and is held at 0. For "Kemu" it is 13 characters: (1000 - 676) / 15 =
  // 21.6.
  EXPECT_EQ(PlanetInfo(planet).front().at, QPointF(0, 1));
  // The turn number counts from 900 instead: "Ход: 12" has 7 characters, and (900 - 52 x 7) / 15 =
  // 35.7333.
  EXPECT_EQ(Lines({TurnNumberText(12)}), std::vector<std::string>{"35.7333,0 Title Ход: 12"});
  EXPECT_EQ(Lines({ReportCounterText(1, 3)}), std::vector<std::string>{"17.3333,1 Title 1 из 3"});
}

// The player's letter is the Latin "B", the independents' the Cyrillic "Н".
TEST(BoardLetters, OfEverySide) {
  QStringList letters;
  // The codes -1 and kSideCount lie just outside the sides and must give an empty letter, not read
  // past a table's end.
  for (int owner = -1; owner <= kSideCount; ++owner) letters << BoardLetter(owner);
  EXPECT_EQ(letters, QStringList({"", "B", QString(QChar(0x041d)), "O1", "O2", "O3", "O4", "O5", ""}));
}

}  // namespace
}  // namespace quorvane
