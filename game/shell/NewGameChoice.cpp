/*
 * Checks stored preferences for the settings window and turns the player's choice into stored
 * settings and game state, ready for the board to be built.
 */
#include "NewGameChoice.h"

#include <cmath>
#include <string>

#include "rules/NewGame.h"

namespace quorvane {

// The range is tested before rounding down: within 1..8, 3.7 gives 3, but 8.4 gives 1, not 8. NaN
// fails both comparisons and gives min too.
int PreferenceInRange(SettingsStore& store, std::string_view name, std::string_view fallback, int min,
                      int max) {
  const double value = ReadPreference(store, name, fallback);
  // The whole part, as the game window's new-game command reads the same text.
  return value >= min && value <= max ? static_cast<int>(std::floor(value)) : min;
}

void StartGameFromChoice(SettingsStore& store, GameState& state, const NewGameChoice& choice,
                         const std::function<void()>& resetGame) {
  store.WriteSetting("GameLev", std::to_string(choice.difficulty));
  store.WriteSetting("GameOpn", std::to_string(choice.opponents));
  store.WriteSetting("GamePlan", std::to_string(choice.planets));
  store.SaveSettings();
  state.Difficulty = static_cast<std::uint8_t>(choice.difficulty);
  state.PlanetCount = static_cast<std::int16_t>(choice.planets);
  ApplyStartTable(state, choice.difficulty, choice.opponents);
  state.TurnNumber = 0;
  // The reset comes last, when the state already holds the new difficulty, planet count and start
  // table.
  if (!state.GameStarted) {
    resetGame();
    state.GameStarted = true;
  }
}

}  // namespace quorvane
