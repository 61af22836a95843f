#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvane {

// Owner codes as stored in Planet::Owner. A cell without a planet also holds 0.
enum class Side : std::uint8_t {
  Player = 0,
  Independents = 1,
  Opponent1 = 2,
  Opponent2 = 3,
  Opponent3 = 4,
  Opponent4 = 5,
  Opponent5 = 6,
};

inline constexpr int kSideCount = 7;
inline constexpr int kOpponentCount = 5;
// The player and the five opponents move ships; the independents never do.
inline constexpr int kMovingSideCount = 6;

inline constexpr std::array<Side, kSideCount> kAllSides = {
    Side::Player,    Side::Independents, Side::Opponent1, Side::Opponent2,
    Side::Opponent3, Side::Opponent4,    Side::Opponent5};

// Tags of the save file's section keywords, by owner code.
inline constexpr std::array<std::string_view, kSideCount> kSideTags = {"PL", "NZ", "CA", "CB",
                                                                       "CC", "CD", "CE"};

constexpr int OwnerCode(Side side) {
  return static_cast<int>(side);
}

// The side an owner code names, or nothing for a code no side has (a file can hold any byte).
constexpr std::optional<Side> SideOfOwner(int owner) {
  if (owner < 0 || owner >= kSideCount) return std::nullopt;
  return static_cast<Side>(owner);
}

// Opponent number 1..5 as a side.
constexpr Side OpponentSide(int number) {
  return static_cast<Side>(number + 1);
}

// Index into the per-side fleet arrays and route plans: 0 the player, 1..5 the opponents.
// Must not be called for the independents.
constexpr int MovingSideIndex(Side side) {
  return side == Side::Player ? 0 : OwnerCode(side) - 1;
}

}  // namespace quorvane
