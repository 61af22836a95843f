#pragma once

#include <functional>
#include <string_view>

#include "rules/GameState.h"
#include "rules/SettingsStore.h"

namespace quorvane {

// What the settings window's three scroll bars hold when the player starts a game.
struct NewGameChoice {
  int difficulty = 1;
  int opponents = 0;
  int planets = 10;
};

// One stored preference as the settings window's bar takes it (ReadPreference): the whole part of the
// stored number when the number lies within min..max, and min when it does not. The caller saves
// the store once it has read all.
int PreferenceInRange(SettingsStore& store, std::string_view name, std::string_view fallback, int min,
                      int max);

// The start command once the settings window has closed: the choice is stored (one save of the
// store), becomes the game's settings and start table with turn 0, and a new board is built
// (resetGame) unless a game has started already.
void StartGameFromChoice(SettingsStore& store, GameState& state, const NewGameChoice& choice,
                         const std::function<void()>& resetGame);

}  // namespace quorvane
