#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QTimer>
#include <cctype>
#include <map>
#include <optional>
#include <variant>

#include "StarsFixture.h"

namespace quorvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A board with the planets the click cases need.
class BoardInputTest : public StarsFixture {
 protected:
  // The stored numbers index `state->Planets`. Each ship count sets up a case: 99 leaves no room
  // for production, 0 leaves nothing to send, 1 gives a panel with a single choice. The spaces
  // around "  Nez " are deliberate, since the panels must show the name as "Nez". The "empty"
  // label is a cell where no planet is put.
  BoardInputTest() {
    cells = {
        {"Alfa", Put(2, 5, Side::Player, 40, "Alfa")},        {"Beta", Put(2, 9, Side::Player, 50, "Beta")},
        {"Full", Put(10, 3, Side::Player, 99, "Full")},       {"Bare", Put(12, 12, Side::Player, 0, "Bare")},
        {"Solo", Put(20, 2, Side::Player, 1, "Solo")},        {"Busy", Put(18, 8, Side::Player, 30, "Busy")},
        {"Nez", Put(6, 5, Side::Independents, 15, "  Nez ")}, {"empty", CellAt(15, 15)},
    };
    // Set directly, without placing an order, so that a click on Busy meets a production already
    // under way and gets the refusal message.
    state->Planets[cells["Busy"]].Producing = true;
  }

  // Clicks on the named cells, or presses the confirm ("yes"), cancel ("no") or next-turn ("next")
  // button.
  void Run(const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
      if (step == "yes") {
        ClickControl("butAy");
      } else if (step == "no") {
        ClickControl("butAn");
      } else if (step == "next") {
        ClickControl("butNext");
      } else {
        Click(cells.at(step));
      }
    }
  }

  std::map<std::string, int> cells;
};

// One click sequence and the full state expected after its last step. The texts, the blink and the
// pending order are separate expectations because they don't always go together: Bare then Nez
// leaves a move pending with no panel and no controls.
struct ClickCase {
  const char* name;
  std::vector<std::string> steps;
  QStringList orderPanel;  // picGameA
  QStringList message;     // picGameH
  bool blinking;
  // With nullptr the planet isn't compared, so a case without a blink needs no cell.
  const char* blinkingPlanet;  // SourceCell while blinking
  bool movePending;
  bool productionPending;
  bool controlsShown;  // scrWrPl, butAy, butAn
  bool previewing;
};

// Orders open with an amount of 1, so the expected texts hold as long as a case doesn't move the
// bar.
const QStringList kAlfaProduction = {"Производство", "Планета: Alfa", "Количество: 1", "Срок: 7"};
const QStringList kAlfaToNez = {"Перемещение", "Куда: Nez", "Количество: 1", "Время: 3"};

