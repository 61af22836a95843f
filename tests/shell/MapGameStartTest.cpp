/*
 * Checks that starting a game from a map closes the menu first, then replaces the running game
 * with the map's board and shows the game window, and that a session busy with a turn refuses. The
 * map is a save file's bytes, and a callback that notes its call stands in for the menu.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <string>
#include <vector>

#include "maps/MapWindowSupport.h"
#include "rules/NewGame.h"
#include "saves/SaveFile.h"
#include "shell/MapGameStart.h"
#include "support/RecordingViews.h"
#include "window/frmStars.h"

namespace quorvane::testing {
namespace {

// A session with a running game and a map file, unpacked in memory as the map window hands it over.
class MapGameStartTest : public ::testing::Test {
 protected:
  // The first game becomes the map: its state is kept for comparison and its save file read back
  // as bytes. The second, with other settings and turn 12, is then the running game, so a test can
  // tell which of the two it sees.
  void SetUp() override {
    StartNewGame(session.Rules(), 1, 0, 15);
    map = session.State();
    ASSERT_EQ(WriteSaveFile(session.Rules(), session.Folders().player), FileResult::Done);
    QFile saved(session.Folders().player + kSaveFileName);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    mapFile = saved.readAll();
    StartNewGame(session.Rules(), 3, 5, 100);
    session.State().TurnNumber = 12;
  }

  QTemporaryDir folder;
  MemorySettings preferences;
  GameSession session{folder.path() + "/", ProgramRegistry(), preferences, 5};
  GameState map;
  QByteArray mapFile;
  std::vector<std::string> events;
};

TEST_F(MapGameStartTest, StartsTheGameOnTheMapAfterClosingTheMenu) {
  StartGameOnMap(session, mapFile, [&] {
    EXPECT_EQ(session.State().TurnNumber, 12);  // the map is not read yet
    EXPECT_FALSE(session.Window().isVisible());
    events.push_back("closeMenu");
  });

  EXPECT_THAT(events, ::testing::ElementsAre("closeMenu"));
  EXPECT_TRUE(session.Window().isVisible());
  const GameState& s = session.State();
  EXPECT_TRUE(s.LoadedGame);
  EXPECT_EQ(s.TurnNumber, 0);
  for (int cell = 0; cell < kSlotCount; ++cell) {
    ASSERT_EQ(s.Planets[cell].Present, map.Planets[cell].Present) << cell;
    ASSERT_EQ(s.Planets[cell].Name, map.Planets[cell].Name) << cell;
  }
  EXPECT_EQ(s.ActiveSides, map.ActiveSides);
}

TEST_F(MapGameStartTest, ABusyGameIsNotReplaced) {
  session.State().TurnNumber = 0;
  frmStars& window = session.Window();
  window.SetClosingPause(50);
  bool wasBusy = false;
  // The timer fires only when events are handled, which must happen inside NextTurn for wasBusy to
  // become true; the call thus lands in mid-turn.
  QTimer::singleShot(0, &window, [&] {
    wasBusy = session.Busy();
    StartGameOnMap(session, mapFile, [&] { events.push_back("closeMenu"); });
  });

  window.NextTurn();

  EXPECT_TRUE(wasBusy);
  EXPECT_THAT(events, ::testing::IsEmpty());
  EXPECT_EQ(session.State().TurnNumber, 1);
  EXPECT_FALSE(session.State().LoadedGame);
}

}  // namespace
}  // namespace quorvane::testing
