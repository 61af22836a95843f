/*
 * Checks what the window's text panels and turn buttons show, and that the texts fit the panels
 * they are drawn on. The first tests arrange the game state, trigger the window by a hover, a
 * click, a report or the end of a turn, and read the result back through Texts and Shown. A change
 * made straight to the state reaches a panel only through such a trigger, so it has to come first.
 * The later tests take full texts from the formatters, such as PlanetInfo and ReportPanelTexts,
 * and compare them with what FitPanelText or the panel made of them, by position, by width and by
 * pixels.
 */
#include <gmock/gmock.h>

#include <QFontMetricsF>

#include "StarsFixture.h"
#include "rules/Fleets.h"
#include "rules/Production.h"
#include "support/PanelFitting.h"
#include "texts/EventTexts.h"
#include "texts/InfoPanelTexts.h"
#include "texts/PanelTextPainting.h"
#include "texts/StatisticsTexts.h"
#include "window/StarsLayout.h"

namespace quorvane::testing {
namespace {

using ::testing::IsEmpty;

class StarsPanelsTest : public StarsFixture {};

TEST_F(StarsPanelsTest, IsABorderlessWindowAtTheScreensTopLeftCorner) {
  EXPECT_EQ(window.geometry(), QRect(0, 0, 1024, 740));
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window.windowTitle(), "Quorvane");
}

TEST_F(StarsPanelsTest, StartsWithOnlyTheNextTurnButtonOfTheTurnControls) {
  for (const char* name : kHiddenAtStart) EXPECT_FALSE(Shown(name)) << name;
  EXPECT_TRUE(Shown("butNext"));
  EXPECT_EQ(Texts("picGameCR"), QStringList{QString::fromUtf8(kAboutLine)});
}

// Development and resources are set after the planet is drawn, so the panel has to read them from
// the state at the moment of the hover. The cell carries no fleet mark, so the fleet panel stays
// empty.
TEST_F(StarsPanelsTest, HoverOverAPlanetShowsItInItsPanel) {
  const int cell = Put(3, 4, Side::Opponent2, 42, "Vexa");
  state->Planets[cell].Development = 7;
  state->Planets[cell].Resources = 9;
  Hover(cell);
  EXPECT_EQ(Texts("picGameS"),
            QStringList({"Планета: Vexa", "Ст.: Оппонент 2", "Корабли: 42", "Развитие: 7", "Ресурсы: 9"}));
  EXPECT_THAT(Texts("picGameN"), IsEmpty());
}

TEST_F(StarsPanelsTest, HoverOverAProducingPlanetShowsItsOrder) {
  const int cell = Put(3, 4, Side::Player, 20, "Mira");
  Game& game = window.Rules();
  ASSERT_TRUE(PlaceProductionOrder(game, cell, 12));
  // The term is read from the placed order, so the test holds whatever number of turns the rules
  // give for 12 ships.
  const int term = state->OrdersOf(Side::Player)[cell].TurnsLeft;
  Hover(cell);
  EXPECT_EQ(Texts("picGameW"),
            QStringList({"Производство", QString("Срок: %1").arg(term), "Количество: 12", "Планета: Mira"}));
  EXPECT_EQ(Texts("picGameS").value(1), "Ст.: Ваша");
}

// Dispatched towards a target four cells away in its row: on its first cell two turns remain.
TEST_F(StarsPanelsTest, HoverOverAFleetShowsItsShipsTargetAndRemainingTurns) {
  const int source = Put(2, 6, Side::Player, 30, "Home");
  const int target = Put(6, 6, Side::Independents, 10, "Far");
  Game& game = window.Rules();
  // DispatchFleet takes only the number of ships; source and target come from the move order
  // opened here, so this call has to be first.
  OpenMoveOrder(game, source, target);
  DispatchFleet(game, 12);
  // The source is in column 2, so the fleet stands in column 3 right after it is sent, and the
  // target's name comes from the fleet's order and not from the cell under the pointer.
  const int first = CellAt(3, 6);
  ASSERT_TRUE(state->Planets[first].FleetMark);
  Hover(first);
  EXPECT_EQ(Texts("picGameN"),
            QStringList({"Корабли", "Статус: Ваши", "Количество: 12", "Куда: Far", "Осталось: 2 x."}));
  EXPECT_THAT(Texts("picGameS"), IsEmpty());
}

// A hover over an empty cell empties three panels, but the production panel only while nothing
// else is using it. The second half puts a report there and repeats the same hover.
TEST_F(StarsPanelsTest, HoverOverAnEmptyCellClearsPlanetFleetAndUnusedProductionPanels) {
  const int cell = Put(3, 4, Side::Player, 20, "Mira");
  ASSERT_TRUE(PlaceProductionOrder(window.Rules(), cell, 5));
  Hover(cell);
  ASSERT_FALSE(Texts("picGameW").isEmpty());
  Hover(CellAt(10, 10));
  EXPECT_THAT(Texts("picGameS"), IsEmpty());
  EXPECT_THAT(Texts("picGameN"), IsEmpty());
  EXPECT_THAT(Texts("picGameW"), IsEmpty());

  // An open production panel keeps the panel while the pointer passes empty cells.
  const int other = Put(5, 5, Side::Player, 20, "Nova");
  state->Planets[other].Producing = false;
  Click(other);
  // The built-ships report shares picGameW with the production order shown on hover, so the hover
  // that emptied the panel above would wipe the report too if the panel did not count as open.
  window.Rules().view.ShowReport(
      {.kind = ReportKind::ShipsBuilt, .cell = static_cast<std::int16_t>(other), .ships = 3});
  Hover(CellAt(10, 10));
  EXPECT_EQ(Texts("picGameW"), (QStringList{"Корабли построены", "Планета: Nova", "Количество: 3"}));
}

TEST_F(StarsPanelsTest, ReportViewerStepsThroughTheLinesOfTheTurn) {
  const auto cell = static_cast<std::int16_t>(Put(5, 5, Side::Player, 20, "Nova"));
  // The amounts are 1, 2 and 3, so each line's text tells which report is on show.
  for (int i = 0; i < 3; ++i)
    state->AddReport({.kind = ReportKind::ShipsBuilt, .cell = cell, .ships = i + 1});
  window.EndTurn(false);
  EXPECT_EQ(Texts("picMesID"), QStringList{"1 из 3"});
  EXPECT_EQ(Texts("picGameST"),
            QStringList{"Завершено строительство кораблей на планете Nova в количестве 1 шт."});
  // A button is shown only where there is a line to step to: Left is missing on the first line,
  // Right on the last, and both are there on the second.
  EXPECT_FALSE(Shown("butLeft"));
  EXPECT_TRUE(Shown("butRight"));
  ClickControl("butRight");
  ClickControl("butRight");
  EXPECT_EQ(Texts("picMesID"), QStringList{"3 из 3"});
  EXPECT_EQ(Texts("picGameST"),
            QStringList{"Завершено строительство кораблей на планете Nova в количестве 3 шт."});
  EXPECT_TRUE(Shown("butLeft"));
  EXPECT_FALSE(Shown("butRight"));
  ClickControl("butLeft");
  EXPECT_EQ(Texts("picMesID"), QStringList{"2 из 3"});
  EXPECT_TRUE(Shown("butLeft"));
  EXPECT_TRUE(Shown("butRight"));
}

TEST_F(StarsPanelsTest, ATurnWithoutReportLinesShowsNoneAndNoButtons) {
  // The first turn gives the viewer two lines to show. The second turn has none, so the texts and
  // buttons left from the first must be cleared and not merely left alone.
  state->AddReport(testing::kFillerReport);
  state->AddReport(testing::kFillerReport);
  window.EndTurn(false);
  state->ReportCount = 0;
  window.EndTurn(false);
  EXPECT_THAT(Texts("picMesID"), IsEmpty());
  EXPECT_THAT(Texts("picGameST"), IsEmpty());
  EXPECT_FALSE(Shown("butLeft"));
  EXPECT_FALSE(Shown("butRight"));
}

TEST_F(StarsPanelsTest, TurnNumberAndStatusFollowTheTurn) {
  // The player's planet keeps the game going; without one, as in the next test, the same click
  // loses it.
  Put(0, 0, Side::Player, 20);
  Put(24, 21, Side::Independents, 99);
  ClickControl("butNext");
  EXPECT_EQ(Texts("picGameNP"), QStringList{"Ход: 1"});
  // The status panel names the phases while the turn runs and is empty again once it is the
  // player's move.
  EXPECT_THAT(Texts("picGameAI"), IsEmpty());
  EXPECT_TRUE(Shown("butNext"));
  EXPECT_EQ(Texts("picGameSP").value(0), "Статистика");
}

TEST_F(StarsPanelsTest, TheEndOfTheGameKeepsItsStatusAndHidesTheNextTurnButton) {
  // The player owns nothing on this board, so the first turn ends the game as lost.
  Put(24, 21, Side::Independents, 99);
  ClickControl("butNext");
  EXPECT_EQ(Texts("picGameAI"), QStringList{"Вы проиграли"});
  EXPECT_FALSE(Shown("butNext"));
}

// The longest texts of each panel, at their left edge, in the window's fonts.
TEST_F(StarsPanelsTest, TheLongestTextsFitTheirPanels) {
  // A text with the x at which its panel starts it.
  struct Fit {
    const char* panel;
    double left;
    QString text;
  };
  // Where a text is centred by its length, the left edge is worked out here: 1000 - 52 * 13 is
  // 344, and divided by 15 it gives about 22.9 for the 13 characters of the planet line. More
  // characters give a smaller left edge, which the second check keeps from going below 0.
  const Fit fits[] = {
      {"picGameS", 1, "Ст.: Независимость"},
      {"picGameS", (1000 - 52 * 13) / 15.0, "Планета: Wxyz"},
      {"picGameW", 7, "Корабли построены"},
      {"picGameW", 1, "Количество: 99"},
      {"picGameN", 1, "Статус: Оппонент 5"},
      {"picGameN", 1, "Количество: 550"},
      {"picGameAI", 9, "Ход оппонента 5"},
      {"picGameAI", 9, "Сбор статистики"},
      {"picGameAI", 7, "Ход независимых"},
      {"picGameSP", 1, "Независимые: 9999"},
      {"picGameSP", 1, "Оппонент 5: 9999"},
      {"picGameAP", 1, "Захвачено: 99"},
      {"picGameA", 1, "Количество: 255"},
      {"picGameNP", (900 - 52 * 10) / 15.0, "Ход: 99999"},
      {"picMesID", (500 - 40 * 7) / 15.0, "99 из 99"},
      {"picGameH", 0, "Вы не можете производить корабли одновременно"},
      {"picGameH", 0, "На этой планете уже идет производство кораблей"},
      {"picGameH", 0, "Игра не сохранена: в папку программы"},
      {"picGameH", 0, "Игра не сохранена: в Вашу папку данных"},
      {"picGameH", 0, "Игра не сохранена: нет места на диске"},
      {"picGameH", 0, "Игра не сохранена: нет прав на запись"},
      {"picGameH", 0, "Файл game.sav поврежден,"},
      {"picGameCR", 0, QString::fromUtf8(kAboutLine)},
  };
  for (const Fit& fit : fits) {
    const PicturePanel* panel = window.PanelNamed(fit.panel);
    EXPECT_LE(fit.left + panel->TextWidth(fit.text), panel->width())
        << fit.panel << " " << fit.text.toStdString();
    EXPECT_GE(fit.left, 0) << fit.panel;
  }
  // Two lines of the message line stay inside its 29 pixels.
  const PicturePanel* message = window.PanelNamed("picGameH");
  // The second line starts at y 13, and a pixel of excess is allowed: with a height of 29 the font
  // may be up to 17 pixels high.
  EXPECT_LE(13 + QFontMetricsF(WindowFont()).height(), message->height() + 1.0);
}

// The titles placed by hand for the Russian texts' lengths are placed by the font's measures now:
// centred on the Russian text's own centre, which gives every Russian text exactly its old corner
// and its old pixels.
TEST_F(StarsPanelsTest, TunedRussianTitlesKeepTheirPlacesAndPixels) {
  // The order and the fleet are written straight into the state, so the amounts and terms are
  // fixed and no rule has to run. The planet's flag is set along with its order, and the cell's
  // mark along with the fleet's Cell, so that the two sides of each agree.
  const int home = Put(3, 2, Side::Player, 9);
  state->Planets[home].Producing = true;
  state->OrdersOf(Side::Player)[home] = {
      .Amount = 9, .TurnsLeft = 3, .Active = true, .Cell = static_cast<std::int16_t>(home)};
  const int fleetCell = Put(5, 2, Side::Player, 0);
  state->Planets[fleetCell].FleetMark = true;
  ShipMove& fleet = state->FleetsOf(Side::Player)[1];
  fleet.Active = true;
  fleet.Cell = static_cast<std::int16_t>(fleetCell);
  fleet.Ships = 5;
  const auto at = static_cast<std::int16_t>(home);
  // A title and the corner, in pixels of its panel, where it has to land.
  struct Case {
    const char* panel;
    PanelText text;
    QPointF corner;
  };
  // Only the first text of each formatter, its title, is taken; the lines under it are not checked
  // here.
  std::vector<Case> cases = {
      {"picGameW", ProductionInfo(*state, home).front(), {19, 1}},
      {"picGameN", FleetInfo(*state, fleetCell).front(), {32, 1}},
      {"picGameW",
       ReportPanelTexts(*state, {.kind = ReportKind::ShipsBuilt, .cell = at, .ships = 9}).front(),
       {7, 1}},
      {"picGameAP", ReportPanelTexts(*state, {ReportKind::BattleWon, at, 1, 1}).front(), {35, 1}},
      {"picGameAP", ReportPanelTexts(*state, {ReportKind::AttackLost, at, 1, 1}).front(), {28, 1}},
      {"picGameA", OrderPanelTexts(*state, {OrderKind::Production, home, 1, 1}).front(), {20, 0}},
      {"picGameA", OrderPanelTexts(*state, {OrderKind::Move, home, 1, 1}).front(), {20, 0}},
      {"picGameAI", PhaseText(TurnPhase::Player, 0), {11, 0}},
      {"picGameAI", PhaseText(TurnPhase::Independents, 0), {7, 0}},
      {"picGameAI", PhaseText(TurnPhase::Statistics, 0), {9, 0}},
      {"picGameAI", ResultTexts(GameResult::Won).front(), {21, 0}},
      {"picGameAI", ResultTexts(GameResult::Lost).front(), {19, 0}},
  };
  for (int opponent = 1; opponent <= kOpponentCount; ++opponent)
    cases.push_back({"picGameAI", PhaseText(TurnPhase::Opponent, opponent), {9, 0}});
  const PanelTexts statistics = StatisticsTexts({}, GameStatisticsRows(1));
  // Three texts of the statistics panel are checked, at heights 1, 13 and 109, each with its own
  // x.
  for (std::size_t i = 0; i < 3; ++i)
    cases.push_back(
        {"picGameSP", statistics[i], std::array{QPointF(25, 1), QPointF(32, 13), QPointF(35, 109)}[i]});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.panel) + " " + c.text.Text().toStdString());
    // The corners hold only for the wording a place was tuned for. If a text changes, the test
    // stops here instead of reporting a moved corner.
    ASSERT_EQ(c.text.tunedFor, c.text.Text());
    const PicturePanel& panel = *window.PanelNamed(c.panel);
    const FittedPanelText fitted = FitPanelText(panel, c.text);
    EXPECT_EQ(fitted.at, c.corner);
    EXPECT_EQ(fitted.text, c.text.Text());
    // The same pixels as the text drawn straight at its old corner.
    PicturePanel placed(nullptr, panel.geometry());
    PicturePanel straight(nullptr, panel.geometry());
    DrawPanelText(placed, c.text);
    straight.DrawText(c.corner, RoleColour(c.text.role), c.text.Text());
    EXPECT_EQ(placed.Picture(), straight.Picture());
  }
}

