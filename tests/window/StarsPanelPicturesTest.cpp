#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "board/BoardPainter.h"
#include "host/ControlRegistry.h"
#include "rules/NewGame.h"
#include "rules/SettingsStore.h"
#include "ui/BoardWindowPanels.h"
#include "ui/PicturePanel.h"
#include "ui/WindowStyle.h"
#include "window/frmStars.h"

namespace quorvane::testing {
namespace {

// A window on a generated game of its own, its panels drawing with or without kept patches.
struct PlayedWindow {
  explicit PlayedWindow(bool patches) {
    static const bool fontsLoaded = (LoadWindowFonts(QUORVANE_PROGRAM_DIR), true);
    (void)fontsLoaded;
    window.SetClosingPause(0);
    window.ShowWindow();
    for (const PanelElement& element : kStarsPanels) Panel(element.name).KeepPatches(patches);
    StartNewGame(window.Rules(), 3, 5, 200);
    // Names too long for every panel that shows one.
    for (Planet& planet : state->Planets)
      if (planet.Present) planet.Name = "WWWWWWWWWWWWWWWWWWWWWWWW";
    painter.DrawAllPlanets();
  }

  PicturePanel& Panel(const char* name) const { return *window.PanelNamed(QString::fromUtf8(name)); }

  QTemporaryDir folder;
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  SeededRandom random{3};
  MemorySettings preferences;
  ControlRegistry registry{QUORVANE_PROGRAM_DIR};
  BoardPainter painter{*state, BoardPictures::Load(QUORVANE_PROGRAM_DIR)};
  frmStars window{*state, painter, random, registry, preferences, folder.path() + "/"};
};

// Two windows playing the same game, one drawing every text straight onto its panels.
struct TwinWindows {
  template <typename Step>
  void Both(Step step) {
    step(patched);
    step(straight);
    QCoreApplication::processEvents();
  }
  void ExpectSame(const std::string& when) const {
    for (const PanelElement& element : kStarsPanels)
      ASSERT_EQ(patched.Panel(element.name).Picture(), straight.Panel(element.name).Picture())
          << element.name << " after " << when;
  }

  PlayedWindow patched{true};
  PlayedWindow straight{false};
};

QPointF CentreOf(int cell) {
  return {ColumnOfCell(cell) * 30.0 + 15, RowOfCell(cell) * 30.0 + 15};
}

// Turns one after another, the pointer over planets between them, then the lost game: every panel
// looks as the texts drawn straight onto it.
TEST(StarsPanelPicturesTest, PanelsOfPlayedTurnsAndTheEndOfTheGameLookAsTextsDrawnStraight) {
  TwinWindows twins;
  twins.ExpectSame("the start");
  for (int turn = 1; turn <= 12; ++turn) {
    twins.Both([](PlayedWindow& w) { w.window.NextTurn(); });
    twins.ExpectSame("turn " + std::to_string(turn));
    // A planet of each side, each turn another one.
    for (int cell = turn, seen = 0; cell < kSlotCount && seen < 3; cell += 7) {
      if (!twins.patched.state->Planets[cell].Present) continue;
      ++seen;
      twins.Both([cell](PlayedWindow& w) { w.window.HoverAt(CentreOf(cell)); });
      twins.ExpectSame("hover over cell " + std::to_string(cell) + " in turn " + std::to_string(turn));
    }
  }
  twins.Both([](PlayedWindow& w) {
    for (Planet& planet : w.state->Planets)
      if (planet.Present && planet.Owner == 0) planet.Owner = 1;
    w.window.NextTurn();
  });
  ASSERT_TRUE(twins.patched.state->GameOver());
  twins.ExpectSame("the lost game");
}

}  // namespace
}  // namespace quorvane::testing
