/*
 * Drives the window's StartGameFromFile against a running session and checks the outcome it
 * reports, whether the menu callback ran and which game the session then holds. The file comes
 * either as the save's name, with PutSave writing its contents into the player folder first, or as
 * the bytes of a map. SetUp leaves the running game at turn 12 while the small game stands at turn
 * 0, so the turn number alone tells a kept game from a replaced one. The parameterized cases cover
 * the roads with whole, cut and missing files, and separate tests cover the order of steps, a busy
 * session and a save that changes during the load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <string>
#include <vector>

#include "StarsFixture.h"
#include "rules/NewGame.h"
#include "saves/SaveFile.h"
#include "support/RecordingViews.h"
#include "window/GameSession.h"
#include "window/frmStars.h"

namespace quorvane::testing {
namespace {

// A session with a running game at turn 12, and a small game in the save format: what a package
// holds and what "game.sav" may hold.
class GameStartTest : public ::testing::Test {
 protected:
  // The order matters: the small game is copied and written while it is still the session's game,
  // its bytes are read back, and only then does the second StartNewGame replace it. A failed
  // ASSERT here keeps the test body from running.
  void SetUp() override {
    StartNewGame(session.Rules(), 1, 0, 15);
    small = session.State();
    ASSERT_EQ(WriteSaveFile(session.Rules(), session.Folders().player), FileResult::Done);
    QFile saved(SavePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    smallFile = saved.readAll();
    saved.close();
    // Tests start without a save on disk, which the SaveMissing cases rely on.
    QFile::remove(SavePath());
    StartNewGame(session.Rules(), 3, 5, 100);
    session.State().TurnNumber = 12;
  }

  // No separator is added, so the player folder's path has to end with one.
  QString SavePath() const { return session.Folders().player + kSaveFileName; }
  // WriteOnly truncates, so a second call replaces the earlier save. The file is closed on return,
  // so a load that follows sees all the bytes. A failed open ends only this helper, not the test
  // that called it.
  void PutSave(const QByteArray& bytes) const {
    QFile file(SavePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Compares the presence and name of the planet in each slot, then the active sides. The turn
  // must be 0, so the untouched game at turn 12 can't pass even if its planets agreed.
  bool HoldsTheSmallGame() {
    const GameState& s = session.State();
    for (int cell = 0; cell < kSlotCount; ++cell) {
      if (s.Planets[cell].Present != small.Planets[cell].Present ||
          s.Planets[cell].Name != small.Planets[cell].Name)
        return false;
    }
    return s.ActiveSides == small.ActiveSides && s.TurnNumber == 0;
  }

  // Declared before the session, which is built from its path; members are destroyed in reverse,
  // so the session is gone before the directory is removed.
  QTemporaryDir folder;
  MemorySettings preferences;
  GameSession session{folder.path() + "/", ProgramRegistry(), preferences, 5};
  GameState small;
  QByteArray smallFile;
  std::vector<std::string> events;
};

TEST_F(GameStartTest, AMapStartsAfterClosingTheMenuAndShowsTheWindow) {
  const GameStart start = session.Window().StartGameFromFile(smallFile, StartedFrom::Menu, [&] {
    EXPECT_EQ(session.State().TurnNumber, 12);  // the map is not read yet
    EXPECT_FALSE(session.Window().isVisible());
    events.push_back("closeMenu");
  });

  EXPECT_EQ(start, GameStart::Started);
  EXPECT_THAT(events, ::testing::ElementsAre("closeMenu"));
  EXPECT_TRUE(session.Window().isVisible());
  EXPECT_TRUE(session.Window().Control("butNext")->isVisible());
  EXPECT_TRUE(session.State().LoadedGame);
  EXPECT_TRUE(HoldsTheSmallGame());
}

TEST_F(GameStartTest, ABusyGameIsNotReplaced) {
  session.State().TurnNumber = 0;
  frmStars& window = session.Window();
  window.SetClosingPause(50);
  // Starts as an outcome the test doesn't expect, so a timer that never fires fails the check for
  // Busy.
  GameStart start = GameStart::Started;
  // The timer can fire only when events are processed, which has to happen inside NextTurn, while
  // the turn is still running.
  QTimer::singleShot(0, &window, [&] {
    start = window.StartGameFromFile(smallFile, StartedFrom::Menu, [&] { events.push_back("closeMenu"); });
  });

  window.NextTurn();

  EXPECT_EQ(start, GameStart::Busy);
  EXPECT_THAT(events, ::testing::IsEmpty());
  // The refused load leaves the turn to finish: 0 becomes 1.
  EXPECT_EQ(session.State().TurnNumber, 1);
  EXPECT_FALSE(session.State().LoadedGame);
}

// The check and the read are two openings of the file: one cut in between is read as far as it
// goes and reported as partly read, never as a game.
TEST_F(GameStartTest, ASaveCutAfterItsCheckIsPartlyRead) {
  PutSave(smallFile);
  // The callback runs between the check and the read, so it can swap the whole save for one that
  // ends before the line starting with 300. The + 2 keeps the line break in front of that line, so
  // "End Save" stands on a line of its own.
  const GameStart start = session.Window().StartGameFromFile(
      QString::fromLatin1(kSaveFileName), StartedFrom::Menu,
      [&] { PutSave(smallFile.left(smallFile.indexOf("\r\n300,") + 2) + "\"End Save\"\r\n"); });
  EXPECT_EQ(start, GameStart::PartlyRead);
  EXPECT_TRUE(session.State().LoadedGame);
  EXPECT_FALSE(session.Busy());
}

// Each road with each kind of file: what it reports, whether the menu closed, whether the game
// became the file's.
struct StartCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  StartedFrom from;
  enum class Source {
    SaveMissing,
    SaveWhole,
    SaveCutShort,
    SaveHeadersOnly,     // the four headers every written game holds, and nothing else
    SaveCutAtPlanet300,  // "End Save" right after planet 299
    SaveFifo,
    MapWhole,
    MapCutShort
  } source;
  GameStart outcome;
  bool replaced;
};

using Source = StartCase::Source;

class GameStartRoads : public GameStartTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(GameStartRoads, ReportTheirOutcomeAndTouchNothingUnlessStarted) {
  const StartCase& c = GetParam();
  // GameFile takes a name or bytes; the two map cases below put the bytes in place of this name.
  GameFile file = QString::fromLatin1(kSaveFileName);
  switch (c.source) {
    case Source::SaveMissing:
      break;
    case Source::SaveWhole:
      PutSave(smallFile);
      break;
    case Source::SaveCutShort:
      PutSave(smallFile.left(smallFile.size() / 2));
      break;
    case Source::SaveHeadersOnly:
      PutSave("\"Begin Save\"\r\n\"Game Set\"\r\n\"Planet\"\r\n\"End Save\"\r\n");
      break;
    case Source::SaveCutAtPlanet300:
      PutSave(smallFile.left(smallFile.indexOf("\r\n300,") + 2) + "\"End Save\"\r\n");
      break;
    case Source::SaveFifo:
      // Nothing ever opens the pipe for writing, so an ordinary blocking open for reading would
      // hang the test instead of reporting Damaged.
      ASSERT_EQ(mkfifo(QFile::encodeName(SavePath()).constData(), 0600), 0);
      break;
    case Source::MapWhole:
      file = smallFile;
      break;
    case Source::MapCutShort:
      file = smallFile.left(smallFile.size() / 2);
      break;
  }
  int menuClosed = 0;
  EXPECT_EQ(session.Window().StartGameFromFile(file, c.from, [&] { ++menuClosed; }), c.outcome);
  EXPECT_EQ(HoldsTheSmallGame(), c.replaced);
  EXPECT_EQ(session.State().TurnNumber, c.replaced ? 0 : 12);
  // The callback is passed on both roads but may run only for a start from the menu. The condition
  // groups as (replaced && from the menu) ? 1 : 0.
  EXPECT_EQ(menuClosed, c.replaced && c.from == StartedFrom::Menu ? 1 : 0);
  EXPECT_FALSE(session.Busy());
}

// The six kinds of save appear once for each road with the same outcome on both; maps come from
// the menu only. A new Source needs a branch in the switch above as well as its cases here.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameStartRoads,
    ::testing::Values(
        StartCase{"WindowLoadWithoutASave", StartedFrom::GameWindow, Source::SaveMissing, GameStart::NoFile,
                  false},
        StartCase{"WindowLoadOfAWholeSave", StartedFrom::GameWindow, Source::SaveWhole, GameStart::Started,
                  true},
        StartCase{"WindowLoadOfACutSave", StartedFrom::GameWindow, Source::SaveCutShort, GameStart::Damaged,
                  false},
        StartCase{"WindowLoadOfHeadersAlone", StartedFrom::GameWindow, Source::SaveHeadersOnly,
                  GameStart::Damaged, false},
        StartCase{"WindowLoadOfASaveCutAtPlanet300", StartedFrom::GameWindow, Source::SaveCutAtPlanet300,
                  GameStart::Damaged, false},
        StartCase{"WindowLoadOfAPipe", StartedFrom::GameWindow, Source::SaveFifo, GameStart::Damaged, false},
        StartCase{"MenuLoadWithoutASave", StartedFrom::Menu, Source::SaveMissing, GameStart::NoFile, false},
        StartCase{"MenuLoadOfAWholeSave", StartedFrom::Menu, Source::SaveWhole, GameStart::Started, true},
        StartCase{"MenuLoadOfACutSave", StartedFrom::Menu, Source::SaveCutShort, GameStart::Damaged, false},
        StartCase{"MenuLoadOfHeadersAlone", StartedFrom::Menu, Source::SaveHeadersOnly, GameStart::Damaged,
                  false},
        StartCase{"MenuLoadOfASaveCutAtPlanet300", StartedFrom::Menu, Source::SaveCutAtPlanet300,
                  GameStart::Damaged, false},
        StartCase{"MenuLoadOfAPipe", StartedFrom::Menu, Source::SaveFifo, GameStart::Damaged, false},
        StartCase{"WholeMap", StartedFrom::Menu, Source::MapWhole, GameStart::Started, true},
        StartCase{"CutMap", StartedFrom::Menu, Source::MapCutShort, GameStart::Damaged, false}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quorvane::testing
