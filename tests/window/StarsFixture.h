#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "board/BoardPainter.h"
#include "board/BoardWidget.h"
#include "host/ControlRegistry.h"
#include "rules/NewGame.h"
#include "rules/SettingsStore.h"
#include "support/ProgramRegistry.h"
#include "support/RecordingViews.h"
#include "ui/PicturePanel.h"
#include "ui/WindowStyle.h"
#include "window/frmStars.h"

namespace quorvane::testing {

// The game window on a game of the test's own, with a temporary program folder for its files
// (it holds no window pictures: the window works without them).
class StarsFixture : public ::testing::Test {
 protected:
  StarsFixture() {
    static const bool fontsLoaded = (LoadWindowFonts(QUORVANE_PROGRAM_DIR), true);
    (void)fontsLoaded;
    state->Difficulty = 1;
    state->ActiveSides = 1;
    state->PlanetCount = 10;
    window.SetClosingPause(0);
    // The question before unsaved work is lost is answered by the test.
    window.SetAskToSave([this](QWidget* owner) {
      EXPECT_EQ(owner, &window);
      ++questions;
      return answer;
    });
    // Every cell knows its corner, as on a generated board.
    SetupBoard(window.Rules());
    window.ShowWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  QString Folder() const { return folder.path() + "/"; }
  // The test's folder, with the libraries of the built program folder (the history chart's).
  ProgramFolders Folders() const {
    ProgramFolders folders(Folder());
    folders.libraries = QUORVANE_PROGRAM_DIR;
    return folders;
  }

  // A planet on the board, drawn there.
  int Put(int column, int row, Side owner, int ships, std::string name = "Tor") {
    const int cell = PutPlanet(*state, column, row, owner, ships, std::move(name));
    painter.DrawAllPlanets();
    return cell;
  }

  static QPoint CentreOf(int cell) { return {ColumnOfCell(cell) * 30 + 15, RowOfCell(cell) * 30 + 15}; }
  void Click(int cell) { QTest::mouseClick(&window.Board(), Qt::LeftButton, {}, CentreOf(cell)); }
  // The pointer comes from a neighbouring point: a move to where it already is tells nothing.
  void Hover(int cell) {
    QTest::mouseMove(&window.Board(), CentreOf(cell) + QPoint(1, 1));
    QTest::mouseMove(&window.Board(), CentreOf(cell));
  }
  void ClickControl(const char* name) {
    QWidget* control = window.Control(name);
    ASSERT_NE(control, nullptr) << name;
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
  }
  bool Shown(const char* name) const {
    const QWidget* control = window.Control(name);
    return control != nullptr && !control->isHidden();
  }
  QStringList Texts(const char* panel) const { return window.TextsOf(panel); }
  QWidget& Bar() const { return *window.Control("scrWrPl"); }

  // What the save question is answered, and how often it was asked.
  SaveAnswer answer = SaveAnswer::Discard;
  int questions = 0;
  QTemporaryDir folder;
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  SeededRandom random{7};
  MemorySettings preferences;
  BoardPainter painter{*state, BoardPictures::Load(QUORVANE_PROGRAM_DIR)};
  frmStars window{*state, painter, random, ProgramRegistry(), preferences, Folders()};
};

}  // namespace quorvane::testing
