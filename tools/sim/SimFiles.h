#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "rules/GameState.h"

namespace quorvane::sim {

// The save functions take a folder and a name inside it.
struct FileParts {
  QString folder;
  QString name;
};
FileParts SplitPath(const std::string& path);

// Refuses a saved game the game would not load, by the game's own check: missing, unreadable, or
// holding no whole game. Throws BadArguments ("cannot read ...").
void CheckSavedGame(const std::string& path);

// The game as the map window would start it from a map package (".qvm", read through the game's
// package code), or as the main menu would load a saved game (any other file), with random numbers
// from `seed`. A file the game would refuse throws BadArguments with the map window's refusal or
// "cannot read".
std::unique_ptr<GameState> LoadGame(const std::string& path, std::uint64_t seed);

}  // namespace quorvane::sim
