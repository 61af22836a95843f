#pragma once

#include <array>
#include <cstdint>

#include "Sides.h"

namespace quorvane {

// Why the player's production or move order is refused; the value is the message code.
enum class Refusal { TooManyOrders = 1, AlreadyProducing = 2, GarrisonFull = 3, SlotActive = 4 };

// What happened on a cell during a turn, as the battle and production panels and the turn report
// tell it.
enum class ReportKind : std::uint8_t {
  None,
  BattleWon,   // the player's fleet took the planet
  BattleLost,  // the player's fleet was beaten
  AttackHeld,  // a computer side attacked a planet of the player's and was beaten
  AttackLost,  // a computer side took a planet of the player's
  ShipsBuilt,  // a production order of the player's was completed
};

struct TurnReport {
  ReportKind kind = ReportKind::None;
  std::int16_t cell = 0;
  int losses = 0;    // the attacker's losses
  int captured = 0;  // the figure the report gives as captured
  int ships = 0;     // ships built

  bool operator==(const TurnReport&) const = default;
};

// Who is acting, for the status line.
enum class TurnPhase { Player, Independents, Opponent, Statistics };

// Per side, by owner code.
struct SideCounts {
  std::array<std::int16_t, kSideCount> planets{};  // cells with a planet the side owns
  std::array<std::int16_t, kSideCount> forces{};   // their garrisons plus the side's ships under way
};

enum class GameResult : std::uint8_t { None, Won, Lost };

// The open order panel: a production order on a planet of the player's or a move to a target.
enum class OrderKind { Production, Move };
struct OrderPanelContent {
  OrderKind kind = OrderKind::Production;
  int cell = 0;    // the producing planet or the move's target
  int amount = 0;  // ships
  int last = 0;    // the production term or the travel time

  bool operator==(const OrderPanelContent&) const = default;
};

}  // namespace quorvane
