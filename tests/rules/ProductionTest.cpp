/*
 * Follows a production order from the opening panel through placing it to the turn on which its
 * ships arrive. Opening checks the limits and returns the largest amount allowed, placing fills
 * the work order in the slot of the planet's cell, and CompleteProduction, called once a turn,
 * counts the term down and delivers. The order, the planet's Producing flag and the side's
 * production count change together, so the tests check them together, along with the recorded view
 * and board calls.
 */
#include "rules/Production.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using testing::PutPlanet;
using testing::TestGame;

// Gives the tests one player planet with 20 ships at difficulty 1 among 100 planets. The expected
// terms below depend on these values, so changing them changes the numbers in the tests.
struct ProductionGame : TestGame {
  ProductionGame() {
    state->Difficulty = 1;
    state->PlanetCount = 100;
    cell = PutPlanet(*state, 4, 7, Side::Player, 20, " Kemu ");
  }
  int cell = 0;
};

// For one ship the three terms are 7, 22 and 21. The panel opens with the first, the preview shows
// the second, and a placed order runs for the third.
TEST(ProductionTerms, TheThreeFormulasDiffer) {
  ProductionGame t;
  EXPECT_EQ(OpeningEstimate(*t.state, t.cell, 1), 7);
  EXPECT_EQ(ProductionPreview(*t.state, t.cell, 1), 22);
  EXPECT_EQ(OrderTerm(*t.state, t.cell, 1), 21);
}

TEST(ProductionTerms, StayInsideTheByteForAnyLoadedPlanet) {
  ProductionGame t;
  Planet& planet = t.state->Planets[t.cell];
  t.state->Difficulty = 0;  // a file's value; taken as 1
  EXPECT_EQ(OrderTerm(*t.state, t.cell, 1), 21);
  // Extreme planet values push the term out of range in both directions; it is held at 0 and at
  // 255 instead of wrapping round.
  planet.Resources = 255;
  EXPECT_EQ(OrderTerm(*t.state, t.cell, 1), 0);
  planet.Resources = 0;
  planet.Development = 255;
  t.state->PlanetCount = 30000;
  EXPECT_EQ(OrderTerm(*t.state, t.cell, 99), 255);
}

TEST(OpenProductionOrder, OpensThePanelForOneShip) {
  ProductionGame t;
  // The result is the room left in the garrison: 99 - 20 = 79 ships.
  EXPECT_EQ(OpenProductionOrder(t.game, t.cell), 79);
  const std::string cell = std::to_string(t.cell);
  EXPECT_THAT(t.view.calls, ElementsAre("OrderPanel Production cell " + cell + " amount 1 last 7"));
  t.view.calls.clear();
  ShowProductionPreview(t.game, t.cell, 1);
  EXPECT_THAT(t.view.calls, ElementsAre("OrderPanel Production cell " + cell + " amount 1 last 22"));
}

