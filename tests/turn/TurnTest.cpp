#include "turn/Turn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/NewGame.h"
#include "rules/Routes.h"
#include "rules/Statistics.h"
#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using testing::PutPlanet;
using testing::RecordingView;
using testing::TestGame;

// A small game: the player, one independent planet and the given number of opponents, each on a
// planet of its own, far apart; difficulty 1 and few planets so the computer sides do little.
void SetUpSides(GameState& s, int opponents) {
  s.ActiveSides = static_cast<std::uint8_t>(opponents + 1);
  s.Difficulty = 1;
  s.PlanetCount = 10;
  PutPlanet(s, 0, 0, Side::Player, 20);
  PutPlanet(s, 24, 21, Side::Independents, 99);
  for (int k = 1; k <= opponents; ++k) PutPlanet(s, 4 * k, 10, OpponentSide(k), 99);
}

// Sends a fleet of the side from one cell to its neighbour, to arrive at its next step.
void SendNextDoor(GameState& s, Side side, int slot, int fromCell, int toCell, int ships) {
  ShipMove& fleet = s.FleetsOf(side)[slot];
  fleet.Active = true;
  fleet.Moved = true;  // it stepped when it was sent, in the turn before
  fleet.Ships = static_cast<std::uint8_t>(ships);
  SetFleetRoute(fleet, s.Planets[fromCell].X, s.Planets[fromCell].Y, s.Planets[toCell].X,
                s.Planets[toCell].Y);
  fleet.StepX = static_cast<std::int16_t>(fleet.LastX + 1);  // the first leg is behind it
  s.ShipsInFlight[MovingSideIndex(side)] = static_cast<std::int16_t>(ships);
  if (side != Side::Player) s.FleetCount[OwnerCode(side) - 2] = 1;
}

TEST(RunTurn, StatusFollowsTheSidesInPlayInOrder) {
  TestGame t({0.99});
  SetUpSides(*t.state, 3);
  RunTurn(t.game);
  EXPECT_THAT(t.view.CallsOf("Phase"),
              ElementsAre("Phase Player", "Phase Independents", "Phase Opponent 1", "Phase Opponent 2",
                          "Phase Opponent 3", "Phase Statistics"));
  EXPECT_EQ(t.view.calls.front(), "BeginTurn");
  EXPECT_THAT(t.view.calls, Contains("ClosingPause"));
  EXPECT_EQ(t.view.calls.back(), "EndTurn");
  EXPECT_EQ(t.state->TurnNumber, 1);
  EXPECT_FALSE(t.state->GameOver());
}

TEST(RunTurn, WithoutOpponentsOnlyTheIndependentsAct) {
  TestGame t({0.99});
  SetUpSides(*t.state, 0);
  RunTurn(t.game);
  EXPECT_THAT(t.view.CallsOf("Phase"), ElementsAre("Phase Player", "Phase Independents", "Phase Statistics"));
}

TEST(RunTurn, ThePlayerWinsWhenTheLastPlanetFalls) {
  // 60 against 5 is row 3: u = 1 wins, L = C = 0.
  TestGame t({0.0});
  GameState& s = *t.state;
  SetUpSides(s, 0);
  const int target = PutPlanet(s, 1, 0, Side::Independents, 5);
  s.Planets[CellAt(24, 21)].Present = false;  // the only other independent planet is gone
  SendNextDoor(s, Side::Player, 0, CellAt(0, 0), target, 60);
  RunTurn(t.game);
  EXPECT_EQ(s.Planets[target].Owner, OwnerCode(Side::Player));
  EXPECT_TRUE(s.GameOver());
  EXPECT_EQ(s.Result, GameResult::Won);
  EXPECT_THAT(t.view.CallsOf("Result"), ElementsAre("Result Won"));
  EXPECT_EQ(t.view.calls.back(), "EndTurn over");
  EXPECT_EQ(s.Reports[0], (TurnReport{ReportKind::BattleWon, static_cast<std::int16_t>(target), 0, 0}));
}

