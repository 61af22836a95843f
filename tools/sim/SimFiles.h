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

// The game as the map window would start it from a map package (".qvm", read through the game's
// package code), or as the main menu would load a saved game (any other file). Loading steps the
// player's fleets once, with random numbers from `seed`. A file that cannot be read throws
// BadArguments with the package's refusal or "cannot read".
std::unique_ptr<GameState> LoadGame(const std::string& path, std::uint64_t seed);

}  // namespace quorvane::sim
