#pragma once

#include <memory>
#include <string>
#include <string_view>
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

class RecordingView : public GameView {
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
  void ClearPanel(Panel panel) override { calls.push_back(std::string("ClearPanel ") + PanelName(panel)); }
  // Recorded as "Text Battle 1 13 Detail Бой выигран".
  void DrawPanelText(Panel panel, int x, int y, TextColour colour, std::string_view text) override {
    calls.push_back(std::string("Text ") + PanelName(panel) + ' ' + std::to_string(x) + ' ' +
                    std::to_string(y) + ' ' + ColourName(colour) + ' ' + std::string(text));
  }
  void HideTurnControls() override { calls.push_back("HideTurnControls"); }
  void BeginTurn() override { calls.push_back("BeginTurn"); }
  void ClosingPause() override { calls.push_back("ClosingPause"); }
  void EndTurn(bool gameOver) override { calls.push_back(gameOver ? "EndTurn over" : "EndTurn"); }

  // The texts drawn into one panel, in order.
  std::vector<std::string> TextsOf(Panel panel) const {
    const std::string prefix = std::string("Text ") + PanelName(panel) + ' ';
    std::vector<std::string> texts;
    for (const auto& call : calls) {
      if (call.rfind(prefix, 0) != 0) continue;
      // Skip "x y Colour " after the prefix.
      std::size_t at = prefix.size();
      for (int field = 0; field < 3; ++field) at = call.find(' ', at) + 1;
      texts.push_back(call.substr(at));
    }
    return texts;
  }

  static const char* PanelName(Panel panel) {
    switch (panel) {
      case Panel::Message:
        return "Message";
      case Panel::Order:
        return "Order";
      case Panel::Production:
        return "Production";
      case Panel::Battle:
        return "Battle";
      case Panel::Statistics:
        return "Statistics";
      case Panel::Status:
        return "Status";
    }
    return "?";
  }
  static const char* ColourName(TextColour colour) {
    switch (colour) {
      case TextColour::Title:
        return "Title";
      case TextColour::Detail:
        return "Detail";
      case TextColour::EndOfGame:
        return "EndOfGame";
    }
    return "?";
  }
};

// Puts a planet on the board cell at (column, row), with its pixel corner, and returns its cell.
inline int PutPlanet(GameState& state, int column, int row, Side owner, int ships, std::string name = "Tor") {
  const int cell = CellAt(column, row);
  Planet& planet = state.Planets[cell];
  planet.Name = std::move(name);
  planet.Present = true;
  planet.X = static_cast<std::int16_t>(CornerX(column));
  planet.Y = static_cast<std::int16_t>(CornerY(row));
  planet.Development = 5;
  planet.Resources = 5;
  planet.Owner = static_cast<std::uint8_t>(OwnerCode(owner));
  planet.Ships = static_cast<std::int16_t>(ships);
  return cell;
}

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