TEST(RunTurn, TheGameIsLostWithTheLastPlanetAndStaysLost) {
  // Opponent 1's 99 ships against the player's 20: row 3, u = 1 wins.
  TestGame t({0.0});
  GameState& s = *t.state;
  SetUpSides(s, 1);
  const int home = CellAt(0, 0);
  const int attacker = PutPlanet(s, 0, 1, Side::Opponent1, 50);
  SendNextDoor(s, Side::Opponent1, attacker, attacker, home, 99);
  RunTurn(t.game);
  EXPECT_EQ(s.Planets[home].Owner, OwnerCode(Side::Opponent1));
  EXPECT_TRUE(s.GameOver());
  EXPECT_EQ(s.Result, GameResult::Lost);
  EXPECT_THAT(t.view.CallsOf("Result"), ElementsAre("Result Lost"));
  EXPECT_EQ(t.view.calls.back(), "EndTurn over");

  t.view.calls.clear();
  RunTurn(t.game);  // Enter still runs turns after the end
  EXPECT_EQ(s.TurnNumber, 2);
  EXPECT_TRUE(s.GameOver());
  EXPECT_EQ(t.view.calls.back(), "EndTurn over");
}

TEST(RunTurn, LastTurnsMarksAndReportsAreClearedFirst) {
  TestGame t({0.99});
  GameState& s = *t.state;
  SetUpSides(s, 1);
  const int home = CellAt(0, 0);
  s.EventMarks[home] = EventMark{true, static_cast<std::int16_t>(home), 3};
  const int lost = CellAt(4, 10);  // taken by opponent 1 last turn
  s.EventMarks[lost] = EventMark{true, static_cast<std::int16_t>(lost), 2};
  s.AddReport(testing::kFillerReport);
  RunTurn(t.game);
  EXPECT_THAT(t.board.calls, ::testing::IsSupersetOf({"RedrawPlanet 0 " + std::to_string(home),
                                                      "RedrawPlanet 2 " + std::to_string(lost)}));
  EXPECT_EQ(t.board.calls.front(), "RedrawPlanet 0 " + std::to_string(home));
  EXPECT_FALSE(s.EventMarks[home].Used);
  EXPECT_EQ(s.EventMarks[home].Cell, -1);
  EXPECT_EQ(s.EventMarks[home].Kind, 0);
  EXPECT_THAT(std::vector(s.Reports.begin(), s.Reports.end()), Not(Contains(testing::kFillerReport)));
}

TEST(RunTurn, AMarkOnACellWithoutPlanetIsClearedWithoutDrawing) {
  TestGame t({0.99});
  GameState& s = *t.state;
  SetUpSides(s, 1);
  const int empty = CellAt(9, 9);
  ASSERT_FALSE(s.Planets[empty].Present);
  s.EventMarks[empty] = EventMark{true, static_cast<std::int16_t>(empty), 3};
  RunTurn(t.game);
  EXPECT_FALSE(s.EventMarks[empty].Used);
  EXPECT_THAT(t.board.calls, Not(Contains(::testing::EndsWith(" " + std::to_string(empty)))));
}

TEST(RunTurn, FleetsThatSteppedLastTurnStepAgain) {
  TestGame t({0.99});
  GameState& s = *t.state;
  SetUpSides(s, 1);
  ShipMove& mine = s.FleetsOf(Side::Player)[3];
  mine.Active = true;
  mine.Moved = true;
  mine.Ships = 5;
  SetFleetRoute(mine, CornerX(0), CornerY(0), CornerX(6), CornerY(0));
  TakeFleetStep(mine);
  ShipMove& theirs = s.FleetsOf(Side::Opponent1)[CellAt(4, 10)];
  theirs.Active = true;
  theirs.Moved = true;
  theirs.Ships = 5;
  SetFleetRoute(theirs, CornerX(4), CornerY(10), CornerX(4), CornerY(0));
  TakeFleetStep(theirs);
  s.FleetCount[0] = 1;
  s.ShipsInFlight = {5, 5, 0, 0, 0, 0};
  RunTurn(t.game);
  EXPECT_EQ(mine.Cell, CellAt(2, 0));
  EXPECT_EQ(theirs.Cell, CellAt(4, 8));
}

// A window whose event loop delivers another next-turn command in the middle of the turn.
class ImpatientView final : public RecordingView {
 public:
  Game* game = nullptr;
  bool* running = nullptr;
  int refused = 0;
  void ProcessEvents() override {
    RecordingView::ProcessEvents();
    if (!RunTurnGuarded(*game, *running)) ++refused;
  }
};

TEST(RunTurnGuarded, ASecondTurnNeverStartsInsideARunningOne) {
  auto state = std::make_unique<GameState>();
  SetUpSides(*state, 2);
  testing::RecordingBoard board;
  ImpatientView view;
  ScriptedRandom random({0.99});
  Game game{*state, board, view, random};
  bool running = false;
  view.game = &game;
  view.running = &running;

  EXPECT_TRUE(RunTurnGuarded(game, running));
  EXPECT_EQ(state->TurnNumber, 1);
  EXPECT_GT(view.refused, 0);
  EXPECT_FALSE(running);
}

