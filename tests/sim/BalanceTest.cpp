/*
 * Checks the statistics behind the balance table: the confidence interval of a share, quantiles
 * over turns that may be absent, the seed of each game, and the summary that joins them.
 * Hand-built game records with known winners and elimination turns go through Summarize, and its
 * result through FormatBalanceTable. Sides are indexed as player, independents, then the
 * opponents.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "BalanceTable.h"

namespace quorvane::sim {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Eq;
using ::testing::FieldsAre;
using ::testing::Optional;

TEST(WilsonIntervalTest, MatchesTheScoreIntervalAtItsEdgesAndCentre) {
  struct Case {
    int hits, trials;
    double rate, low, high;
  };
  // At 0 of 10 the 95 % interval still has width: its upper end is z²/(n + z²) = 3.8415/13.8415 =
  // 0.27753, with z² = 3.8415. 10 of 10 mirrors it.
  for (const Case& c : {Case{0, 10, 0.0, 0.0, 0.27753}, Case{10, 10, 1.0, 0.72247, 1.0},
                        Case{5, 10, 0.5, 0.23659, 0.76341}, Case{87, 100, 0.87, 0.79020, 0.92243}}) {
    SCOPED_TRACE(std::to_string(c.hits) + " of " + std::to_string(c.trials));
    const Share share = WilsonInterval(c.hits, c.trials);
    EXPECT_THAT(share.rate, DoubleNear(c.rate, 1e-9));
    EXPECT_THAT(share.low, DoubleNear(c.low, 1e-5));
    EXPECT_THAT(share.high, DoubleNear(c.high, 1e-5));
  }
}

TEST(QuantileTest, TakesTheNearestRankAndCountsMissingTurnsAsLaterThanAll) {
  // In order these are 10, 20, 30 and none. The rank is the share of 4 rounded up: 0.5 gives 2 and
  // so 20, while 0.9 gives 3.6, rank 4, the absent one.
  const std::vector<std::optional<int>> turns = {30, std::nullopt, 10, 20};
  EXPECT_THAT(Quantile(turns, 0.1), Optional(10));
  EXPECT_THAT(Quantile(turns, 0.5), Optional(20));
  EXPECT_THAT(Quantile(turns, 0.75), Optional(30));
  EXPECT_EQ(Quantile(turns, 0.9), std::nullopt);
  EXPECT_EQ(Quantile({}, 0.5), std::nullopt);
}

TEST(GameSeedTest, MixesTheRunsSeedWithTheGamesIndexBySplitMix64) {
  // SplitMix64's published first output for the state 0.
  EXPECT_EQ(SplitMix64(0), 0xe220a8397b1dcdafu);
  EXPECT_EQ(GameSeed(7, 3), SplitMix64(SplitMix64(7) + 3));
  // Neighbouring runs share no game.
  std::vector<std::uint64_t> seeds;
  for (std::uint64_t run : {1u, 2u}) {
    for (int game = 0; game < 100; ++game) seeds.push_back(GameSeed(run, game));
  }
  // Sorting brings equal seeds together. With plain run + index, game 1 of run 1 and game 0 of run
  // 2 would both get 2.
  std::sort(seeds.begin(), seeds.end());
  EXPECT_EQ(std::adjacent_find(seeds.begin(), seeds.end()), seeds.end());
}

// A game from planet counts by turn, judged as a balance run judges it.
GameRecord Game(std::vector<PlanetCounts> planets, std::optional<Side> winner,
                std::array<std::optional<int>, kSideCount> eliminated) {
  GameRecord record;
  // Copied before the next line moves planets away.
  record.start = planets.front();
  record.planets = std::move(planets);
  record.winner = winner;
  // The first entry is turn 0, so three entries with a winner end at turn 2.
  if (winner) record.endTurn = static_cast<int>(record.planets.size()) - 1;
  record.eliminated = eliminated;
  return record;
}

TEST(SummarizeTest, CountsWinsEliminationsAndOpenGamesOfTheStartingSides) {
  const PlanetCounts start = {2, 3, 1, 0, 0, 0, 0};
  const std::vector<GameRecord> records = {
      Game({start, {3, 2, 1, 0, 0, 0, 0}, {6, 0, 0, 0, 0, 0, 0}}, Side::Player, {std::nullopt, 2, 2}),
      Game({start, {0, 2, 4, 0, 0, 0, 0}, {0, 0, 6, 0, 0, 0, 0}}, Side::Opponent1, {1, 2, {}}),
      Game({start, {2, 2, 2, 0, 0, 0, 0}}, std::nullopt, {}),
  };
  const BalanceSummary summary = Summarize(records, 2);
  EXPECT_EQ(summary.games, 3);
  ASSERT_EQ(summary.sides.size(), 3u);
  // The last three fields are the 10 %, median and 90 % elimination turns. The player's are 1,
  // none, none over the three games, so only the first has a value.
  EXPECT_THAT(summary.sides[0],
              FieldsAre(Side::Player, 2, 1, testing::_, Eq(1), Eq(std::nullopt), Eq(std::nullopt)));
  EXPECT_THAT(summary.sides[1],
              FieldsAre(Side::Independents, 3, 0, testing::_, Eq(2), Eq(2), Eq(std::nullopt)));
  EXPECT_THAT(summary.sides[2],
              FieldsAre(Side::Opponent1, 1, 1, testing::_, Eq(2), Eq(std::nullopt), Eq(std::nullopt)));
  EXPECT_THAT(summary.sides[0].winRate.rate, DoubleNear(1.0 / 3, 1e-9));
  EXPECT_THAT(summary.endMedian, Optional(2));
  EXPECT_THAT(summary.open.rate, DoubleNear(1.0 / 3, 1e-9));

  const std::string table = FormatBalanceTable(summary);
  EXPECT_THAT(table, testing::HasSubstr("\nplayer              2      1    33.3 %"));
  EXPECT_THAT(table, testing::HasSubstr("\nopponent 1          1      1    33.3 %"));
  EXPECT_THAT(table, testing::HasSubstr("3 games; median end: turn 2; still open after turn 2: 33.3 %"));
}

}  // namespace
}  // namespace quorvane::sim
