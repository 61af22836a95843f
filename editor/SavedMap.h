#pragma once

#include <vector>

#include "rules/GameState.h"

namespace quorvane::editor {

// What a map save writes, as it stood when the map was last saved, loaded or cleared: the map has
// changes that would be lost exactly when it differs from it now.
class SavedMap {
 public:
  void Keep(const GameState& map);
  bool ChangedIn(const GameState& map) const;

 private:
  std::vector<Planet> planets_;
  int difficulty_ = 0;
  std::vector<int> startShips_;
};

}  // namespace quorvane::editor
