/*
 * Keeps one game's objects together for the program's run and hands out references to them.
 * Everything lives in Parts; the window is built from the other members on the first call of
 * Window, which Rules and ShowGameWindow go through.
 */
#include "GameSession.h"

#include "board/BoardPainter.h"
#include "frmStars.h"
#include "rules/RandomSource.h"
#include "ui/PictureRatio.h"

namespace quorvane {

// The order of the members matters. The painter's initializer reads folders and state, so both are
// declared before it, and the window comes after the state, random source and painter it is made
// from, so it is destroyed before them.
struct GameSession::Parts {
  Parts(ProgramFolders programFolders, ControlRegistry& controls, SettingsStore& stored, std::uint64_t seed)
      : folders(std::move(programFolders)),
        registry(controls),
        preferences(stored),
        random(seed),
        painter(*state, BoardPictures::Load(folders.shipped, ScreenPictureRatio())) {}

  ProgramFolders folders;
  ControlRegistry& registry;
  SettingsStore& preferences;
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  SeededRandom random;
  BoardPainter painter;
  std::unique_ptr<frmStars> window;
  std::function<void()> onExit;
  std::function<void(QWidget*)> onHelp;
};

GameSession::GameSession(ProgramFolders folders, ControlRegistry& registry, SettingsStore& preferences,
                         std::uint64_t seed)
    : parts_(std::make_unique<Parts>(std::move(folders), registry, preferences, seed)) {}

GameSession::~GameSession() = default;

const ProgramFolders& GameSession::Folders() const {
  return parts_->folders;
}

ControlRegistry& GameSession::Registry() {
  return parts_->registry;
}

SettingsStore& GameSession::Preferences() {
  return parts_->preferences;
}

GameState& GameSession::State() {
  return *parts_->state;
}

Game& GameSession::Rules() {
  return Window().Rules();
}

frmStars& GameSession::Window() {
  Parts& p = *parts_;
  if (!p.window) {
    p.window =
        std::make_unique<frmStars>(*p.state, p.painter, p.random, p.registry, p.preferences, p.folders);
    // Handlers set before the window existed were kept in Parts and reach it here; later ones are
    // passed on by the setters.
    p.window->SetOnExit(p.onExit);
    p.window->SetOnHelp(p.onHelp);
  }
  return *p.window;
}

void GameSession::ShowGameWindow() {
  Window().ShowWindow();
}

bool GameSession::Busy() const {
  // Asks without creating the window: with none yet, the session is not busy.
  return parts_->window && parts_->window->Busy();
}

void GameSession::SetOnExit(std::function<void()> onExit) {
  parts_->onExit = std::move(onExit);
  if (parts_->window) parts_->window->SetOnExit(parts_->onExit);
}

void GameSession::SetOnHelp(std::function<void(QWidget* owner)> onHelp) {
  parts_->onHelp = std::move(onHelp);
  if (parts_->window) parts_->window->SetOnHelp(parts_->onHelp);
}

}  // namespace quorvane
