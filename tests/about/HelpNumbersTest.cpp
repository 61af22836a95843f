// The numbers that the help pages quote are the rules' own.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <memory>
#include <vector>

#include "rules/Battles.h"
#include "rules/GameState.h"
#include "rules/NewGame.h"
#include "rules/Production.h"
#include "rules/RandomSource.h"

namespace quorvane {
namespace {

using Row = QStringList;

// An unreadable page comes back as an empty string. Table() then finds no rows, so the row count
// assertions fail and the comparison loops never run over nothing.
QString ReadPage(const QString& name) {
  QFile file(QStringLiteral(QUORVANE_PROGRAM_DIR "help/") + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// Tags are cut out without leaving a space, and simplified() folds line breaks and repeated
// blanks, so a cell wrapped over several source lines reads as one line.
QString PlainText(QString html) {
  static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
  return html.remove(tag).simplified();
}

// The rows of the page's table with this id, the header row first, each cell as plain text.
std::vector<Row> Table(const QString& page, const QString& id) {
  const QString html = ReadPage(page);
  // The id goes into the pattern unescaped, so it must hold no regular expression characters, and
  // it must be the first attribute of the table tag. The lazy group ends at the first closing tag,
  // so a table nested inside would cut the rows short.
  const QRegularExpression table(QStringLiteral(R"re(<table id="%1"[^>]*>(.*?)</table>)re").arg(id),
                                 QRegularExpression::DotMatchesEverythingOption);
  // Only a row tag without attributes is matched; a row written with any would drop out of the
  // result and shift the row indexes the tests use.
  static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"),
                                      QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression cell(QStringLiteral("<t[hd][^>]*>(.*?)</t[hd]>"),
                                       QRegularExpression::DotMatchesEverythingOption);
  std::vector<Row> rows;
  for (const auto& r : row.globalMatch(table.match(html).captured(1))) {
    Row cells;
    for (const auto& c : cell.globalMatch(r.captured(1))) cells << PlainText(c.captured(1));
    rows.push_back(cells);
  }
  return rows;
}

// The first whole number of a cell ("22 хода" is 22).
int NumberIn(const QString& text) {
  static const QRegularExpression number(QStringLiteral("\\d+"));
  const QRegularExpressionMatch match = number.match(text);
  // -1 can stand for "no number" because the pattern takes no sign. SpanOf() relies on it to
  // recognise a cell that holds only a dash.
  return match.hasMatch() ? match.captured().toInt() : -1;
}

// GameWith() fills this cell and the tests ask the rules about the same one, so the two must stay
// in step.
constexpr int kCell = 1;

// Sets only the difficulty, the planet count and one planet's presence, development and resources;
// the rest stays as GameState builds it. The casts narrow silently, so development and resources
// must lie within 0 to 255.
std::unique_ptr<GameState> GameWith(int difficulty, int planets, int development, int resources) {
  auto state = std::make_unique<GameState>();
  state->Difficulty = static_cast<std::uint8_t>(difficulty);
  state->PlanetCount = static_cast<std::int16_t>(planets);
  Planet& planet = state->Planets[kCell];
  planet.Present = true;
  planet.Development = static_cast<std::uint8_t>(development);
  planet.Resources = static_cast<std::uint8_t>(resources);
  return state;
}

TEST(HelpNumbers, StartingGarrisonsAreTheStartTable) {
  const std::vector<Row> rows = Table("board.html", "start-garrisons");
  ASSERT_EQ(rows.size(), 4u);
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    // Row 0 is the header, so difficulties 1 to 3 are also the row indexes, which is why exactly
    // four rows are required above.
    const Row& row = rows[static_cast<std::size_t>(difficulty)];
    ASSERT_EQ(row.size(), 4) << difficulty;
    auto state = std::make_unique<GameState>();
    ApplyStartTable(*state, difficulty, 5);
    EXPECT_EQ(NumberIn(row[1]), state->StartShips[0]) << difficulty;
    EXPECT_EQ(NumberIn(row[2]), state->StartShips[1]) << difficulty;
    EXPECT_EQ(NumberIn(row[3]), state->StartShips[2]) << difficulty;
  }
}

TEST(HelpNumbers, TermTableIsTheOrderTerm) {
  // Ten ships in a game of 50 planets; a row per development and resources, a column per level.
  const std::vector<Row> rows = Table("production.html", "term-table");
  ASSERT_GT(rows.size(), 1u);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const Row& row = rows[r];
    ASSERT_EQ(row.size(), 4) << r;
    // The first cell gives one number that serves as both development and resources.
    const int level = NumberIn(row[0]);
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
      const auto state = GameWith(difficulty, 50, level, level);
      // Cell 0 holds the level, so the difficulty doubles as the column index.
      EXPECT_EQ(NumberIn(row[difficulty]), OrderTerm(*state, kCell, 10))
          << row[0].toStdString() << ", level " << difficulty;
    }
  }
}

TEST(HelpNumbers, TermExampleShowsWhatThePanelShowsAndWhatTheOrderGets) {
  // Easy, development and resources 5, 100 planets.
  const auto state = GameWith(1, 100, 5, 5);
  const QString page = ReadPage("production.html");
  static const QRegularExpression opening(QStringLiteral(R"re(<span id="opening-term">(\d+)</span>)re"));
  // If the span is not found, toInt() gives 0, so the check fails for any estimate other than 0.
  EXPECT_EQ(opening.match(page).captured(1).toInt(), OpeningEstimate(*state, kCell, 1));

  const std::vector<Row> rows = Table("production.html", "term-example");
  ASSERT_GT(rows.size(), 1u);
  const Row& header = rows[0];
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const Row& row = rows[r];
    ASSERT_EQ(row.size(), header.size()) << r;
    const int amount = NumberIn(row[0]);
    for (qsizetype c = 1; c < header.size(); ++c) {
      // Columns are recognised by words in their heading, not by position, so they can be
      // reordered freely. A heading that matches none leaves -1 and stops the test; one that
      // matches several takes the last match.
      int expected = -1;
      // The panel always opens for one ship, whatever amount is ordered afterwards.
      if (header[c].contains(QStringLiteral("открыт"))) expected = OpeningEstimate(*state, kCell, 1);
      if (header[c].contains(QStringLiteral("ползунк"))) expected = ProductionPreview(*state, kCell, amount);
      if (header[c].contains(QStringLiteral("Настоящий"))) expected = OrderTerm(*state, kCell, amount);
      // This column counts one turn more than the order's term: a term of 7 must be printed as 8.
      if (header[c].contains(QStringLiteral("будут через"))) expected = OrderTerm(*state, kCell, amount) + 1;
      ASSERT_NE(expected, -1) << "unknown column " << header[c].toStdString();
      EXPECT_EQ(NumberIn(row[c]), expected) << "amount " << amount << ", " << header[c].toStdString();
    }
  }
}

