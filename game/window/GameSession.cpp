#include "GameSession.h"

#include "board/BoardPainter.h"
#include "frmStars.h"
#include "rules/RandomSource.h"

namespace quorvane {

struct GameSession::Parts {
  Parts(QString programFolder, ControlRegistry& controls, SettingsStore& stored, std::uint64_t seed)
      : folder(std::move(programFolder)),
        registry(controls),
        preferences(stored),
        random(seed),
        painter(*state, BoardPictures::Load(folder)) {}

  QString folder;
  ControlRegistry& registry;
  SettingsStore& preferences;
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  SeededRandom random;
  BoardPainter painter;
  std::unique_ptr<frmStars> window;
  std::function<void()> onExit;
  std::function<void(QWidget*)> onHelp;
};

GameSession::GameSession(QString programFolder, ControlRegistry& registry, SettingsStore& preferences,
                         std::uint64_t seed)
    : parts_(std::make_unique<Parts>(std::move(programFolder), registry, preferences, seed)) {}

GameSession::~GameSession() = default;

const QString& GameSession::Folder() const {
  return parts_->folder;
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
    p.window = std::make_unique<frmStars>(*p.state, p.painter, p.random, p.registry, p.preferences, p.folder);
    p.window->SetOnExit(p.onExit);
    p.window->SetOnHelp(p.onHelp);
  }
  return *p.window;
}

void GameSession::ShowGameWindow() {
  Window().ShowWindow();
}

bool GameSession::Busy() const {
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
