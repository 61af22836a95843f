/*
 * Drives the game window with key presses and checks that the cursor, the order panels, the turn,
 * saving and leaving respond as they do to the mouse. The constructor puts the cursor on the
 * player's planet, and from there each test sends keys to the board and reads the result from the
 * panels' texts, the game state or the disk. What Enter and Escape do depends on whether an order
 * panel is open, so the sequence of keys in a test matters. The save question is answered by the
 * fixture's answer and counted in questions, which the later tests read to prove when the window
 * asks.
 */
#include <gmock/gmock.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <functional>

#include "StarsFixture.h"

namespace quorvane::testing {
namespace {

// The game window driven by the keyboard alone, on a board with two planets of the player and an
// independent one in the same row.
class StarsKeysTest : public StarsFixture {
 protected:
  // Both planets lie in row 5, six columns apart, and the tests count their arrow presses from
  // that. PlaceCursor sets the cell without showing the cursor.
  StarsKeysTest() {
    home = Put(2, 5, Side::Player, 40, "Alfa");
    other = Put(8, 5, Side::Independents, 15, "Nez");
    window.Board().PlaceCursor(home);
    window.FocusBoard();
  }

  // A key once the window is active again (a progress screen takes the activation for a moment).
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // Waits at most 200 times 5 ms, about a second, and then sends the key even if the window is
    // still inactive, so a lost activation shows up as a failed expectation in the test.
    for (int i = 0; i < 200 && !window.isActiveWindow(); ++i) QTest::qWait(5);
    QTest::keyClick(&window.Board(), key, modifiers);
  }
  void Keys(std::initializer_list<Qt::Key> keys) {
    for (Qt::Key key : keys) Key(key);
  }
  BoardWidget& Board() { return window.Board(); }
  // An inactive order counts as 0 whatever Amount still holds, so a cancelled order and one that
  // was not placed read the same.
  int PlayerOrderAmount(int cell) const {
    const WorkOrder& order = state->OrdersOf(Side::Player)[cell];
    return order.Active ? order.Amount : 0;
  }