const ClickCase kClickCases[] = {
    {"own planet opens production and blinks",
     {"Alfa"},
     kAlfaProduction,
     {},
     true,
     "Alfa",
     false,
     true,
     true,
     false},
    {"own then independent opens the move panel",
     {"Alfa", "Nez"},
     kAlfaToNez,
     {},
     false,
     nullptr,
     true,
     false,
     true,
     true},
    {"cancel of the move drops it and stops the preview",
     {"Alfa", "Nez", "no"},
     {},
     {},
     false,
     nullptr,
     false,
     false,
     false,
     false},
    {"own planet twice reopens its production panel",
     {"Alfa", "Alfa"},
     kAlfaProduction,
     {},
     true,
     "Alfa",
     false,
     true,
     true,
     false},
    {"own then another own one opens the move panel towards it",
     {"Alfa", "Beta"},
     {"Перемещение", "Куда: Beta", "Количество: 1", "Время: 3"},
     {},
     false,
     nullptr,
     true,
     false,
     true,
     true},
    {"a full own target opens nothing, says why and the first keeps blinking",
     {"Alfa", "Full"},
     {},
     {"На планете не может быть более 99 кораблей"},
     true,
     "Alfa",
     false,
     true,
     false,
     false},
    {"the next click takes the refusal away",
     {"Alfa", "Full", "empty"},
     {},
     {},
     false,
     nullptr,
     false,
     false,
     false,
     false},
    {"the next turn takes the refusal away and the blink goes on",
     {"Alfa", "Full", "next"},
     {},
     {},
     true,
     "Alfa",
     false,
     false,
     false,
     false},
    {"the cancel button takes the refusal away with the blink",
     {"Busy", "no"},
     {},
     {},
     false,
     nullptr,
     false,
     false,
     false,
     false},
    {"own with no ships then enemy stops the blink and opens nothing",
     {"Bare", "Nez"},
     {},
     {},
     false,
     nullptr,
     true,
     false,
     false,
     false},
    {"empty cell while blinking leaves nothing pending",
     {"Alfa", "empty"},
     {},
     {},
     false,
     nullptr,
     false,
     false,
     false,
     false},
    {"enemy planet with nothing selected does nothing",
     {"Nez"},
     {},
     {},
     false,
     nullptr,
     false,
     false,
     false,
     false},
    {"a refusal stays while the planet blinks",
     {"Busy"},
     {},
     {"На этой планете уже идет производство кораблей"},
     true,
     "Busy",
     false,
     true,
     false,
     false},
    {"the refusal goes when the blink stops",
     {"Busy", "empty"},
     {},
     {},
     false,
     nullptr,
     false,
     false,
     false,
     false},
    {"a full own planet selected first refuses production",
     {"Full"},
     {},
     {"На планете не может быть более 99 кораблей"},
     true,
     "Full",
     false,
     true,
     false,
     false},
    {"cancel of production stops the blink",
     {"Alfa", "no"},
     {},
     {},
     false,
     nullptr,
     false,
     false,
     false,
     false},
    {"a move preview is stopped by the next click",
     {"Alfa", "Nez", "Beta"},
     {"Производство", "Планета: Beta", "Количество: 1", "Срок: 7"},
     {},
     true,
     "Beta",
     false,
     true,
     true,
     false},
};

class ClickSequenceTest : public BoardInputTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickSequenceTest, LeavesItsPanelsAndPendingState) {
  const ClickCase& c = GetParam();
  Run(c.steps);
  // Bound after the steps have run, so it shows the final selection. The variant holds one
  // alternative at a time, so a case can't expect both pending flags to be true.
  const Selection& s = window.Input().State();
  const std::optional<int> blinking = window.Input().BlinkingPlanet();
  EXPECT_EQ(Texts("picGameA"), c.orderPanel);
  EXPECT_EQ(Texts("picGameH"), c.message);
  EXPECT_EQ(blinking.has_value(), c.blinking);
  if (c.blinkingPlanet != nullptr) {
    // An empty optional compares unequal to a cell number, so a missing blink fails here without
    // an exception.
    EXPECT_EQ(blinking, cells.at(c.blinkingPlanet));
  }
  EXPECT_EQ(std::holds_alternative<ChoosingMoveAmount>(s), c.movePending);
  EXPECT_EQ(std::holds_alternative<ChoosingBuildAmount>(s), c.productionPending);
  for (const char* control : {"scrWrPl", "butAy", "butAn"})
    EXPECT_EQ(Shown(control), c.controlsShown) << control;
  EXPECT_EQ(window.Input().Previewing(), c.previewing);
}

