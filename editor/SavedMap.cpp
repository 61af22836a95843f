/*
 * Keeps a copy of the saved parts of a map and compares the current map with it.
 */
#include "SavedMap.h"

#include <algorithm>
#include <tuple>

namespace quorvane::editor {

namespace {

// The fields of a planet the map file holds (its corner comes from the board).
auto SavedFields(const Planet& p) {
  // Ties references, not copies: the result is valid only while the planet lives.
  return std::tie(p.Name, p.Present, p.Picture, p.Development, p.Resources, p.Owner, p.Ships);
}

std::vector<int> StartShipsOf(const GameState& map) {
  return {std::begin(map.StartShips), std::end(map.StartShips)};
}

}  // namespace

void SavedMap::Keep(const GameState& map) {
  planets_.assign(std::begin(map.Planets), std::end(map.Planets));
  difficulty_ = map.Difficulty;
  startShips_ = StartShipsOf(map);
}

// Before the first Keep no planets are held, so the lengths differ and the map counts as changed.
bool SavedMap::ChangedIn(const GameState& map) const {
  if (map.Difficulty != difficulty_ || StartShipsOf(map) != startShips_) return true;
  return !std::equal(
      planets_.begin(), planets_.end(), std::begin(map.Planets), std::end(map.Planets),
      [](const Planet& kept, const Planet& now) { return SavedFields(kept) == SavedFields(now); });
}

}  // namespace quorvane::editor