  int home = 0;
  int other = 0;
};

// The first arrow is spent on showing the cursor: Left at column 2 leaves it on home instead of
// moving it to column 1.
TEST_F(StarsKeysTest, TheCursorShowsAtTheFirstArrowAndStopsAtTheEdges) {
  EXPECT_FALSE(Board().CursorShown());
  const QImage before = Board().grab().toImage();
  Key(Qt::Key_Left);
  EXPECT_TRUE(Board().CursorShown());
  EXPECT_EQ(Board().CursorCell(), home);
  // Drawn over the cell's square only.
  const QImage shown = Board().grab().toImage();
  EXPECT_NE(shown.copy(CursorSquare(home)), before.copy(CursorSquare(home)));
  EXPECT_EQ(shown.copy(CursorSquare(other)), before.copy(CursorSquare(other)));

  struct Move {
    std::vector<Qt::Key> keys;
    int column, row;
  };
  // Each entry starts where the one before it ended. From column 2 three Lefts pass 1 and 0 and
  // then stop; 30 presses are more than the 25 columns or 22 rows, so the surplus ones have to be
  // swallowed at the edge.
  const Move moves[] = {
      {{Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}, 0, 5}, {{Qt::Key_Up}, 0, 4},
      {std::vector<Qt::Key>(30, Qt::Key_Up), 0, 0},       {std::vector<Qt::Key>(30, Qt::Key_Right), 24, 0},
      {std::vector<Qt::Key>(30, Qt::Key_Down), 24, 21},
  };
  for (const Move& move : moves) {
    for (Qt::Key key : move.keys) Key(key);
    EXPECT_EQ(Board().CursorCell(), CellAt(move.column, move.row));
  }
  // A press of the mouse hides it and puts it where the pointer chose.
  Click(other);
  EXPECT_FALSE(Board().CursorShown());
  EXPECT_EQ(Board().CursorCell(), other);
}

TEST_F(StarsKeysTest, TheCursorShowsWhatHoveringShows) {
  // The first Right shows the cursor on column 2, the second moves it to the empty column 3, and
  // five more bring it to Nez in column 8.
  Keys({Qt::Key_Right, Qt::Key_Right});
  EXPECT_THAT(Texts("picGameS"), ::testing::IsEmpty());
  for (int i = 0; i < 5; ++i) Key(Qt::Key_Right);
  ASSERT_EQ(Board().CursorCell(), other);
  EXPECT_EQ(Texts("picGameS").value(0), "Планета: Nez");
}

TEST_F(StarsKeysTest, SpaceChoosesAndEnterConfirmsTheProductionOrder) {
  Keys({Qt::Key_Space});
  EXPECT_EQ(window.Input().BlinkingPlanet(), home);
  ASSERT_TRUE(Shown("butAy"));
  // The amount starts at 1: PageUp adds ten for 11, and Plus, Minus, Plus leave one more, 12.
  Keys({Qt::Key_PageUp, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Plus});
  EXPECT_EQ(Texts("picGameA").value(2), "Количество: 12");
  Key(Qt::Key_Return);
  EXPECT_EQ(PlayerOrderAmount(home), 12);
  EXPECT_FALSE(Shown("butAy"));
  // Enter was taken by the open panel, so the order is placed without running the turn, yet the
  // game now counts as unsaved.
  EXPECT_EQ(state->TurnNumber, 0);
  EXPECT_TRUE(window.Unsaved());
}

TEST_F(StarsKeysTest, EnterOnAnotherPlanetPicksItAndTheArrowsSetTheShipsToSend) {
  Keys({Qt::Key_Space});
  // Space has already shown the cursor, so no arrow is lost on that and six presses cover the six
  // columns from home to Nez.
  for (int i = 0; i < 6; ++i) Key(Qt::Key_Right);
  ASSERT_EQ(Board().CursorCell(), other);
  Key(Qt::Key_Return);
  ASSERT_TRUE(window.Input().Previewing());
  EXPECT_EQ(Texts("picGameA").value(1), "Куда: Nez");
  // The target is chosen: the arrows now change the amount, End takes every ship.
  Keys({Qt::Key_Right, Qt::Key_Up, Qt::Key_Left});
  EXPECT_EQ(Texts("picGameA").value(2), "Количество: 2");
  Keys({Qt::Key_End});
  EXPECT_EQ(Texts("picGameA").value(2), "Количество: 40");
  // Home goes back to 1 and two Rights make 3, so 37 of the 40 ships stay behind.
  Keys({Qt::Key_Home, Qt::Key_Right, Qt::Key_Right});
  Key(Qt::Key_Return);
  EXPECT_EQ(state->Planets[home].Ships, 37);
  EXPECT_EQ(state->TurnNumber, 0);
}

TEST_F(StarsKeysTest, EscapeCancelsTheOpenPanelAndEnterThenRunsTheTurn) {
  // With a panel open Escape drops only the order: the window stays and nothing becomes unsaved.
  // The Enter after it finds no panel and so ends the turn.
  Keys({Qt::Key_Space, Qt::Key_PageUp, Qt::Key_Escape});
  EXPECT_FALSE(Shown("butAy"));
  EXPECT_FALSE(window.Input().BlinkingPlanet());
  EXPECT_EQ(PlayerOrderAmount(home), 0);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.Unsaved());
  Key(Qt::Key_Return);
  EXPECT_EQ(state->TurnNumber, 1);
  EXPECT_TRUE(window.Unsaved());
}