INSTANTIATE_TEST_SUITE_P(Board, ClickSequenceTest, ::testing::ValuesIn(kClickCases),
                         [](const ::testing::TestParamInfo<ClickCase>& param) {
                           // Test names may hold only letters, digits and underscores, so spaces
                           // and punctuation are dropped: "cancel of production stops the blink"
                           // becomes "cancelofproductionstopstheblink". Two cases whose names
                           // differ only in the dropped characters would clash.
                           std::string name;
                           for (const char* c = param.param.name; *c != '\0'; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// The order panel's controls are on screen and take the pointer while an order is open; between
// them, and everywhere once they are hidden again, the pointer reaches what lies beneath, as
// before any click.
TEST_F(BoardInputTest, OrderControlsTakeThePointerOnlyWhereAndWhileShown) {
  const char* const names[] = {"scrWrPl", "butAy", "butAn"};
  const QPoint between(957, 543);  // between the confirm and cancel buttons
  // Recorded before any click, while the controls are hidden, as the reference for the check after
  // they are hidden again.
  std::map<std::string, QWidget*> beneath;
  for (const char* name : names) beneath[name] = window.childAt(window.Control(name)->geometry().center());
  QWidget* const beneathBetween = window.childAt(between);
  const auto reaches = [&](const char* name) {
    QWidget* control = window.Control(name);
    QWidget* hit = window.childAt(control->geometry().center());
    // `childAt` returns the innermost widget, so a control built from several widgets may answer
    // with one of its children.
    return hit == control || control->isAncestorOf(hit);
  };

  Click(cells["Alfa"]);
  for (const char* name : names) {
    EXPECT_TRUE(window.Control(name)->isVisible()) << name;
    EXPECT_TRUE(reaches(name)) << name;
  }
  EXPECT_EQ(window.childAt(between), beneathBetween);

  Click(cells["empty"]);
  for (const char* name : names) {
    EXPECT_FALSE(window.Control(name)->isVisible()) << name;
    EXPECT_EQ(window.childAt(window.Control(name)->geometry().center()), beneath[name]) << name;
  }
  EXPECT_EQ(window.childAt(between), beneathBetween);
}

TEST_F(BoardInputTest, BlinkAlternatesTheOverlayAndEndsWithIt) {
  const int alfa = cells["Alfa"];
  const Planet& p = state->Planets[alfa];
  // Copies the planet's square from the visible board at each call, so pictures taken at different
  // moments can be compared.
  const auto shown = [&] { return painter.VisibleBoard().copy(p.X, p.Y, kSpriteSize, kSpriteSize); };
  const QImage normal = shown();
  // No blink for a while: the overlay goes at once, and the blink's own timer brings it back.
  Click(alfa);
  EXPECT_NE(shown(), normal);
  QElapsedTimer waited;
  waited.start();
  while (shown() != normal && waited.elapsed() < 3 * BoardInput::kBlinkMilliseconds) QTest::qWait(20);
  EXPECT_EQ(shown(), normal);
  // From here the phases are stepped by hand, without waiting for the timer: overlay off, on, then
  // off again. The last click therefore arrives while the overlay is missing and has to bring it
  // back.
  window.Input().BlinkStep();
  EXPECT_NE(shown(), normal);
  window.Input().BlinkStep();
  EXPECT_EQ(shown(), normal);
  window.Input().BlinkStep();
  EXPECT_NE(shown(), normal);
  Click(cells["empty"]);
  EXPECT_EQ(shown(), normal);
}

// Selected again soon after the last change, the planet keeps its look until half a second has
// passed since that change.
TEST_F(BoardInputTest, ABlinkSoonAfterTheLastChangeWaitsForTheHalfSecond) {
  const int alfa = cells["Alfa"];
  const Planet& p = state->Planets[alfa];
  const auto shown = [&] { return painter.VisibleBoard().copy(p.X, p.Y, kSpriteSize, kSpriteSize); };
  const QImage normal = shown();
  QElapsedTimer sinceChange;
  Click(alfa);
  // Started after the click has returned, so it can read slightly less than the time since the
  // overlay changed.
  sinceChange.start();
  Click(cells["empty"]);
  Click(alfa);
  const QImage again = shown();
  // The clock is read after the picture was taken. If less than half a period has passed by now,
  // the picture is surely from before the next change was due; on a slow machine it proves
  // nothing, so the test is skipped.
  if (sinceChange.elapsed() >= BoardInput::kBlinkMilliseconds / 2) GTEST_SKIP() << "clicks too slow to tell";
  EXPECT_EQ(again, normal);
  while (shown() == normal && sinceChange.elapsed() < 3 * BoardInput::kBlinkMilliseconds) QTest::qWait(10);
  EXPECT_NE(shown(), normal);
  // A timer may fire a little early, never much.
  EXPECT_GE(sinceChange.elapsed(), BoardInput::kBlinkMilliseconds - 20);
}

// An opponent takes the blinking planet in a turn: the blink stops and leaves the planet as the
// capture drew it, the battle mark included.
TEST_F(BoardInputTest, ABlinkingPlanetTakenInATurnKeepsItsBattleMark) {
  const int alfa = cells["Alfa"];
  const Planet& p = state->Planets[alfa];
  const auto shown = [&] { return painter.VisibleBoard().copy(p.X, p.Y, kSpriteSize, kSpriteSize); };
  Click(alfa);
  state->Planets[alfa].Owner = OwnerCode(Side::Opponent1);
  // The mark carries the number of its own cell, because the painter ignores a mark stored for
  // another cell.
  state->EventMarks[alfa] = EventMark{true, static_cast<std::int16_t>(alfa), 2};
  painter.RedrawPlanetKeepingEvent(Side::Opponent1, alfa);
  painter.CopyBoard();
  const QImage captured = shown();
  // This redraw leaves the mark out for an opponent's planet. The difference from `captured`
  // proves the mark is visible; without it the final comparison could pass with no mark at all.
  // The planet is then drawn with its mark again before the blink step.
  painter.RedrawPlanet(Side::Opponent1, alfa);
  painter.CopyBoard();
  ASSERT_NE(shown(), captured) << "the mark must show on the planet";
  painter.RedrawPlanetKeepingEvent(Side::Opponent1, alfa);
  painter.CopyBoard();

  window.Input().BlinkStep();
  EXPECT_FALSE(window.Input().BlinkingPlanet());
  EXPECT_EQ(shown(), captured);
}

// Alfa is at column 2 and Nez at column 6 of the same row 5, so column 4 lies halfway along the
// route.
TEST_F(BoardInputTest, RoutePreviewMarksTheWayAndCancelErasesIt) {
  const auto at = [&](int column, int row) {
    return painter.VisibleBoard().copy(CornerX(column), CornerY(row), kSpriteSize, kSpriteSize);
  };
  // What an empty cell looks like once drawn on.
  painter.EraseCell(CellAt(15, 15));
  painter.CopyBoard();
  // A cell that was never drawn on shows the board's background instead, so the reference comes
  // from an erased cell, which is also what a cancelled route leaves behind.
  const QImage empty = at(15, 15);
  Run({"Alfa", "Nez"});
  EXPECT_NE(at(4, 5), empty);
  // Several preview steps pass, so the mark must outlast the first one.
  QTest::qWait(3 * BoardInput::kPreviewMilliseconds);
  EXPECT_NE(at(4, 5), empty);
  Run({"no"});
  EXPECT_FALSE(window.Input().Previewing());
  // Checked off-screen as well: a mark left there could come back with a later copy.
  EXPECT_EQ(painter.SourceBoard().copy(CornerX(4), CornerY(5), kSpriteSize, kSpriteSize), empty);
  EXPECT_EQ(at(4, 5), empty);
}

TEST_F(BoardInputTest, ConfirmedMoveSendsTheChosenAmount) {
  Run({"Alfa", "Nez"});
  Bar().setProperty("value", 25);
  // Moving the bar must update the open panel at once; index 2 is the amount line.
  EXPECT_EQ(Texts("picGameA").value(2), "Количество: 25");
  Run({"yes"});
  // Of Alfa's 40 ships 25 leave, so 15 stay.
  EXPECT_EQ(state->Planets[cells["Alfa"]].Ships, 15);
  EXPECT_EQ(state->ShipsInFlight[0], 25);
  EXPECT_FALSE(window.Input().Previewing());
  EXPECT_THAT(Texts("picGameA"), IsEmpty());
  // The focus returns to the board, which is where the turn keys are handled.
  EXPECT_EQ(window.Board().hasFocus(), true);
}

// The bar ignores a maximum of 1 and keeps the previous one; the panel and the order still take 1.
TEST_F(BoardInputTest, PanelOfOneAfterALargerOneShowsAndSendsOne) {
  // Opens and cancels a panel for 40 ships first, so the bar already has a large maximum when
  // Solo, with its single ship, is selected.
  Run({"Alfa", "Nez", "no"});
  Run({"Solo", "Nez"});
  EXPECT_GT(Bar().property("Max").toInt(), 1);
  // The bar accepts 30, but the amount must be held to Solo's one ship in both the panel and the
  // order.
  Bar().setProperty("value", 30);
  EXPECT_EQ(Texts("picGameA"), QStringList({"Перемещение", "Куда: Nez", "Количество: 1", "Время: 16"}));
  Run({"yes"});
  EXPECT_EQ(state->Planets[cells["Solo"]].Ships, 0);
  EXPECT_EQ(state->ShipsInFlight[0], 1);
}

TEST_F(BoardInputTest, ProductionPanelOfOneOrdersOne) {
  // With 98 ships and a limit of 99 there is room for exactly one more.
  const int almostFull = Put(8, 8, Side::Player, 98, "Almost");
  cells["Almost"] = almostFull;
  // Gives the bar a larger maximum to keep, so that the value 50 can be set below.
  Run({"Alfa", "no"});
  Run({"Almost"});
  Bar().setProperty("value", 50);
  EXPECT_EQ(Texts("picGameA").value(2), "Количество: 1");
  Run({"yes"});
  const WorkOrder& order = state->OrdersOf(Side::Player)[almostFull];
  EXPECT_TRUE(order.Active);
  EXPECT_EQ(order.Amount, 1);
  EXPECT_FALSE(window.Input().BlinkingPlanet());
}

// The confirm button's own refusal outlasts the blink it stops, until the next click.
TEST_F(BoardInputTest, ARefusedConfirmSaysWhyUntilTheNextClick) {
  Run({"Alfa"});
  state->OrdersOf(Side::Player)[cells["Alfa"]].Active = true;
  Run({"yes"});
  EXPECT_FALSE(window.Input().BlinkingPlanet());
  EXPECT_EQ(Texts("picGameH"), QStringList({"Данная планета уже производит корабли"}));
  // No timer of the blink takes it away either.
  QTest::qWait(BoardInput::kBlinkMilliseconds + 100);
  EXPECT_EQ(Texts("picGameH"), QStringList({"Данная планета уже производит корабли"}));
  Run({"Beta"});
  EXPECT_THAT(Texts("picGameH"), IsEmpty());
}

TEST_F(BoardInputTest, EnterPressedTwiceQuicklyRunsOneTurn) {
  for (int press = 0; press < 2; ++press) {
    // Posted rather than sent, so both presses are already queued when the first one is handled.
    // The queue takes ownership of the events, hence `new`.
    QCoreApplication::postEvent(&window.Board(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}));
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(state->TurnNumber, 1);
  // A press after the first turn has finished runs another one, so the guard against double
  // presses doesn't last. Key_Enter is the keypad key, Key_Return the main one.
  QTest::keyClick(&window.Board(), Qt::Key_Enter);
  EXPECT_EQ(state->TurnNumber, 2);
}

TEST_F(BoardInputTest, ATurnDropsThePendingOrderButTheBlinkGoesOn) {
  Run({"Alfa"});
  ClickControl("butNext");
  // The selection and the blink are separate: the state is already empty while a planet still
  // blinks.
  EXPECT_TRUE(std::holds_alternative<NothingSelected>(window.Input().State()));
  EXPECT_TRUE(window.Input().BlinkingPlanet());
  EXPECT_FALSE(Shown("scrWrPl"));
  EXPECT_TRUE(Shown("butNext"));
  EXPECT_TRUE(window.Board().hasFocus());
  // The next click on another own planet selects it rather than targeting it.
  Run({"Beta"});
  EXPECT_EQ(Texts("picGameA").value(0), "Производство");
}

// The turn drops the selected planet's production order, but until the turn ends a click on
// another planet of the player still makes that one the target.
TEST_F(BoardInputTest, InsideATurnTheSelectionStillPicksATarget) {
  Run({"Alfa"});
  // Keeps the turn open long enough for the nested timers to fire inside it.
  window.SetClosingPause(50);
  // Stays -1 if the inner timer hasn't fired by the time the button click returns, which fails the
  // check below.
  int turnAtClick = -1;
  QStringList panelAtClick;
  // The second timer fires once the turn has begun, at its next pass of the event loop.
  QTimer::singleShot(0, &window, [&] {
    QTimer::singleShot(0, &window, [&] {
      turnAtClick = state->TurnNumber;
      Run({"Beta"});
      panelAtClick = Texts("picGameA");
    });
  });
  ClickControl("butNext");
  EXPECT_EQ(turnAtClick, 1);
  // A move towards Beta, whereas the same click after the turn opens Beta's production panel.
  EXPECT_EQ(panelAtClick, QStringList({"Перемещение", "Куда: Beta", "Количество: 1", "Время: 3"}));
}

// What a widget repainted.
struct PaintSpy : QObject {
  QRegion painted;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

// A blink step redraws one cell: the board repaints only that area.
TEST_F(BoardInputTest, BlinkStepRepaintsOnlyItsCell) {
  PaintSpy spy;
  Run({"Alfa"});
  // Lets the repaints caused by the click finish before the spy starts, or they would count as the
  // blink step's.
  QCoreApplication::processEvents();
  window.Board().installEventFilter(&spy);
  window.Input().BlinkStep();
  // Repaints are delivered through the event loop, so it has to run before the region is read.
  QTest::qWait(50);
  const Planet& p = state->Planets[cells["Alfa"]];
  const QRect cell(p.X, p.Y, kSpriteSize, kSpriteSize);
  EXPECT_FALSE(spy.painted.isEmpty());
  // The margin of two pixels allows for label glyphs that reach slightly past the sprite.
  EXPECT_TRUE(cell.marginsAdded(QMargins(2, 2, 2, 2)).contains(spy.painted.boundingRect()));
}

// The board shows no focus: the focus leaving it for a control and coming back repaints none of it.
TEST_F(BoardInputTest, FocusLeavingAndComingBackRepaintsNoBoard) {
  // A visible sibling that accepts focus, so the board has somewhere to lose it to.
  QWidget control(&window);
  control.setFocusPolicy(Qt::StrongFocus);
  control.show();
  // Focus is only held in an active window, so the window is activated first. The wait then lets
  // the repaints from showing the control finish before the spy is installed.
  window.activateWindow();
  window.Board().setFocus();
  QTest::qWait(50);
  ASSERT_TRUE(window.Board().hasFocus());
  PaintSpy spy;
  window.Board().installEventFilter(&spy);
  control.setFocus();
  QTest::qWait(50);
  // Without a real change of focus, an empty painted region would prove nothing.
  ASSERT_TRUE(control.hasFocus());
  window.Board().setFocus();
  QTest::qWait(50);
  EXPECT_TRUE(window.Board().hasFocus());
  EXPECT_TRUE(spy.painted.isEmpty()) << spy.painted.boundingRect().width();
}

}  // namespace
}  // namespace quorvane::testing