TEST(OpenProductionOrder, RefusalsLeaveTheStateAndShowTheirMessage) {
  struct Case {
    const char* name;
    int running;
    bool producing;
    int ships;
    Refusal refusal;
  };
  // In each row a single reason for refusal applies, so the rows do not fix which message wins
  // when several do.
  const std::vector<Case> cases = {
      {"99 orders", 99, false, 20, Refusal::TooManyOrders},
      {"producing", 5, true, 20, Refusal::AlreadyProducing},
      {"99 ships", 5, false, 99, Refusal::GarrisonFull},
      {"more than 99 ships", 5, false, 140, Refusal::GarrisonFull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProductionGame t;
    t.state->ProductionCount[0] = static_cast<std::uint8_t>(c.running);
    t.state->Planets[t.cell].Producing = c.producing;
    t.state->Planets[t.cell].Ships = static_cast<std::int16_t>(c.ships);
    EXPECT_EQ(OpenProductionOrder(t.game, t.cell), std::nullopt);
    EXPECT_THAT(t.view.calls, ElementsAre("Refusal " + std::to_string(static_cast<int>(c.refusal))));
    EXPECT_EQ(t.state->ProductionCount[0], c.running);
  }
}

TEST(OpenProductionOrder, EdgesOfTheRefusals) {
  ProductionGame t;
  t.state->ProductionCount[0] = 98;
  t.state->Planets[t.cell].Ships = 98;
  EXPECT_EQ(OpenProductionOrder(t.game, t.cell), 1);
  // A file's negative garrison gives more room than an order's byte holds.
  t.state->Planets[t.cell].Ships = -300;
  // The room would be 99 + 300 = 399 ships, which is cut to 255.
  EXPECT_EQ(OpenProductionOrder(t.game, t.cell), 255);
}

TEST(PlaceProductionOrder, FillsTheOrderAndCountsIt) {
  ProductionGame t;
  t.state->ProductionCount[0] = 98;
  EXPECT_TRUE(PlaceProductionOrder(t.game, t.cell, 1));
  // Orders are indexed by cell, so a planet has one slot and can hold one order at a time.
  const WorkOrder& order = t.state->OrdersOf(Side::Player)[t.cell];
  const Planet& planet = t.state->Planets[t.cell];
  EXPECT_TRUE(order.Active);
  EXPECT_EQ(order.Amount, 1);
  EXPECT_EQ(order.TurnsLeft, 21);
  EXPECT_EQ(order.X, planet.X);
  EXPECT_EQ(order.Y, planet.Y);
  EXPECT_EQ(order.Cell, t.cell);
  EXPECT_TRUE(planet.Producing);
  EXPECT_EQ(t.state->ProductionCount[0], 99);
  EXPECT_TRUE(t.view.calls.empty());
}

TEST(PlaceProductionOrder, ActiveSlotIsRefusedWithMessage4) {
  ProductionGame t;
  WorkOrder& order = t.state->OrdersOf(Side::Player)[t.cell];
  // The planet's Producing flag is left unset, so the refusal here comes from the active slot
  // itself. The running order must keep its amount of 7 and its 3 turns.
  order = WorkOrder{7, 0, 0, 3, true, static_cast<std::int16_t>(t.cell)};
  t.state->ProductionCount[0] = 1;
  EXPECT_FALSE(PlaceProductionOrder(t.game, t.cell, 30));
  EXPECT_EQ(order.Amount, 7);
  EXPECT_EQ(order.TurnsLeft, 3);
  EXPECT_EQ(t.state->ProductionCount[0], 1);
  EXPECT_THAT(t.view.calls, ElementsAre("Refusal 4"));
}

TEST(CompleteProduction, OrderWithTermTCompletesTPlusOneTurnsAfterPlacing) {
  ProductionGame t;
  ASSERT_TRUE(PlaceProductionOrder(t.game, t.cell, 10));
  const int term = t.state->OrdersOf(Side::Player)[t.cell].TurnsLeft;
  ASSERT_EQ(term, 23);
  // A call that finds turns left takes one off, and a call that finds 0 delivers. The 23 calls
  // here bring the term from 23 to 0, and the 24th completes the order.
  for (int turn = 1; turn <= term; ++turn) {
    CompleteProduction(t.game);
    EXPECT_TRUE(t.state->OrdersOf(Side::Player)[t.cell].Active) << turn;
  }
  EXPECT_EQ(t.state->Planets[t.cell].Ships, 20);
  CompleteProduction(t.game);
  const WorkOrder& order = t.state->OrdersOf(Side::Player)[t.cell];
  EXPECT_FALSE(order.Active);
  EXPECT_EQ(order.Amount + order.TurnsLeft, 0);
  EXPECT_EQ(t.state->Planets[t.cell].Ships, 30);
  EXPECT_FALSE(t.state->Planets[t.cell].Producing);
  EXPECT_EQ(t.state->ProductionCount[0], 0);
  EXPECT_EQ(t.state->ReportCount, 1);
  const TurnReport built{
      .kind = ReportKind::ShipsBuilt, .cell = static_cast<std::int16_t>(t.cell), .ships = 10};
  EXPECT_EQ(t.state->Reports[0], built);
  EXPECT_THAT(t.view.calls, ElementsAre(testing::RecordingView::ReportCall(built)));
  const EventMark& mark = t.state->EventMarks[t.cell];
  EXPECT_TRUE(mark.Used);
  EXPECT_EQ(mark.Cell, t.cell);
  EXPECT_EQ(mark.Kind, 1);
  const std::string cell = std::to_string(t.cell);
  // The earlier turns recorded board calls as well, so just the last two are compared.
  EXPECT_THAT(std::vector(t.board.calls.end() - 2, t.board.calls.end()),
              ElementsAre("RedrawPlanet 0 " + cell, "CopyBoard"));
}

TEST(CompleteProduction, IsNotCappedAt99) {
  ProductionGame t;
  ASSERT_TRUE(PlaceProductionOrder(t.game, t.cell, 50));
  // With no turns left, the next call completes the order at once.
  t.state->OrdersOf(Side::Player)[t.cell].TurnsLeft = 0;
  t.state->Planets[t.cell].Ships = 90;  // reinforced while building
  CompleteProduction(t.game);
  // The limit of 99 applies when an order is opened, not when it is delivered: 90 + 50 gives 140.
  EXPECT_EQ(t.state->Planets[t.cell].Ships, 140);
}

TEST(CompleteProduction, TwoCompletionsReportInIndexOrderAndThePanelShowsTheLater) {
  ProductionGame t;
  const int second = PutPlanet(*t.state, 9, 2, Side::Player, 3, "Aqy");
  ASSERT_GT(second, t.cell);
  // The higher cell is ordered first, so reports in index order cannot come from the order of
  // placing.
  for (int cell : {second, t.cell}) ASSERT_TRUE(PlaceProductionOrder(t.game, cell, 4));
  for (int cell : {second, t.cell}) t.state->OrdersOf(Side::Player)[cell].TurnsLeft = 0;
  t.state->EventMarks[second] = EventMark{true, static_cast<std::int16_t>(second), 3};  // won there this turn
  CompleteProduction(t.game);
  EXPECT_EQ(t.state->ReportCount, 2);
  auto built = [](int cell) {
    return TurnReport{.kind = ReportKind::ShipsBuilt, .cell = static_cast<std::int16_t>(cell), .ships = 4};
  };
  EXPECT_THAT(std::vector(t.state->Reports.begin(), t.state->Reports.begin() + 2),
              ElementsAre(built(t.cell), built(second)));
  // The panel shows the later.
  EXPECT_EQ(t.view.calls.back(), testing::RecordingView::ReportCall(built(second)));
  EXPECT_EQ(t.state->EventMarks[t.cell].Kind, 1);
  EXPECT_EQ(t.state->EventMarks[second].Kind, 3);  // the first event of the turn keeps its mark
  EXPECT_EQ(t.state->ProductionCount[0], 0);
}

TEST(CompleteProduction, OrderOnNoPlanetCompletesWithoutShips) {
  ProductionGame t;
  WorkOrder& offBoard = t.state->OrdersOf(Side::Player)[7];
  // Slot 7 points at cell 900, off the board, and slot 8 at a cell without a planet. Both orders
  // must still be cleared, or they would stay active for good.
  offBoard = WorkOrder{12, 0, 0, 0, true, 900};
  WorkOrder& empty = t.state->OrdersOf(Side::Player)[8];
  empty = WorkOrder{12, 0, 0, 0, true, 8};
  // Two orders complete against a count of 1, so the count must stop at 0 rather than wrap below
  // it.
  t.state->ProductionCount[0] = 1;  // a file can disagree with its orders
  CompleteProduction(t.game);
  EXPECT_FALSE(offBoard.Active || empty.Active);
  EXPECT_EQ(t.state->Planets[8].Ships, 0);
  EXPECT_EQ(t.state->ProductionCount[0], 0);
  EXPECT_EQ(t.state->ReportCount, 0);
  // The board is copied even though no planet was redrawn.
  EXPECT_THAT(t.board.calls, ElementsAre("CopyBoard"));
}

}  // namespace
}  // namespace quorvane