TEST_F(StarsKeysTest, TheWindowsCommandsHaveTheirKeys) {
  QWidget* helpOwner = nullptr;
  int exits = 0;
  window.SetOnHelp([&](QWidget* owner) { helpOwner = owner; });
  window.SetOnExit([&] { ++exits; });

  Key(Qt::Key_F1);
  EXPECT_EQ(helpOwner, &window);
  Key(Qt::Key_Return);
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(QFile::exists(Folder() + "game.sav"));
  EXPECT_FALSE(window.Unsaved());
  // This second turn makes the game unsaved again, so the load has something to ask about. The
  // default answer, Discard, lets it go back to the saved turn 1.
  Key(Qt::Key_Return);
  Key(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(state->TurnNumber, 1);
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(state->TurnNumber, 0);
  EXPECT_EQ(questions, 1);  // the load after the second turn; the new game followed a load
  Key(Qt::Key_Escape);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(window.isVisible());
}

// One answer to the save question and what must follow from it.
struct AnswerCase {
  const char* what;
  SaveAnswer answer;
  // The test blocks the path of game.sav before the command runs.
  bool saveFails;
  bool wentOn;  // the command went on
  // A regular file game.sav exists afterwards.
  bool saved;
};

// Ctrl+N, the load and the exit after a turn ask first; each answer does what it says.
TEST_F(StarsKeysTest, EachAnswerOfTheSaveQuestion) {
  const AnswerCase cases[] = {
      {"Отмена stays", SaveAnswer::Cancel, false, false, false},
      {"Нет goes on unsaved", SaveAnswer::Discard, false, true, false},
      {"Да saves, then goes on", SaveAnswer::Save, false, true, true},
      {"Да with a save that fails stays", SaveAnswer::Save, true, false, false},
  };
  // Two ways to start a new game and three to leave; each is tried with every answer.
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"Ctrl+N", [this] { Key(Qt::Key_N, Qt::ControlModifier); }},
      {"butNew", [this] { ClickControl("butNew"); }},
      {"Escape", [this] { Key(Qt::Key_Escape); }},
      {"butExt", [this] { ClickControl("butExt"); }},
      {"Alt+F4", [this] { window.close(); }},
  };
  for (const auto& [name, command] : commands) {
    for (const AnswerCase& c : cases) {
      SCOPED_TRACE(std::string(name) + ": " + c.what);
      QFile::remove(Folder() + "game.sav");
      // An earlier command may have closed the window, so it is shown again before the button is
      // clicked. The turn then makes the game unsaved and puts the turn number above 0.
      window.ShowWindow();
      ClickControl("butNext");
      ASSERT_TRUE(window.Unsaved());
      questions = 0;
      answer = c.answer;
      // A folder in the way of game.sav fails the save.
      if (c.saveFails) {
        ASSERT_TRUE(QDir(Folder()).mkdir("game.sav"));
      }
      command();
      // The folder has to go before the next run, since QFile::remove does not delete folders.
      if (c.saveFails) QDir(Folder()).rmdir("game.sav");
      EXPECT_EQ(questions, 1);
      // Covers both kinds of command: leaving hides the window, and a new game sets the turn
      // number back to 0.
      const bool left = !window.isVisible() || state->TurnNumber == 0;
      EXPECT_EQ(left, c.wentOn);
      EXPECT_EQ(QFileInfo(Folder() + "game.sav").isFile(), c.saved);
    }
  }
}

TEST_F(StarsKeysTest, NothingAsksWhereNothingWouldBeLost) {
  // A game just started, just saved or just loaded loses nothing.
  Key(Qt::Key_N, Qt::ControlModifier);
  // The only step that makes the game unsaved; the save right after it clears that before the load
  // and the exit could ask.
  Key(Qt::Key_Return);
  Key(Qt::Key_S, Qt::ControlModifier);
  Key(Qt::Key_O, Qt::ControlModifier);
  Key(Qt::Key_Escape);
  EXPECT_EQ(questions, 0);
  EXPECT_FALSE(window.isVisible());
}

// The name counts columns and rows from 1, so home at column 2, row 5 is read as column 3, row 6.
// The same interface is asked again after each PlaceCursor, so the name has to come from the
// current cell, even while the cursor is not shown.
TEST_F(StarsKeysTest, TheBoardsAccessibleObjectNamesTheCellUnderTheCursor) {
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&Board());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::Canvas);
  EXPECT_EQ(board->text(QAccessible::Name), "Alfa — ваша планета, кораблей: 40; столбец 3, ряд 6");
  Board().PlaceCursor(other);
  EXPECT_EQ(board->text(QAccessible::Name), "Nez — независимая планета, кораблей: 15; столбец 9, ряд 6");
  Board().PlaceCursor(CellAt(0, 0));
  EXPECT_EQ(board->text(QAccessible::Name), "Пустая клетка; столбец 1, ряд 1");
}

}  // namespace
}  // namespace quorvane::testing