// A text without a name that would pass the panel's right edge moves left to meet it, never past
// the left edge; what is still too long loses letters of its words and never a figure. A tuned text
// wider than its original stays centred on it, inside the panel.
TEST_F(StarsPanelsTest, TextsTooLongForTheirPlaceMoveInThenShortenTheirWords) {
  const PicturePanel& panel = *window.PanelNamed("picGameAI");
  const double width = panel.width();
  const QString phase = QStringLiteral("Сбор статистики");
  // Started at x 50 the text would run past the right edge, so it moves left until its end meets
  // that edge, with all its letters kept.
  FittedPanelText fitted = FitPanelText(panel, PlainText(QPointF(50, 0), TextRole::Detail, phase));
  EXPECT_EQ(fitted, (FittedPanelText{QPointF(width - panel.TextWidth(phase), 0), phase}));

  // This one is wider than the whole panel. Moving it to x 0 is not enough, so letters give way to
  // an ellipsis while 9999, 5 and 32767 stay whole.
  const QString wide = QStringLiteral("Независимые: 9999, Оппонент 5: 32767");
  fitted = FitPanelText(panel, PlainText(QPointF(1, 0), TextRole::Detail, wide));
  EXPECT_EQ(fitted.at, QPointF(0, 0));
  EXPECT_LE(panel.TextWidth(fitted.text), width);
  EXPECT_TRUE(fitted.text.contains(QChar(0x2026)));
  EXPECT_EQ(Figures(fitted.text), (QStringList{"9999", "5", "32767"}));

  const PanelText tuned =
      TunedText(QPointF(80, 0), TextRole::Detail, QStringLiteral("Сбор статистики"), QStringLiteral("Ход 5"));
  fitted = FitPanelText(panel, tuned);
  // A tuned title obeys the right edge as well: it is pulled back until it ends there and loses no
  // letters.
  EXPECT_EQ(fitted.at, QPointF(width - panel.TextWidth(tuned.Text()), 0));
  EXPECT_EQ(fitted.text, tuned.Text());
}

