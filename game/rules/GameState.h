#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "BoardGeometry.h"
#include "GameEvents.h"
#include "GameHistory.h"
#include "Sides.h"
#include "ZeroedArray.h"

namespace quorvane {

// One record per cell, index 0..550; the fields keep the order and widths the save file uses.
struct Planet {
  std::string Name;
  bool Present = false;
  std::uint8_t Picture = 0;
  std::int16_t X = 0;
  std::int16_t Y = 0;
  std::uint8_t Development = 0;
  std::uint8_t Resources = 0;
  std::uint8_t Owner = 0;
  std::int16_t Ships = 0;
  bool Reserved = false;
  bool FleetMark = false;
  bool Producing = false;
};

// The most ships a garrison holds: every rule that adds ships to a planet caps it here, except the
// completion of the player's production.
inline constexpr int kMaxGarrison = 99;

// A production order, stored at the index of its planet's cell.
struct WorkOrder {
  std::uint8_t Amount = 0;
  std::int16_t X = 0;
  std::int16_t Y = 0;
  std::uint8_t TurnsLeft = 0;
  bool Active = false;
  std::int16_t Cell = 0;
};

using PathEntries = std::array<std::int16_t, kSlotCount>;

// A fleet under way on its L-shaped route: first along the source row, then along the target column.
// No member initialisers: the state keeps thousands of these in a block that starts zeroed, which
// needs a trivially constructible record. ShipMove{} is the empty fleet.
struct ShipMove {
  PathEntries PathX;
  PathEntries PathY;
  std::int16_t StartX;
  std::int16_t StartY;
  std::int16_t EndX;
  std::int16_t EndY;
  std::int16_t StepX;
  std::int16_t StepY;
  std::int16_t LastX;
  std::int16_t LastY;
  std::int16_t Cell;
  std::uint8_t Turns;
  bool Active;
  std::uint8_t Ships;
  bool Routed;
  bool Moved;
  bool Arrived;
};

// Scratch record of a route being planned, one per side that moves ships.
struct RoutePlan {
  std::int16_t FromX = 0;
  std::int16_t FromY = 0;
  std::int16_t ToX = 0;
  std::int16_t ToY = 0;
  PathEntries PlanX{};
  PathEntries PlanY{};
  bool PlanReady = false;
  std::uint8_t PlanTurns = 0;
  std::int16_t PlanLastX = 0;
  std::int16_t PlanLastY = 0;
  std::int16_t PlanStepX = 0;
  std::int16_t PlanStepY = 0;
  bool Animating = false;
  std::int16_t DirX = 0;
  std::int16_t DirY = 0;
  std::uint8_t ShipsToSend = 0;
};

enum class EventKind : std::uint8_t { None = 0, ShipsBuilt = 1, BattleLost = 2, BattleWon = 3 };

// What happened on a cell this turn; the board shows it as an icon until the next turn starts.
struct EventMark {
  bool Used = false;
  std::int16_t Cell = 0;
  std::uint8_t Kind = 0;
};

inline constexpr int kReportLines = 100;
inline constexpr int kMaxReportCount = 99;

template <typename T>
using PerSlot = std::array<T, kSlotCount>;

// The whole mutable state of one game. It is large, so it lives on the heap: hold it through
// std::make_unique. The fleet paths (several megabytes) have a block of their own that stays
// untouched until fleets are used.
struct GameState {
  PerSlot<Planet> Planets;
  std::array<PerSlot<WorkOrder>, kSideCount> WorkOrders;
  ZeroedArray<PerSlot<ShipMove>, kMovingSideCount> ShipMoves;
  std::array<RoutePlan, kMovingSideCount> RoutePlans;

  // Settings.
  std::uint8_t ActiveSides = 0;
  std::uint8_t Difficulty = 0;
  std::int16_t PlanetCount = 0;
  std::array<std::uint8_t, kSideCount> StartShips{};

  // Counters.
  std::int32_t TurnNumber = 0;
  std::array<std::uint8_t, kSideCount> ProductionCount{};
  std::array<std::uint8_t, kOpponentCount> FleetCount{};
  // Fleets the computer sent for the player when it plays the player's side; not saved.
  std::uint8_t PlayerFleetCount = 0;
  std::array<std::int16_t, kMovingSideCount> ShipsInFlight{};

  // Turn report.
  std::array<TurnReport, kReportLines> Reports;
  std::uint8_t ReportCount = 0;

  PerSlot<EventMark> EventMarks;

  bool LoadedGame = false;
  bool GameStarted = false;
  // Set by the end-of-game check.
  GameResult Result = GameResult::None;
  std::uint8_t MoveTime = 0;

  // The statistics of every turn so far; kept beside the save, not in it.
  GameHistory History;

  PerSlot<WorkOrder>& OrdersOf(Side side) { return WorkOrders[OwnerCode(side)]; }
  const PerSlot<WorkOrder>& OrdersOf(Side side) const { return WorkOrders[OwnerCode(side)]; }
  PerSlot<ShipMove>& FleetsOf(Side side) { return ShipMoves[MovingSideIndex(side)]; }
  const PerSlot<ShipMove>& FleetsOf(Side side) const { return ShipMoves[MovingSideIndex(side)]; }
  RoutePlan& PlanOf(Side side) { return RoutePlans[MovingSideIndex(side)]; }
  // The fleet counter of the player or an opponent; must not be called for the independents.
  std::uint8_t& FleetCountOf(Side side) {
    return side == Side::Player ? PlayerFleetCount : FleetCount[OwnerCode(side) - OwnerCode(Side::Opponent1)];
  }

  // Number of opponents in play, whatever a file stored in ActiveSides.
  int OpponentsInPlay() const;
  // The difficulty the formulas use: they divide by it, and a file can hold any byte.
  int DifficultyLevel() const;
  // The planet count the rules use: a board holds at most 550 planets, whatever a file stored.
  int PlanetsSetting() const;
  bool InPlay(Side side) const;

  bool GameOver() const { return Result != GameResult::None; }

  // Appends a line to the turn report; once 99 lines are filled further lines are dropped.
  void AddReport(const TurnReport& report);
};

// Whether the cell is a board cell holding a planet. Record 0 is no cell: a planet a file puts
// there takes part in nothing, though it is kept and saved as read.
bool HasPlanet(const GameState& state, int cell);
// Whether the cell is a board cell holding a planet of the player.
bool IsPlayersPlanet(const GameState& state, int cell);

}  // namespace quorvane
