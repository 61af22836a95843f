#pragma once

#include <string>

#include "rules/Game.h"

namespace quorvane::sim {

// The simulator draws nothing; it keeps only the end-of-game text the game would show.
class SimBoard final : public BoardView {
 public:
  void BindBoardPictures() override {}
  void ClearBoards() override {}
  void DrawPlanetSprite(int) override {}
  void DrawOwnerOverlay(Side, int) override {}
  void RedrawPlanet(Side, int) override {}
  void RedrawPlanetKeepingEvent(Side, int) override {}
  void DrawEventIcon(int) override {}
  void DrawPlayerPlanet(int, bool) override {}
  void DrawFleetIcon(int) override {}
  void DrawRouteMark(int, int) override {}
  void EraseCell(int) override {}
  void DrawAllPlanets() override {}
  void CopyBoard() override {}
};

class SimView final : public GameView {
 public:
  // The last win or loss text shown on the status line, if any.
  std::string endText;

  void ShowProgress(ProgressKind) override {}
  void CloseProgress() override {}
  void ProcessEvents() override {}
  void ClearSelection() override {}
  void PrepareWindow() override {}
  void ShowTurnNumber(std::int32_t) override {}
  void ClearPanel(Panel) override {}
  void DrawPanelText(Panel panel, int, int, TextColour colour, std::string_view text) override {
    if (panel == Panel::Status && colour == TextColour::EndOfGame) endText = std::string(text);
  }
  void HideTurnControls() override {}
  void BeginTurn() override {}
  void ClosingPause() override {}
  void EndTurn(bool) override {}
};

}  // namespace quorvane::sim
