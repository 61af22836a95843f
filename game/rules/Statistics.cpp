#include "Statistics.h"

#include <string>

#include "EndOfGame.h"
#include "FieldBounds.h"

namespace quorvane {

namespace {

constexpr std::array<std::string_view, kSideCount> kSideNames = {
    "Ваши", "Независимые", "Оппонент 1", "Оппонент 2", "Оппонент 3", "Оппонент 4", "Оппонент 5"};

// One column of lines, a side a line, 12 pixels apart from `top`, for the sides in play.
void DrawSideLines(GameView& view, int top, int sidesShown,
                   const std::array<std::int16_t, kSideCount>& values) {
  for (int code = 0; code < sidesShown; ++code) {
    view.DrawPanelText(Panel::Statistics, 1, top + 12 * code, TextColour::Detail,
                       std::string(kSideNames[code]) + ": " + std::to_string(values[code]));
  }
}

}  // namespace

std::string_view SideName(Side side) {
  return kSideNames[OwnerCode(side)];
}

SideCounts CountSides(const GameState& state) {
  std::array<long long, kSideCount> planets{};
  std::array<long long, kSideCount> forces{};
  for (const Planet& planet : state.Planets) {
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

void ShowStatistics(Game& game) {
  GameView& view = game.view;
  view.ClearPanel(Panel::Statistics);
  const SideCounts counts = CountSides(game.state);
  view.DrawPanelText(Panel::Statistics, 25, 1, TextColour::Detail, "Статистика");
  view.DrawPanelText(Panel::Statistics, 32, 13, TextColour::Title, "Планеты:");
  view.DrawPanelText(Panel::Statistics, 35, 109, TextColour::Title, "Силы:");
  // The player, the independents and the opponents in play; none for a value a game cannot have.
  const int activeSides = game.state.ActiveSides;
  const int sidesShown = activeSides >= 1 && activeSides <= kSideCount - 1 ? activeSides + 1 : 0;
  DrawSideLines(view, 25, sidesShown, counts.planets);
  DrawSideLines(view, 121, sidesShown, counts.forces);
  CheckEndOfGame(game, counts.planets);
}

}  // namespace quorvane