// The side on cell (0, 0) with 60 ships next to an independent planet of 5; every draw is the same
// number, which names that neighbour's cell, so the order of the sides' draws does not matter.
struct NextDoorAttack {
  explicit NextDoorAttack(Side side) : t({0.041}) {
    GameState& s = *t.state;
    s.ActiveSides = side == Side::Player ? 1 : 2;
    s.Difficulty = 1;
    s.PlanetCount = 10;
    source = PutPlanet(s, 0, 0, side, 60);
    target = PutPlanet(s, 1, 0, Side::Independents, 5);
    if (side != Side::Player) PutPlanet(s, 24, 0, Side::Player, 0);
  }
  TestGame t;
  int source = 0;
  int target = 0;
};

TEST(RunTurn, TheComputerPlaysThePlayersSideAsOpponentOneWouldInItsPlace) {
  NextDoorAttack player(Side::Player);
  RunTurn(player.t.game, PlayerTurn::Computer);
  NextDoorAttack opponent(Side::Opponent1);
  RunTurn(opponent.t.game);

  const GameState& p = *player.t.state;
  const GameState& o = *opponent.t.state;
  // Opponent 1's rules send 6 of 60 ships at the neighbour; they arrive and fight at once.
  EXPECT_EQ(o.Planets[opponent.source].Ships, 54);
  EXPECT_EQ(p.Planets[player.source].Ships, 54);
  EXPECT_EQ(p.Planets[player.target].Owner == OwnerCode(Side::Player),
            o.Planets[opponent.target].Owner == OwnerCode(Side::Opponent1));
  EXPECT_EQ(p.Planets[player.target].Ships, o.Planets[opponent.target].Ships);
  EXPECT_EQ(p.PlayerFleetCount, 0);
  EXPECT_EQ(p.ShipsInFlight[MovingSideIndex(Side::Player)], 0);
}

TEST(RunTurn, ThePlayersOwnTurnSendsNothingWithoutOrders) {
  NextDoorAttack player(Side::Player);
  RunTurn(player.t.game);
  EXPECT_EQ(player.t.state->Planets[player.source].Ships, 60);
  EXPECT_EQ(player.t.state->Planets[player.target].Owner, OwnerCode(Side::Independents));
}

// Record 0 is no board cell: a planet a file put there, of any side, changes nothing in a game, and
// stays as it was read.
TEST(RunTurn, APlanetInRecordZeroPlaysAsIfTheRecordWereEmpty) {
  for (Side owner : {Side::Player, Side::Independents, Side::Opponent1}) {
    SCOPED_TRACE(OwnerCode(owner));
    TestGame generated;
    StartNewGame(generated.game, 2, 2, 40);
    TestGame plain(std::make_unique<SeededRandom>(7));
    TestGame muddy(std::make_unique<SeededRandom>(7));
    *plain.state = *generated.state;
    *muddy.state = *generated.state;
    const Planet mud{"Mud", true,  3,     0,    0, 10, 10, static_cast<std::uint8_t>(OwnerCode(owner)),
                     10,    false, false, false};
    muddy.state->Planets[0] = mud;
    for (int turn = 1; turn <= 150; ++turn) {
      RunTurn(plain.game, PlayerTurn::Computer);
      RunTurn(muddy.game, PlayerTurn::Computer);
      ASSERT_EQ(CountSides(*muddy.state).planets, CountSides(*plain.state).planets) << "turn " << turn;
    }
    for (int cell = 1; cell <= kCellCount; ++cell) {
      EXPECT_EQ(muddy.state->Planets[cell].Owner, plain.state->Planets[cell].Owner) << cell;
      EXPECT_EQ(muddy.state->Planets[cell].Ships, plain.state->Planets[cell].Ships) << cell;
    }
    EXPECT_EQ(muddy.state->Planets[0].Ships, mud.Ships);
    EXPECT_EQ(muddy.state->Planets[0].Owner, mud.Owner);
    EXPECT_EQ(muddy.state->Result, plain.state->Result);
    // Nothing was drawn on it.
    EXPECT_EQ(muddy.board.calls, plain.board.calls);
  }
}

}  // namespace
}  // namespace quorvane
