/*
 * Checks that a GameState starts with empty fleets however it is made, and that copies and moves
 * treat the fleet table properly. SendFleets writes a pattern into a state, and AllFleetsEmpty
 * compares fleets byte by byte with a fresh ShipMove. The copy tests then change one state and
 * read the other.
 */
#include "rules/GameState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <utility>

namespace quorvane {
namespace {

// ShipMove has no padding, so equal bytes are equal fleets.
bool SameFleet(const ShipMove& a, const ShipMove& b) {
  return std::memcmp(&a, &b, sizeof(ShipMove)) == 0;
}

bool AllFleetsEmpty(const GameState& s) {
  for (const auto& fleets : s.ShipMoves)
    for (const ShipMove& fleet : fleets)
      if (!SameFleet(fleet, ShipMove{})) return false;
  return true;
}

void SendFleets(GameState& s) {
  for (auto& fleets : s.ShipMoves) {
    // Slots 0, 50, 100 and so on are filled; the slots read by the later tests (0, 100, 150 and
    // 550) are multiples of 50.
    for (int i = 0; i < kSlotCount; i += 50) {
      ShipMove& m = fleets[i];
      m.PathX.fill(7);
      // The slot number doubles as the path index, so filled fleets in one row differ from each
      // other.
      m.PathY[i] = 9;
      m.Active = m.Arrived = true;
      m.Ships = 40;
      m.Cell = static_cast<std::int16_t>(i);
    }
  }
}

TEST(GameState, EveryWayOfMakingOneGivesEmptyFleets) {
  // Memory that held something else, as a reused heap block would.
  alignas(GameState) static unsigned char dirty[sizeof(GameState)];
  struct Case {
    const char* how;
    std::function<bool()> empty;
  } cases[] = {
      {"make_unique", [] { return AllFleetsEmpty(*std::make_unique<GameState>()); }},
      {"default-initialised over old bytes",
       [] {
         // Plain new without parentheses would leave an uninitialised member holding 0xAB bytes,
         // which the check would then see.
         std::memset(dirty, 0xAB, sizeof dirty);
         auto* s = new (dirty) GameState;
         const bool empty = AllFleetsEmpty(*s) && !s->Planets[300].Present && s->TurnNumber == 0;
         // The static buffer owns the memory, so the destructor is called by hand and nothing is
         // deleted.
         s->~GameState();
         return empty;
       }},
      {"assigned a new state after a game",
       [] {
         auto s = std::make_unique<GameState>();
         SendFleets(*s);
         *s = GameState{};
         return AllFleetsEmpty(*s);
       }},
      {"copied from a new state",
       [] {
         const auto fresh = std::make_unique<GameState>();
         const auto copy = std::make_unique<GameState>(*fresh);
         return AllFleetsEmpty(*copy);
       }},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.empty()) << c.how;
}

TEST(GameState, CopiesHoldTheirOwnFleets) {
  auto played = std::make_unique<GameState>();
  SendFleets(*played);

  auto copy = std::make_unique<GameState>(*played);
  EXPECT_TRUE(SameFleet(copy->ShipMoves[2][100], played->ShipMoves[2][100]));
  EXPECT_EQ(copy->ShipMoves[5][550].Ships, 40);
  copy->ShipMoves[2][100].Ships = 1;
  EXPECT_EQ(played->ShipMoves[2][100].Ships, 40);

  auto assigned = std::make_unique<GameState>();
  *assigned = *played;
  // Changing the source after the assignment shows that the two states share no fleet storage.
  played->ShipMoves[0][0].Active = false;
  EXPECT_TRUE(assigned->ShipMoves[0][0].Active);
  EXPECT_EQ(assigned->ShipMoves[0][0].PathX[300], 7);
}

TEST(GameState, AMovedFromStateHasEmptyFleets) {
  auto played = std::make_unique<GameState>();
  SendFleets(*played);

  const auto moved = std::make_unique<GameState>(std::move(*played));
  EXPECT_EQ(moved->ShipMoves[1][150].Ships, 40);
  // Reading the source after the move is deliberate: it must be empty, not merely valid.
  EXPECT_TRUE(AllFleetsEmpty(*played));
}

}  // namespace
}  // namespace quorvane
