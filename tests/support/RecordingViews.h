#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/Game.h"

namespace quorvane::testing {

// Board and window views that record each call as a line such as "DrawOwnerOverlay 2 17".
class RecordingBoard final : public BoardView {
 public:
  std::vector<std::string> calls;

  void BindBoardPictures() override { calls.push_back("BindBoardPictures"); }
  void ClearBoards() override { calls.push_back("ClearBoards"); }
  void DrawPlanetSprite(int cell) override { Record("DrawPlanetSprite", cell); }
  void DrawOwnerOverlay(Side side, int cell) override { Record("DrawOwnerOverlay", OwnerCode(side), cell); }
  void RedrawPlanet(Side side, int cell) override { Record("RedrawPlanet", OwnerCode(side), cell); }
  void RedrawPlanetKeepingEvent(Side side, int cell) override {
    Record("RedrawPlanetKeepingEvent", OwnerCode(side), cell);
  }
  void DrawEventIcon(int cell) override { Record("DrawEventIcon", cell); }
  void DrawPlayerPlanet(int cell, bool withOverlay) override {
    Record("DrawPlayerPlanet", cell, withOverlay ? 1 : 0);
  }
  void DrawFleetIcon(int cell) override { Record("DrawFleetIcon", cell); }
  void DrawRouteMark(int cell, int frame) override { Record("DrawRouteMark", cell, frame); }
  void EraseCell(int cell) override { Record("EraseCell", cell); }
  void DrawAllPlanets() override { calls.push_back("DrawAllPlanets"); }
  void CopyBoard() override { calls.push_back("CopyBoard"); }

 private:
  template <typename... Args>
  void Record(const char* name, Args... args) {
    std::string line = name;
    ((line += ' ' + std::to_string(args)), ...);
    calls.push_back(std::move(line));
  }
};

class RecordingView final : public GameView {
 public:
  std::vector<std::string> calls;
  int processedEvents = 0;

  void ShowProgress(ProgressKind kind) override {
    calls.push_back("ShowProgress " + std::to_string(static_cast<int>(kind)));
  }
  void CloseProgress() override { calls.push_back("CloseProgress"); }
  void ProcessEvents() override { ++processedEvents; }
  void ClearSelection() override { calls.push_back("ClearSelection"); }
  void PrepareWindow() override { calls.push_back("PrepareWindow"); }
  void ShowTurnNumber(std::int32_t turn) override {
    calls.push_back("ShowTurnNumber " + std::to_string(turn));
  }
  void BeginTurn() override { calls.push_back("BeginTurn"); }
  void ShowStatus(std::string_view text) override { calls.push_back("ShowStatus " + std::string(text)); }
  void ClosingPause() override { calls.push_back("ClosingPause"); }
  void EndTurn(bool gameOver) override { calls.push_back(gameOver ? "EndTurn over" : "EndTurn"); }
  void ShowBattlePanel(BattlePanelKind kind, bool playerWon, std::string_view planetName, int captured,
                       int losses) override {
    calls.push_back("ShowBattlePanel " + std::to_string(static_cast<int>(kind)) +
                    (playerWon ? " won " : " lost ") + std::string(planetName) + " " +
                    std::to_string(captured) + " " + std::to_string(losses));
  }
};

// A game on recording views with the random source a test chooses.
struct TestGame {
  explicit TestGame(std::unique_ptr<RandomSource> source = std::make_unique<SeededRandom>(1))
      : random(std::move(source)) {}
  explicit TestGame(std::vector<double> draws)
      : TestGame(std::make_unique<ScriptedRandom>(std::move(draws))) {}

  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  RecordingBoard board;
  RecordingView view;
  std::unique_ptr<RandomSource> random;
  Game game{*state, board, view, *random};
};

}  // namespace quorvane::testing
