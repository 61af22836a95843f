/*
 * Stands in for the board and the window with calls that do nothing and return at once, so the
 * rules run without drawing or waiting.
 */
#pragma once

#include "Game.h"

namespace quorvane {

// A board and window that show nothing: the simulator, benchmarks and long tests run the rules alone.
class SilentBoard final : public BoardView {
 public:
  // Each drawing call must be overridden, even if empty: one left pure virtual would make the
  // class abstract and impossible to create.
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

// Unlike the board this class is not final, so a derived view can override the few calls it cares
// about and leave the others silent.
class SilentView : public GameView {
 public:
  void ShowProgress(ProgressKind) override {}
  void CloseProgress() override {}
  void ProcessEvents() override {}
  void ClearSelection() override {}
  void PrepareWindow() override {}
  void ShowTurnNumber(std::int32_t) override {}
  void ShowReport(const TurnReport&) override {}
  void ShowRefusal(Refusal) override {}
  void ShowPhase(TurnPhase, int) override {}
  void ShowSideCounts(const SideCounts&, int) override {}
  void ShowResult(GameResult) override {}
  void ShowOrderPanel(const OrderPanelContent&) override {}
  void BeginTurn() override {}
  // No pause here, so simulated turns follow one another without delay.
  void ClosingPause() override {}
  void EndTurn(bool) override {}
};

}  // namespace quorvane