// Names of wide letters, as long as the editor lets a map's names be and longer (a file may hold
// any): where a text with a name does not fit its panel, only the name is shortened, so every figure
// after it is drawn whole and inside the panel.
TEST_F(StarsPanelsTest, LongNamesNeverHideTheFigures) {
  // What a panel shows against what the formatter gave it, text by text.
  auto expectFitted = [this](const char* panelName, const PanelTexts& full) {
    const PicturePanel* panel = window.PanelNamed(panelName);
    const QStringList shown = Texts(panelName);
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(full.size())) << panelName;
    for (std::size_t i = 0; i < full.size(); ++i) {
      const QString& text = shown[static_cast<qsizetype>(i)];
      SCOPED_TRACE(std::string(panelName) + " " + text.toStdString());
      // A text is a prefix, a name and a suffix. Both ends must come through untouched, which
      // leaves only the name to shorten.
      EXPECT_TRUE(text.startsWith(full[i].prefix));
      EXPECT_TRUE(text.endsWith(full[i].suffix));
      // The width is added to the start the formatter chose, so a text with a name has to fit by
      // losing letters and not by moving left.
      EXPECT_LE(full[i].at.x() + panel->TextWidth(text), panel->width());
      EXPECT_GE(full[i].at.x(), 0);
      // A shortened name has to show it with an ellipsis; a text that fits must be left exactly as
      // it was.
      EXPECT_TRUE(text == full[i].Text() || text.contains(QChar(0x2026)));
    }
    // Nothing drawn reaches the panel's right edge (the window has no panel pictures here).
    const QImage& picture = panel->Picture();
    // The pixels are checked as well as the widths, since a glyph can reach beyond the width
    // measured for it.
    for (int y = 0; y < picture.height(); ++y)
      ASSERT_EQ(picture.pixelColor(picture.width() - 1, y), kPanelColour)
          << panelName << " row " << y << ": " << shown.join(" | ").toStdString();
  };
  const char* names[] = {"ШШШШШШШШШШ", "ЖЖЖЖЖЖЖЖЖЖ", "ЩМЩМЩМЩМЩМ", "ШЖЩМШЖЩМШЖЩМШЖЩМШЖЩМШЖЩМШЖЩМШЖЩМ"};
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(names[row]);
    // Each name gets a board row of its own, 0, 2, 4 and 6, so its fleet flies clear of the
    // planets and fleets of the names before it.
    const int home = Put(3, 2 * row, Side::Player, 99, names[row]);
    const int target = Put(7, 2 * row, Side::Independents, 99, names[row]);
    Game& game = window.Rules();
    ASSERT_TRUE(PlaceProductionOrder(game, home, 99));
    OpenMoveOrder(game, home, target);
    DispatchFleet(game, 99);

    // One hover fills both the planet and the production panel. The fleet is found one column on,
    // at 4, the first cell of its way from 3 to 7.
    Hover(home);
    expectFitted("picGameS", PlanetInfo(*state, home));
    expectFitted("picGameW", ProductionInfo(*state, home));
    Hover(CellAt(4, 2 * row));
    expectFitted("picGameN", FleetInfo(*state, CellAt(4, 2 * row)));

    const auto at = static_cast<std::int16_t>(home);
    const TurnReport reports[] = {{ReportKind::BattleWon, at, 18, 18},
                                  {ReportKind::BattleLost, at, 99, 99},
                                  {ReportKind::AttackHeld, at, 99, 99},
                                  {ReportKind::AttackLost, at, 99, 99},
                                  {.kind = ReportKind::ShipsBuilt, .cell = at, .ships = 99}};
    // Drops the reports left by the previous name's turn, so that the viewer below steps through
    // exactly the five added here.
    state->ReportCount = 0;
    for (const TurnReport& report : reports) {
      // Each report is shown at once in its own panel, picGameW for built ships and picGameAP for
      // battles, and is then added to the turn's list for the report line.
      window.ShowReport(report);
      expectFitted(report.kind == ReportKind::ShipsBuilt ? "picGameW" : "picGameAP",
                   ReportPanelTexts(*state, report));
      state->AddReport(report);
    }
    for (const OrderPanelContent& order : {OrderPanelContent{OrderKind::Production, home, 99, 99},
                                           OrderPanelContent{OrderKind::Move, target, 255, 99}}) {
      // The panel is filled directly with large amounts, without opening an order in the rules, so
      // the state stays as it was for the turn below.
      window.ShowOrderPanel(order);
      expectFitted("picGameA", OrderPanelTexts(*state, order));
    }
    // Puts the first of the five lines on show, so each one is checked before the step to the
    // next. The step after the fifth has no line to go to, and nothing is read after it.
    window.EndTurn(false);
    for (const TurnReport& report : reports) {
      expectFitted("picGameST", {ReportLine(*state, report)});
      window.StepReport(+1);
    }
  }
}

TEST_F(StarsPanelsTest, ClickingAPanelReturnsTheFocusToTheBoard) {
  // The focus is first moved away from the board; otherwise the board could still have it from
  // before and the click would prove nothing.
  window.Control("butSave")->setFocus();
  QTest::mouseClick(window.PanelNamed("picGameSP"), Qt::LeftButton);
  EXPECT_TRUE(window.Board().hasFocus());
}

}  // namespace
}  // namespace quorvane::testing
