/*
 * Plays the real game window through its buttons and checks what saving, loading, starting anew
 * and leaving do to the game. StarsSaveTest starts a game in its constructor; most of its tests
 * then take a snapshot with Board(), run a command, and compare the planets, the turn number, the
 * message labels or the painted board with what they were before. Failing commands must change
 * nothing but the message. GameSessionTest covers the other road into a load, StartGameFromFile as
 * the main menu calls it, on a session with its own folder.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTimer>
#include <functional>

#include "StarsFixture.h"
#include "rules/Fleets.h"
#include "rules/NewGame.h"
#include "rules/Production.h"
#include "rules/ResetGame.h"
#include "saves/SaveFile.h"
#include "window/GameSession.h"
#include "window/SaveFailureText.h"

namespace quorvane::testing {
namespace {

using ::testing::IsEmpty;

class StarsSaveTest : public StarsFixture {
 protected:
  // The arguments are difficulty, opponents and planets. The home planet is looked up afterwards
  // because the new game decides where it lies.
  StarsSaveTest() {
    StartNewGame(window.Rules(), 2, 2, 30);
    home = FirstPlanetOf(Side::Player);
  }

  // Gives the lowest cell the side owns. Cells count from 1, so 0 can stand for a side without
  // planets.
  int FirstPlanetOf(Side side) const {
    for (int cell = 1; cell < kSlotCount; ++cell) {
      const Planet& p = state->Planets[cell];
      if (p.Present && p.Owner == OwnerCode(side)) return cell;
    }
    return 0;
  }
  QString SavePath() const { return Folder() + "game.sav"; }
  // A save that cannot be opened gives the same empty array as an empty one; tests that need the
  // file to exist have to check that themselves.
  QByteArray SavedBytes() const {
    QFile file(SavePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // What a load must bring back: the planets with their owners and ships, orders and the turn.
  std::vector<std::tuple<std::string, bool, int, int, bool>> Board() const {
    // The tuples hold copies, so a snapshot keeps its values while turns and loads rewrite the
    // state.
    std::vector<std::tuple<std::string, bool, int, int, bool>> board;
    for (const Planet& p : state->Planets)
      board.emplace_back(p.Name, p.Present, p.Owner, p.Ships, p.Producing);
    return board;
  }

  int home = 0;
};

TEST_F(StarsSaveTest, LoadAfterSaveGivesBackTheSavedGame) {
  // The order is placed before the turn so that the save has something under way to bring back;
  // its Active flag is checked after the load.
  ASSERT_TRUE(PlaceProductionOrder(window.Rules(), home, 5));
  ClickControl("butNext");
  ClickControl("butSave");
  ASSERT_TRUE(QFile::exists(SavePath()));
  const auto saved = Board();
  const int turn = state->TurnNumber;

  // Two turns take the game from turn 1 to turn 3, so the checks below pass only if the load
  // really put the saved values back.
  ClickControl("butNext");
  ClickControl("butNext");
  ClickControl("butLoad");
  EXPECT_EQ(Board(), saved);
  EXPECT_EQ(state->TurnNumber, turn);
  EXPECT_TRUE(state->OrdersOf(Side::Player)[home].Active);
  EXPECT_EQ(Texts("picGameNP"), QStringList{QString("Ход: %1").arg(turn)});
  EXPECT_THAT(Texts("picGameH"), IsEmpty());
  EXPECT_TRUE(Shown("butNext"));
  // The progress screen gave the activation back.
  QTest::qWait(20);
  EXPECT_TRUE(window.Board().hasFocus());
}

// Saving and loading is no move: a fleet under way stays where it stood, however often the game is
// loaded, and the next turn steps it once.
TEST_F(StarsSaveTest, LoadingNeverMovesAFleetUnderWay) {
  int target = 0;
  // Looks from the last cell down for a planet that is not the player's and lies at least five
  // cells away, counted along both axes together. The distance keeps the fleet under way after the
  // single turn played at the end.
  for (int cell = kCellCount; cell >= 1 && target == 0; --cell) {
    const Planet& p = state->Planets[cell];
    if (p.Present && p.Owner != OwnerCode(Side::Player) &&
        std::abs(p.X - state->Planets[home].X) + std::abs(p.Y - state->Planets[home].Y) >= 5 * kCellPitch)
      target = cell;
  }
  ASSERT_NE(target, 0);
  // DispatchFleet is told only the number of ships, so the move order naming source and target has
  // to be opened first.
  OpenMoveOrder(window.Rules(), home, target);
  DispatchFleet(window.Rules(), 3);
  // A reference into the state, not a copy: where() reads the fleet afresh after each load, while
  // sent keeps the values from before the save.
  const ShipMove& fleet = state->FleetsOf(Side::Player)[0];
  ASSERT_TRUE(fleet.Active);
  const auto where = [&] { return std::tuple(fleet.StepX, fleet.StepY, fleet.Cell, fleet.Ships); };
  const auto sent = where();
  const int standsOn = fleet.Cell;
  ClickControl("butSave");

  // The picture after the first load is the yardstick for the second. A load that stepped the
  // fleet or left an extra mark would make the two differ.
  ClickControl("butLoad");
  const QImage loaded = painter.VisibleBoard().copy();
  ClickControl("butLoad");
  EXPECT_EQ(where(), sent);
  EXPECT_TRUE(fleet.Active);
  EXPECT_TRUE(state->Planets[standsOn].FleetMark);
  EXPECT_EQ(painter.VisibleBoard(), loaded);
  EXPECT_EQ(state->ReportCount, 0);

  ClickControl("butNext");
  // The sum is compared because a step may go along either axis: counts of 2 and 1 may become 3
  // and 1 or 2 and 2, and both add up to 4.
  EXPECT_EQ(std::get<0>(where()) + std::get<1>(where()), std::get<0>(sent) + std::get<1>(sent) + 1);
  EXPECT_FALSE(state->Planets[standsOn].FleetMark);
}

// The first save holds turn 0 and the second turn 1, so loading turn 1 shows that the second one
// took the file's place.
TEST_F(StarsSaveTest, SavingTwiceReplacesTheFile) {
  ClickControl("butSave");
  ClickControl("butNext");
  ClickControl("butSave");
  ClickControl("butLoad");
  EXPECT_EQ(state->TurnNumber, 1);
}

TEST_F(StarsSaveTest, FailedLoadsLeaveTheGameAndSayWhy) {
  ClickControl("butSave");
  const QByteArray whole = SavedBytes();
  // The turn makes the running game differ from the saved one, so even a partly applied file would
  // show in the comparisons below.
  ClickControl("butNext");
  const auto onBoard = Board();
  const QImage shown = painter.VisibleBoard().copy();

  struct Case {
    const char* name;
    QByteArray file;  // empty: no file at all
    QString message;
  };
  // Only the missing file has a message of its own; the others count as damaged. The last case is
  // the hardest to tell from a good save: it keeps everything up to the line of record 300, the +
  // 2 keeping the line break before it, and closes with the proper end line, so only the absent
  // planets give it away.
  const Case cases[] = {
      {"no file", {}, "Сохраненной игры нет:"},
      {"cut short", whole.left(whole.size() / 2), "Файл game.sav поврежден,"},
      {"not a saved game", "\"Planet\"\r\n1,\"Xx\",#TRUE#\r\n", "Файл game.sav поврежден,"},
      {"the four headers alone", "\"Begin Save\"\r\n\"Game Set\"\r\n\"Planet\"\r\n\"End Save\"\r\n",
       "Файл game.sav поврежден,"},
      {"cut after planet 299, End Save appended",
       whole.left(whole.indexOf("\r\n300,") + 2) + "\"End Save\"\r\n", "Файл game.sav поврежден,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(SavePath());
    if (!c.file.isEmpty()) {
      // The file object ends with this block, which closes the file and puts its bytes on disk
      // before the load is clicked.
      QFile file(SavePath());
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.file);
    }
    ClickControl("butLoad");
    ASSERT_FALSE(Texts("picGameH").isEmpty());
    EXPECT_EQ(Texts("picGameH").value(0), c.message);
    EXPECT_EQ(Board(), onBoard);
    EXPECT_EQ(state->TurnNumber, 1);
    EXPECT_EQ(painter.VisibleBoard(), shown);
    // A failed load must clear the busy state too, since commands are ignored while it is set.
    EXPECT_FALSE(window.Busy());
  }
}

// A pipe or an endless device in place of the saved game is a damaged file, at once: a read that
// never ended would leave the program hanging (the alarm ends the test program then).
TEST_F(StarsSaveTest, APipeOrDeviceInPlaceOfTheSaveIsDamagedAndNeverRead) {
  ClickControl("butNext");
  const auto onBoard = Board();
  const struct {
    const char* name;
    std::function<bool(const QString&)> plant;
  } cases[] = {
      {"FIFO", [](const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
      {"/dev/zero", [](const QString& path) { return QFile::link("/dev/zero", path); }},
      {"/dev/urandom", [](const QString& path) { return QFile::link("/dev/urandom", path); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the link or pipe itself, not the device a link points to. The next one could not be
    // made under a name still in use.
    QFile::remove(SavePath());
    ASSERT_TRUE(c.plant(SavePath()));
    // One limit of ten seconds covers both loads of a case, by the button and by the menu's call;
    // alarm(0) lifts it before the next case sets its own.
    alarm(10);
    ClickControl("butLoad");
    EXPECT_EQ(Texts("picGameH").value(0), "Файл game.sav поврежден,");
    int menuClosed = 0;
    EXPECT_EQ(window.StartGameFromFile(QStringLiteral("game.sav"), StartedFrom::Menu, [&] { ++menuClosed; }),
              GameStart::Damaged);
    alarm(0);
    EXPECT_EQ(menuClosed, 0);
    EXPECT_EQ(Board(), onBoard);
    EXPECT_EQ(state->TurnNumber, 1);
  }
}

// A program folder that cannot take files: the old game stays on the board, a message says so.
TEST_F(StarsSaveTest, SaveIntoAnUnwritableFolderSaysSoAndKeepsTheGame) {
  // An ordinary file stands where the folder should be, so nothing can be created below it. Unlike
  // withdrawn write permission, this also stops a test run as root.
  QFile blocker(Folder() + "folder");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  frmStars elsewhere(*state, painter, random, ProgramRegistry(), preferences, Folder() + "folder/");
  const auto onBoard = Board();
  elsewhere.SaveGame();
  EXPECT_EQ(elsewhere.TextsOf("picGameH"),
            QStringList({"Игра не сохранена: в папку программы", "нельзя записать файл"}));
  EXPECT_EQ(Board(), onBoard);
  EXPECT_FALSE(elsewhere.Busy());
}

// An installed copy saves into the player's data folder, and its message names that folder.
TEST_F(StarsSaveTest, ASaveFailureOfAnInstalledCopyNamesThePlayersFolder) {
  QFile blocker(Folder() + "data");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  frmStars installed(*state, painter, random, ProgramRegistry(), preferences,
                     ProgramFolders(Folder(), Folder() + "data/Tessoral/Quorvane/", Folder()));
  installed.SaveGame();
  EXPECT_EQ(installed.TextsOf("picGameH"),
            QStringList({"Игра не сохранена: в Вашу папку данных", "нельзя записать файл"}));
  // A failed save does not fall back to the program's folder.
  EXPECT_FALSE(QFile::exists(Folder() + "game.sav"));
}

// Why a save failed, in the folder's own words; a failure of no particular cause keeps the older text.
TEST(SaveFailureText, NamesTheFolderAndTheReason) {
  struct Case {
    WriteProblem problem;
    bool portable;
    QStringList lines;
  };
  const Case cases[] = {
      {WriteProblem::NoSpace, true, {"Игра не сохранена: нет места на диске", "(папка программы)"}},
      {WriteProblem::NoSpace, false, {"Игра не сохранена: нет места на диске", "(Ваша папка данных)"}},
      {WriteProblem::NoPermission, true, {"Игра не сохранена: нет прав на запись", "в папку программы"}},
      {WriteProblem::NoPermission, false, {"Игра не сохранена: нет прав на запись", "в Вашу папку данных"}},
      {WriteProblem::Other, true, {"Игра не сохранена: в папку программы", "нельзя записать файл"}},
      {WriteProblem::Other, false, {"Игра не сохранена: в Вашу папку данных", "нельзя записать файл"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SaveFailureText(c.problem, c.portable), c.lines);
}

// Commands that replace, save or leave the game arrive while a turn runs: all are ignored.
TEST_F(StarsSaveTest, CommandsDuringATurnAreIgnored) {
  bool exited = false;
  window.SetOnExit([&] { exited = true; });
  window.SetClosingPause(50);
  int turnsSeen = -1;
  // The timer fires once events are processed, which happens inside the turn started below. The 0
  // found in turnsSeen proves that the commands came before the turn was counted; -1 would mean
  // they never ran.
  QTimer::singleShot(0, &window, [&] {
    turnsSeen = state->TurnNumber;
    EXPECT_TRUE(window.Busy());
    ClickControl("butNew");
    ClickControl("butSave");
    ClickControl("butLoad");
    ClickControl("butExt");
    window.close();
    window.NextTurn();
  });
  const int before = home;
  ClickControl("butNext");
  EXPECT_EQ(turnsSeen, 0);
  // One turn, not two: the clicked turn finished and the NextTurn call made during it was dropped.
  EXPECT_EQ(state->TurnNumber, 1);
  EXPECT_FALSE(QFile::exists(SavePath()));
  EXPECT_FALSE(exited);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(FirstPlanetOf(Side::Player), before);
  EXPECT_FALSE(window.Busy());
}

TEST_F(StarsSaveTest, ClosingByTheWindowSystemLeavesLikeTheCloseButton) {
  int exits = 0;
  window.SetOnExit([&] { ++exits; });
  // Set by hand so that the check below can see the closing clear it.
  state->GameStarted = true;
  window.close();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(state->GameStarted);
  window.ShowWindow();
  ClickControl("butExt");
  EXPECT_EQ(exits, 2);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(StarsSaveTest, HelpGoesToItsHandlerWithTheWindowAsOwner) {
  QWidget* owner = nullptr;
  window.SetOnHelp([&](QWidget* w) { owner = w; });
  ClickControl("butHelp");
  EXPECT_EQ(owner, &window);
}

TEST_F(StarsSaveTest, NewGameStartsFromTheStoredPreferences) {
  preferences.WriteSetting("GameLev", "3");
  preferences.WriteSetting("GameOpn", "4");
  preferences.WriteSetting("GamePlan", "60");
  // Moves the game off turn 0, so that the 0 expected below can only come from the new game.
  ClickControl("butNext");
  ClickControl("butNew");
  EXPECT_EQ(state->TurnNumber, 0);
  // Four opponents and the player make five sides.
  EXPECT_EQ(state->ActiveSides, 5);
  EXPECT_EQ(state->Difficulty, 3);
  EXPECT_EQ(Texts("picGameNP"), QStringList{"Ход: 0"});
}

// The shell's session: the main menu's load.
class GameSessionTest : public ::testing::Test {
 protected:
  // The folder and the preferences must stay declared before the session, which is built from them
  // and has to be destroyed first.
  QTemporaryDir folder;
  MemorySettings preferences;
  GameSession session{folder.path() + "/", ProgramRegistry(), preferences, 5};

  GameStart MenuLoad(const std::function<void()>& closeMenu) {
    return session.Window().StartGameFromFile(QString::fromLatin1(kSaveFileName), StartedFrom::Menu,
                                              closeMenu);
  }
};

TEST_F(GameSessionTest, MenuLoadWithoutASavedGameDoesNothing) {
  bool menuClosed = false;
  EXPECT_EQ(MenuLoad([&] { menuClosed = true; }), GameStart::NoFile);
  EXPECT_FALSE(menuClosed);
  EXPECT_FALSE(session.Window().isVisible());
}

TEST_F(GameSessionTest, MenuLoadResetsReadsAndShowsTheWindow) {
  Game& game = session.Rules();
  StartNewGame(game, 1, 1, 20);
  game.state.TurnNumber = 12;
  ASSERT_EQ(WriteSaveFile(game, session.Folders().player), FileResult::Done);
  // Replaces the game just saved with one of five opponents, so that turn 12 and the two sides,
  // one opponent and the player, can only come from the file.
  StartNewGame(game, 3, 5, 100);
  bool menuClosed = false;
  EXPECT_EQ(MenuLoad([&] { menuClosed = true; }), GameStart::Started);
  EXPECT_TRUE(menuClosed);
  EXPECT_EQ(game.state.TurnNumber, 12);
  EXPECT_EQ(game.state.ActiveSides, 2);
  EXPECT_TRUE(session.Window().isVisible());
  EXPECT_FALSE(session.Busy());
}

}  // namespace
}  // namespace quorvane::testing
