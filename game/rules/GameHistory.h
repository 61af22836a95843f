#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Sides.h"

namespace quorvane {

struct GameState;

// The statistics' figures of every side, by owner code, at the end of one turn.
struct HistoryTurn {
  std::int32_t turn = 0;
  std::array<std::int16_t, kSideCount> planets{};
  std::array<std::int16_t, kSideCount> forces{};
};

// The figures of every turn of one game, counted as the statistics panel counts them. A new board
// starts the record at its turn; every turn then adds its figures.
class GameHistory {
 public:
  // A record that long covers far more turns than a game takes; later turns are not recorded, so
  // a game left running on the Enter key cannot grow it (or its file) without end.
  static constexpr std::size_t kMostTurns = 10000;

  // A record of the state's game holding only the state's present turn.
  void Start(const GameState& state);
  // Adds the state's figures at its turn; a turn recorded already takes the new figures.
  void Record(const GameState& state);
  // Puts the turns of an earlier record of the same game before this one's: true when `earlier` is
  // a record of this game that ends no later than this one starts; otherwise nothing changes.
  bool Continue(const GameHistory& earlier);

  // What the game is, from what no turn changes (see GameIdentity).
  std::uint64_t Game() const { return game_; }
  const std::vector<HistoryTurn>& Turns() const { return turns_; }
  // Changes whenever the record starts anew or takes earlier turns, so a viewer knows to rebuild.
  std::uint32_t Generation() const { return generation_; }

  // A record as a file held it: the game and its turns in increasing order.
  static GameHistory Read(std::uint64_t game, std::vector<HistoryTurn> turns);

 private:
  std::uint64_t game_ = 0;
  std::vector<HistoryTurn> turns_;
  std::uint32_t generation_ = 0;
};

// A hash of what stays the same through a whole game and through its save: the settings and every
// cell's planet (present, name, picture, place, development, resources). Owners and ships change
// every turn and take no part.
std::uint64_t GameIdentity(const GameState& state);

}  // namespace quorvane
