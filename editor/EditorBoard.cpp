#include "EditorBoard.h"

#include "MapStatistics.h"
#include "rules/NewGame.h"
#include "rules/SilentViews.h"

namespace quorvane::editor {

void LoadForm(MapEditor& editor) {
  // The selector clamps a Difficulty outside 1..3 and its change event stores the clamped value.
  editor.view.SetDifficultyValue(editor.map.Difficulty);
  editor.view.ClearPanel(EditorPanel::Info);
  editor.board.ClearBoards();
  // The game's board set-up, which draws no random number and writes into no panel.
  SilentView noPanels;
  SeededRandom noDraws(0);
  Game game{editor.map, editor.board, noPanels, noDraws};
  SetupBoard(game);
  editor.board.DrawAllPlanets();
  ShowMapStatistics(editor);
}

void ClearMap(MapEditor& editor) {
  editor.view.ShowPropertyPanel(false);
  for (Planet& planet : editor.map.Planets) planet = Planet{};
  LoadForm(editor);
}

}  // namespace quorvane::editor
