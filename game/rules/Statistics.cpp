/*
 * Tallies planets and ships per side, adding ships in flight to those stationed on planets, and
 * gives the same counts to the view and to the caller.
 */
#include "Statistics.h"

#include "FieldBounds.h"

namespace quorvane {

SideCounts CountSides(const GameState& state) {
  std::array<long long, kSideCount> planets{};
  std::array<long long, kSideCount> forces{};
  for (int cell = 1; cell <= kCellCount; ++cell) {
    const Planet& planet = state.Planets[cell];
    // An owner code past the last side would index outside both arrays, so such a planet counts
    // for nobody.
    if (!planet.Present || planet.Owner >= kSideCount) continue;
    ++planets[planet.Owner];
    forces[planet.Owner] += planet.Ships;
  }
  for (Side side : kAllSides) {
    if (side != Side::Independents) forces[OwnerCode(side)] += state.ShipsInFlight[MovingSideIndex(side)];
  }
  SideCounts counts;
  for (int code = 0; code < kSideCount; ++code) {
    counts.planets[code] = ClampToInt16(planets[code]);
    counts.forces[code] = ClampToInt16(forces[code]);
  }
  return counts;
}

SideCounts ShowStatistics(Game& game) {
  const SideCounts counts = CountSides(game.state);
  game.view.ShowSideCounts(counts, game.state.ActiveSides);
  return counts;
}

}  // namespace quorvane
