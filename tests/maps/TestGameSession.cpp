// The game session as the map window sees it: a game on silent views. Only what the map window
// uses is defined; the game window's library provides the real session.
#include "TestGameSession.h"

#include "rules/RandomSource.h"
#include "rules/SilentViews.h"

namespace quorvane {

struct GameSession::Parts {
  Parts(ProgramFolders programFolders, ControlRegistry& controls, std::uint64_t seed)
      : folders(std::move(programFolders)), registry(controls), random(seed) {}

  ProgramFolders folders;
  ControlRegistry& registry;
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  SilentBoard board;
  SilentView view;
  SeededRandom random;
  Game game{*state, board, view, random};
};

GameSession::GameSession(ProgramFolders folders, ControlRegistry& registry, SettingsStore&,
                         std::uint64_t seed)
    : parts_(std::make_unique<Parts>(std::move(folders), registry, seed)) {}

GameSession::~GameSession() = default;

const ProgramFolders& GameSession::Folders() const {
  return parts_->folders;
}
ControlRegistry& GameSession::Registry() {
  return parts_->registry;
}
GameState& GameSession::State() {
  return *parts_->state;
}
Game& GameSession::Rules() {
  return parts_->game;
}
bool GameSession::Busy() const {
  return testing::SessionBusy();
}
void GameSession::ShowGameWindow() {
  testing::SessionEvents().push_back("ShowGameWindow");
}

}  // namespace quorvane