// The attacker's chance in two-hundredths: every outcome number u is equally likely, so the first
// draw taken at 200 evenly spread places counts the wins exactly.
int ChanceIn200(int attackers, int defenders) {
  int wins = 0;
  for (int i = 0; i < 200; ++i) {
    // Taking the middle of each step gives 0.0025 for i = 0 and 0.9975 for i = 199, so no draw
    // falls on a multiple of 1/200, where rounding could tip the outcome.
    ScriptedRandom random({(i + 0.5) / 200.0, 0.5, 0.5});
    if (FightBattle(random, attackers, defenders).won) ++wins;
  }
  return wins;
}

// Both ends are inclusive. The default runs from 0 to -1 and so contains no fleet size.
struct Span {
  int from = 0;
  int to = -1;
};

// "—", "7", "4–8", "9 и больше", "A от 1".
Span SpanOf(const QString& text) {
  // The range is tried first because NumberIn() would see only the 4 of "4–8". The pattern needs
  // the long dash; with a plain hyphen the cell would shrink to its first number.
  static const QRegularExpression range(QStringLiteral(R"re((\d+)\s*–\s*(\d+))re"));
  const QRegularExpressionMatch match = range.match(text);
  if (match.hasMatch()) return {match.captured(1).toInt(), match.captured(2).toInt()};
  const int number = NumberIn(text);
  if (number < 0) return {};
  // Open-ended cells stop at 99, the largest fleet the odds test tries: "9 и больше" becomes 9 to
  // 99. The two limits must change together.
  if (text.contains(QStringLiteral("больше")) || text.contains(QStringLiteral(" от "))) return {number, 99};
  return {number, number};
}

TEST(HelpNumbers, FleetSizesByGarrisonHaveTheBattleTablesOdds) {
  const std::vector<Row> rows = Table("battles.html", "odds-by-garrison");
  ASSERT_GT(rows.size(), 1u);
  const Row& header = rows[0];
  std::vector<int> chances;  // in two-hundredths, per column
  for (qsizetype c = 1; c < header.size(); ++c) {
    QString percent = header[c];
    percent.remove(QStringLiteral("%")).replace(',', '.');
    chances.push_back(static_cast<int>(percent.trimmed().toDouble() * 2));
  }
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const Row& row = rows[r];
    ASSERT_EQ(row.size(), header.size()) << r;
    const int garrison = NumberIn(row[0]);
    for (int fleet = 1; fleet <= 99; ++fleet) {
      int columns = 0;
      for (qsizetype c = 1; c < row.size(); ++c) {
        const Span span = SpanOf(row[c]);
        if (fleet < span.from || fleet > span.to) continue;
        ++columns;
        // The chances leave out the garrison column, so column c has its chance at c - 1.
        EXPECT_EQ(chances[static_cast<std::size_t>(c - 1)], ChanceIn200(fleet, garrison))
            << fleet << " ships against " << garrison;
      }
      // Each fleet size must fall in exactly one column: 0 means a gap between the row's spans, 2
      // an overlap.
      EXPECT_EQ(columns, 1) << fleet << " ships against " << garrison;
    }
  }
}

}  // namespace
}  // namespace quorvane
