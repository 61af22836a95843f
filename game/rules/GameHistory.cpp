/*
 * Keeps one entry of planet and force counts per turn and ties the record to its game by a hash.
 * Start opens a record, Record appends an entry or replaces the last one, and Continue prepends an
 * earlier record whose hash matches. Start and a successful Continue raise the generation; Record
 * does not, as it touches only the end.
 */
#include "GameHistory.h"

#include <algorithm>
#include <string_view>

#include "Statistics.h"

namespace quorvane {

namespace {

// 64-bit FNV-1a: small, stable across builds and platforms, good enough to tell games apart.
class Fnv1a {
 public:
  void Add(std::string_view bytes) {
    for (char byte : bytes) {
      hash_ ^= static_cast<unsigned char>(byte);
      hash_ *= 1099511628211ULL;
    }
  }
  // Feeds eight bytes, lowest first, whatever the type of the field, so the hash depends on
  // neither byte order nor field width.
  void Add(long long value) {
    for (int shift = 0; shift < 64; shift += 8) {
      const char byte = static_cast<char>((static_cast<unsigned long long>(value) >> shift) & 0xFF);
      Add(std::string_view(&byte, 1));
    }
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ULL;
};

HistoryTurn FiguresOf(const GameState& state) {
  const SideCounts counts = CountSides(state);
  return {state.TurnNumber, counts.planets, counts.forces};
}

}  // namespace

void GameHistory::Start(const GameState& state) {
  game_ = GameIdentity(state);
  turns_.clear();
  turns_.reserve(512);
  turns_.push_back(FiguresOf(state));
  ++generation_;
}

void GameHistory::Record(const GameState& state) {
  if (!turns_.empty() && turns_.back().turn >= state.TurnNumber) {
    // The turn counter stands still at its limit.
    turns_.back() = FiguresOf(state);
  } else if (turns_.size() < kMostTurns) {
    turns_.push_back(FiguresOf(state));
  }
}

bool GameHistory::Continue(const GameHistory& earlier) {
  if (earlier.game_ != game_ || earlier.turns_.empty() || turns_.empty()) return false;
  const std::int32_t start = turns_.front().turn;
  // Meeting on one turn is allowed: an earlier record of turns 1..8 and this one from 8 join, and
  // the earlier turn 8 gives way.
  if (earlier.turns_.back().turn > start) return false;
  std::vector<HistoryTurn> joined;
  joined.reserve(std::max<std::size_t>(512, earlier.turns_.size() + turns_.size()));
  for (const HistoryTurn& turn : earlier.turns_) {
    // The present figures of the first turn stand for it: they are what the statistics show now.
    if (turn.turn < start && joined.size() + turns_.size() < kMostTurns) joined.push_back(turn);
  }
  joined.insert(joined.end(), turns_.begin(), turns_.end());
  turns_ = std::move(joined);
  ++generation_;
  return true;
}

// Takes the turns as given; their increasing order is the caller's duty, since Record and Continue
// take the last entry as the latest.
GameHistory GameHistory::Read(std::uint64_t game, std::vector<HistoryTurn> turns) {
  GameHistory history;
  history.game_ = game;
  history.turns_ = std::move(turns);
  return history;
}

std::uint64_t GameIdentity(const GameState& state) {
  Fnv1a hash;
  hash.Add(state.ActiveSides);
  hash.Add(state.Difficulty);
  hash.Add(state.PlanetCount);
  for (std::uint8_t ships : state.StartShips) hash.Add(ships);
  for (const Planet& planet : state.Planets) {
    hash.Add(planet.Present);
    // The length goes in first, so the bytes of a name cannot run into those of the fields after
    // it.
    hash.Add(static_cast<long long>(planet.Name.size()));
    hash.Add(planet.Name);
    hash.Add(planet.Picture);
    hash.Add(planet.X);
    hash.Add(planet.Y);
    hash.Add(planet.Development);
    hash.Add(planet.Resources);
  }
  return hash.Value();
}

}  // namespace quorvane
