#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "board/BoardWidget.h"
#include "rules/EventMarks.h"
#include "rules/NewGame.h"
#include "rules/SettingsStore.h"
#include "saves/SaveFile.h"
#include "support/ProgramRegistry.h"
#include "window/GameSession.h"
#include "window/frmStars.h"

namespace quorvane::testing {
namespace {

// Every road that replaces the running game, as the player takes it.
struct ReplacePath {
  const char* name;
  std::function<void(GameSession&)> take;
};

void Click(frmStars& window, const char* name) {
  QWidget* control = window.Control(name);
  ASSERT_NE(control, nullptr) << name;
  QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// The map the map window hands over: the same small game, as a package holds it.
QByteArray& MapFile() {
  static QByteArray file;
  return file;
}

const ReplacePath kReplacePaths[] = {
    {"NewGame", [](GameSession& session) { Click(session.Window(), "butNew"); }},
    {"MapFromTheMapWindow",
     [](GameSession& session) {
       ASSERT_EQ(session.Window().StartGameFromFile(MapFile(), StartedFrom::Menu, [] {}), GameStart::Started);
     }},
    {"GameWindowLoad", [](GameSession& session) { Click(session.Window(), "butLoad"); }},
    {"MenuLoad",
     [](GameSession& session) {
       ASSERT_EQ(session.Window().StartGameFromFile(QStringLiteral("game.sav"), StartedFrom::Menu, [] {}),
                 GameStart::Started);
     }},
};

// Copies the board's pictures and label font of the built program into the folder, so that the
// session's board draws as the game does.
void CopyBoardPictures(const QString& folder) {
  const QDir program(QStringLiteral(QUORVANE_PROGRAM_DIR));
  for (const char* part : {"pictures/board", "fonts"}) {
    QDirIterator files(program.filePath(QString::fromLatin1(part)), QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString source = files.next();
      const QString target = folder + program.relativeFilePath(source);
      QDir().mkpath(QFileInfo(target).path());
      QFile::copy(source, target);
    }
  }
}

class StarsResetTest : public ::testing::TestWithParam<ReplacePath> {
 protected:
  StarsResetTest() {
    // Before the session: its board takes the pictures it finds when it is made.
    CopyBoardPictures(Folder());
    session_ = std::make_unique<GameSession>(Folder(), ProgramRegistry(), preferences, 5);
    session_->Window().SetClosingPause(0);
    preferences.WriteSetting("GameLev", "1");
    preferences.WriteSetting("GameOpn", "0");
    preferences.WriteSetting("GamePlan", "20");
  }
  QString Folder() const { return folder.path() + "/"; }

  QTemporaryDir folder;
  MemorySettings preferences;
  std::unique_ptr<GameSession> session_;
};

TEST_P(StarsResetTest, TheNextTurnShowsNothingOfTheGameBefore) {
  GameSession& session = *session_;
  Game& game = session.Rules();
  // The game a load or a map brings: a few planets, no opponent, so a turn marks nothing.
  StartNewGame(game, 1, 0, 20);
  ASSERT_EQ(WriteSaveFile(game, Folder()), FileResult::Done);
  QFile saved(Folder() + "game.sav");
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  MapFile() = saved.readAll();

  // The game before: a planet on every cell, and a battle fought on each of them this turn.
  StartNewGame(game, 1, 0, kCellCount);
  for (int cell = 1; cell <= kCellCount; ++cell) MarkEvent(game.state, cell, EventKind::BattleWon);
  session.ShowGameWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&session.Window()));

  GetParam().take(session);
  Click(session.Window(), "butNext");
  ASSERT_EQ(game.state.TurnNumber, 1);

  auto drawn = std::make_unique<GameState>(game.state);
  BoardPainter fresh(*drawn, BoardPictures::Load(Folder()));
  fresh.ClearBoards();
  fresh.BindBoardPictures();
  fresh.DrawAllPlanets();
  const QImage shown = session.Window().Board().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage expected = fresh.VisibleBoard().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), expected.size());
  for (int cell = 1; cell <= kCellCount; ++cell) {
    const QRect sprite(CornerX(ColumnOfCell(cell)), CornerY(RowOfCell(cell)), 28, 28);
    EXPECT_EQ(shown.copy(sprite), expected.copy(sprite))
        << "cell " << cell << (game.state.Planets[cell].Present ? " (planet)" : " (empty)");
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, StarsResetTest, ::testing::ValuesIn(kReplacePaths),
                         [](const auto& path) { return std::string(path.param.name); });

}  // namespace
}  // namespace quorvane::testing
