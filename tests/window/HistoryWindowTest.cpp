#include <gmock/gmock.h>

#include <QAccessible>
#include <QChartView>
#include <QFile>
#include <QFileInfo>
#include <QLineSeries>
#include <QScreen>
#include <QToolTip>
#include <optional>

#include "StarsFixture.h"
#include "texts/StatisticsTexts.h"
#include "turn/Turn.h"
#include "window/StarsLayout.h"
#include "window/frmHistory.h"

namespace quorvane::testing {
namespace {

// The line's height at a turn, between its points: what the chart draws there.
std::optional<double> DrawnAt(const QLineSeries& line, int turn) {
  const QList<QPointF> points = line.points();
  for (qsizetype i = 0; i < points.size(); ++i) {
    if (points[i].x() == turn) return points[i].y();
    if (i > 0 && points[i - 1].x() < turn && turn < points[i].x()) {
      const double along = (turn - points[i - 1].x()) / (points[i].x() - points[i - 1].x());
      return points[i - 1].y() + along * (points[i].y() - points[i - 1].y());
    }
  }
  return std::nullopt;
}

std::vector<std::pair<int, int>> DrawnPoints(const QLineSeries& line, const GameHistory& history) {
  std::vector<std::pair<int, int>> points;
  for (const HistoryTurn& turn : history.Turns()) {
    const std::optional<double> height = DrawnAt(line, turn.turn);
    points.emplace_back(turn.turn, height ? *height : -1);
  }
  return points;
}

std::vector<std::pair<int, int>> Recorded(const GameHistory& history, HistoryFigure figure, Side side) {
  std::vector<std::pair<int, int>> points;
  for (const HistoryTurn& turn : history.Turns()) {
    const auto& figures = figure == HistoryFigure::Planets ? turn.planets : turn.forces;
    points.emplace_back(turn.turn, figures[OwnerCode(side)]);
  }
  return points;
}

// Every side that took part has a line in both charts with the record's figures; no other side.
void ExpectLinesOf(const frmHistory& chart, const GameHistory& history, int sidesInPlay) {
  for (Side side : kAllSides) {
    for (HistoryFigure figure : {HistoryFigure::Planets, HistoryFigure::Forces}) {
      SCOPED_TRACE(OwnerCode(side) * 10 + static_cast<int>(figure));
      const QLineSeries* line = chart.Line(figure, side);
      if (OwnerCode(side) >= sidesInPlay) {
        EXPECT_EQ(line, nullptr);
        continue;
      }
      ASSERT_NE(line, nullptr);
      // The line passes through every recorded figure, which the readout gives too.
      EXPECT_EQ(DrawnPoints(*line, history), Recorded(history, figure, side));
      for (const HistoryTurn& turn : history.Turns()) {
        const auto& figures = figure == HistoryFigure::Planets ? turn.planets : turn.forces;
        EXPECT_EQ(chart.Figure(figure, side, turn.turn), figures[OwnerCode(side)]);
      }
      EXPECT_EQ(line->name(), SideName(side));
      EXPECT_EQ(line->pen().color(), SideColour(side));
    }
  }
}

TEST(HistoryWindow, ItsLinesAreTheRecordedFiguresAndFollowTheTurns) {
  TestGame t;
  StartNewGame(t.game, 2, 3, 60);
  for (int turn = 0; turn < 8; ++turn) RunTurn(t.game);
  frmHistory chart(nullptr);
  chart.Follow(t.state->History);
  EXPECT_EQ(chart.windowTitle(), "История партии");
  // A screen reader names each chart by its title.
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(chart.View(HistoryFigure::Planets))->text(QAccessible::Name),
      "Планеты");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(chart.View(HistoryFigure::Forces))->text(QAccessible::Name),
            "Силы");
  ExpectLinesOf(chart, t.state->History, 5);

  // Later turns are appended to the same lines.
  const QLineSeries* players = chart.Line(HistoryFigure::Forces, Side::Player);
  for (int turn = 0; turn < 3; ++turn) RunTurn(t.game);
  chart.Follow(t.state->History);
  EXPECT_EQ(chart.Line(HistoryFigure::Forces, Side::Player), players);
  ExpectLinesOf(chart, t.state->History, 5);

  // Another game is drawn afresh.
  StartNewGame(t.game, 1, 1, 20);
  chart.Follow(t.state->History);
  ExpectLinesOf(chart, t.state->History, 3);
  EXPECT_EQ(chart.TurnsShown(), 1u);
}

// The player, the independents and opponents 1 and 2 with the same figures at every turn.
GameHistory EqualFigures() {
  std::vector<HistoryTurn> turns;
  for (int t = 0; t <= 10; ++t) {
    HistoryTurn turn{t, {}, {}};
    for (int side = 0; side < 4; ++side) {
      turn.planets[side] = 5;
      turn.forces[side] = 40;
    }
    turns.push_back(turn);
  }
  return GameHistory::Read(1, std::move(turns));
}

// The chart's plot area as its view shows it.
QImage PlotOf(const frmHistory& window, HistoryFigure figure) {
  QChartView& view = *window.View(figure);
  const QRectF plot = view.chart()->mapToScene(view.chart()->plotArea()).boundingRect();
  return view.grab().toImage().copy(view.mapFromScene(plot).boundingRect());
}

int PixelsNear(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      const int distance = std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                           std::abs(pixel.blue() - colour.blue());
      if (distance <= 24) ++count;
    }
  }
  return count;
}

// Equal figures draw the lines on one another: each still shows along the line, and the two
// pale colours differ in their dashes as well.
TEST(HistoryWindow, LinesOfEqualFiguresAllShow) {
  frmHistory window(nullptr);
  window.Follow(EqualFigures());
  window.resize(640, 720);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (HistoryFigure figure : {HistoryFigure::Planets, HistoryFigure::Forces}) {
    const QImage plot = PlotOf(window, figure);
    for (Side side : {Side::Player, Side::Independents, Side::Opponent1, Side::Opponent2}) {
      SCOPED_TRACE(SideName(side).toStdString());
      // A tenth of the line's length at the least.
      EXPECT_GT(PixelsNear(plot, SideColour(side)), plot.width() / 10);
    }
  }
  EXPECT_NE(window.Line(HistoryFigure::Planets, Side::Independents)->pen().dashPattern(),
            window.Line(HistoryFigure::Planets, Side::Opponent2)->pen().dashPattern());
}

// A record longer than the plot is wide is drawn by a few points a pixel column, thinned afresh
// when the window changes its width; the readout still gives every turn's own figures.
TEST(HistoryWindow, ALongRecordIsDrawnByWhatThePlotsWidthCanShow) {
  std::vector<HistoryTurn> turns;
  for (int t = 0; t < 4000; ++t) {
    HistoryTurn turn{t, {}, {}};
    turn.planets[0] = static_cast<std::int16_t>(10 + t % 7);
    turn.forces[0] = static_cast<std::int16_t>((t * 37) % 90);
    turn.planets[1] = 5;
    turns.push_back(turn);
  }
  const GameHistory history = GameHistory::Read(1, turns);
  frmHistory window(nullptr);
  window.resize(640, 720);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.Follow(history);
  const QLineSeries& forces = *window.Line(HistoryFigure::Forces, Side::Player);
  const auto columns = [&] { return window.View(HistoryFigure::Forces)->chart()->plotArea().width(); };
  EXPECT_LE(forces.count(), 4 * columns() + 4);
  const int narrow = forces.count();
  window.resize(1200, 720);
  QCoreApplication::processEvents();
  EXPECT_GT(forces.count(), narrow);
  EXPECT_LE(forces.count(), 4 * columns() + 4);
  EXPECT_EQ(window.Line(HistoryFigure::Planets, Side::Independents)->count(), 2);
  EXPECT_EQ(window.Figure(HistoryFigure::Forces, Side::Player, 1234), (1234 * 37) % 90);
  EXPECT_EQ(window.Figure(HistoryFigure::Planets, Side::Player, 1234), 10 + 1234 % 7);
  EXPECT_EQ(window.Figure(HistoryFigure::Forces, Side::Opponent1, 1234), std::nullopt);
}

// The pointer over a chart reads out every side's figure at the turn under it.
TEST(HistoryWindow, ThePointerReadsOutTheTurnUnderIt) {
  TestGame t;
  StartNewGame(t.game, 1, 1, 20);
  for (int turn = 0; turn < 6; ++turn) RunTurn(t.game);
  frmHistory window(nullptr);
  window.Follow(t.state->History);
  window.resize(640, 720);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QChartView& view = *window.View(HistoryFigure::Forces);
  QChart& chart = *view.chart();
  const HistoryTurn& fourth = t.state->History.Turns()[4];
  const QPointF point = chart.mapToPosition(QPointF(fourth.turn + 0.3, 1));
  const QPoint at = view.mapFromScene(chart.mapToScene(point));
  QTest::mouseMove(view.viewport(), at + QPoint(1, 0));
  QTest::mouseMove(view.viewport(), at);
  QStringList expected{QStringLiteral("Ход %1").arg(fourth.turn)};
  for (Side side : {Side::Player, Side::Independents, Side::Opponent1})
    expected.append(QStringLiteral("%1: %2").arg(SideName(side)).arg(fourth.forces[OwnerCode(side)]));
  EXPECT_EQ(QToolTip::text(), expected.join('\n'));

  // Off the plot, nothing.
  QTest::mouseMove(view.viewport(), QPoint(1, 1));
  for (int waited = 0; QToolTip::isVisible() && waited < 2000; waited += 20) QTest::qWait(20);
  EXPECT_FALSE(QToolTip::isVisible());
}

// What must stay in view of the game window at game: its board and every button.
std::vector<QRect> KeptInView(const QRect& game) {
  std::vector<QRect> kept{kBoardPlace.translated(game.topLeft())};
  for (const ButtonElement& button : kStarsButtons) kept.push_back(button.place.translated(game.topLeft()));
  return kept;
}

TEST(HistoryWindow, GoesBesideTheGameWindowWhereTheScreenHasRoomFrameIncluded) {
  const QRect game(0, 0, 1024, 740);
  const QMargins none;
  const QMargins framed(4, 28, 4, 4);  // a title bar and thin borders
  struct Case {
    QRect screen;  // available area
    QRect game;
    QMargins frame;
    QRect place;
    Qt::Orientation charts;
    bool beside;
  };
  const Case cases[] = {
      {{0, 0, 1920, 1080}, game, none, {1024, 0, 640, 720}, Qt::Vertical, true},     // right of it, stacked
      {{0, 0, 1920, 1080}, game, framed, {1028, 28, 640, 720}, Qt::Vertical, true},  // its frame too
      {{0, 0, 1600, 900}, game, none, {1024, 0, 576, 720}, Qt::Vertical, true},      // narrower
      {{0, 0, 1366, 768}, game, none, {1024, 0, 342, 720}, Qt::Vertical, true},      // a narrow column
      {{0, 0, 1366, 768}, game, framed, {1028, 28, 334, 720}, Qt::Vertical, true},
      {{0, 0, 1366, 728}, game, framed, {1028, 28, 334, 696}, Qt::Vertical, true},  // above a panel
      {{0, 0, 1280, 1024}, game, none, {0, 740, 1280, 284}, Qt::Horizontal, true},  // below it, side by side
      {{0, 0, 1280, 1024}, game, framed, {4, 768, 1272, 252}, Qt::Horizontal, true},
      {{0, 0, 1920, 600}, game, framed, {1028, 28, 640, 568}, Qt::Vertical, true},  // lower than the game
      {{0, 0, 1366, 768}, {342, 0, 1024, 740}, framed, {4, 28, 334, 720}, Qt::Vertical, true},  // moved right
      {{0, 0, 1024, 768}, game, none, {0, 22, 320, 480}, Qt::Vertical, false},    // no room: over the left
      {{0, 0, 1024, 768}, game, framed, {4, 50, 320, 480}, Qt::Vertical, false},  // side, to be moved
      {{0, 0, 1280, 800}, game, framed, {4, 50, 320, 480}, Qt::Vertical, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1x%2 game at %3 frame %4")
                     .arg(c.screen.width())
                     .arg(c.screen.height())
                     .arg(c.game.x())
                     .arg(c.frame.top())
                     .toStdString());
    const HistoryPlace place = PlaceHistoryWindow(c.game, c.screen, c.frame);
    EXPECT_EQ(place.rect, c.place);
    EXPECT_EQ(place.charts, c.charts);
    EXPECT_EQ(place.beside, c.beside);
    const QRect outer = place.rect.marginsAdded(c.frame);
    EXPECT_TRUE(c.screen.contains(outer));
    if (c.beside) {
      EXPECT_FALSE(outer.intersects(c.game));
    }
    for (const QRect& kept : KeptInView(c.game)) {
      if (kept == kBoardPlace.translated(c.game.topLeft()) && !c.beside) continue;
      EXPECT_FALSE(outer.intersects(kept)) << kept.x() << "," << kept.y();
    }
  }
}

class StarsHistoryTest : public StarsFixture {
 protected:
  void ClickStatistics() {
    PicturePanel* panel = window.PanelNamed("picGameSP");
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->rect().center());
  }
  bool ChartShown() const { return window.HistoryWindow() != nullptr && window.HistoryWindow()->Shown(); }
  const frmHistory& Chart() const { return dynamic_cast<const frmHistory&>(*window.HistoryWindow()); }
};

TEST_F(StarsHistoryTest, AClickOnTheStatisticsOpensTheChartAndTheKeysStayOnTheBoard) {
  EXPECT_THAT(window.PanelNamed("picGameSP")->toolTip().toStdString(),
              ::testing::HasSubstr("историю партии"));
  LoadForm(window.Rules());
  for (int turn = 0; turn < 2; ++turn) window.NextTurn();
  EXPECT_FALSE(ChartShown());
  ClickStatistics();
  ASSERT_TRUE(ChartShown());
  const frmHistory& chart = Chart();
  EXPECT_TRUE(chart.testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(chart.windowFlags() & Qt::WindowDoesNotAcceptFocus);
  EXPECT_TRUE(window.Board().hasFocus());
  ExpectLinesOf(chart, state->History, 2);

  // Open, it follows the turns; Enter still runs them.
  QTest::keyClick(&window.Board(), Qt::Key_Return);
  EXPECT_EQ(state->TurnNumber, 3);
  EXPECT_EQ(chart.TurnsShown(), 4u);

  // Whole on the screen, with the frame the window system gave it, and off every command.
  const QRect outer = chart.frameGeometry();
  EXPECT_NE(outer, chart.geometry()) << "the platform frames its windows";
  EXPECT_TRUE(chart.screen()->availableGeometry().contains(outer));
  for (const QRect& kept : KeptInView(window.frameGeometry())) {
    if (kept == kBoardPlace.translated(window.frameGeometry().topLeft())) continue;
    EXPECT_FALSE(outer.intersects(kept)) << kept.x() << "," << kept.y();
  }

  // Back at the menu the chart goes too.
  window.Exit();
  EXPECT_FALSE(ChartShown());
}

TEST_F(StarsHistoryTest, TheTurnThatEndsTheGameOpensTheChartOnce) {
  struct Case {
    const char* name;
    Side lastOwner;  // of the only planet: the player wins, the independents win
  };
  for (const Case& c : {Case{"won", Side::Player}, Case{"lost", Side::Independents}}) {
    SCOPED_TRACE(c.name);
    state->History.Start(*state);
    Put(3, 3, c.lastOwner, 10);
    ASSERT_FALSE(state->GameOver());
    window.NextTurn();
    ASSERT_TRUE(state->GameOver());
    ASSERT_TRUE(ChartShown());
    window.HistoryWindow()->Hide();
    window.NextTurn();
    window.NextTurn();
    EXPECT_FALSE(ChartShown()) << "once a game";
    state->Planets[CellAt(3, 3)] = {};
    state->Result = GameResult::None;
  }
}

// The game window's Save writes the record beside the save; its Load takes it back.
TEST_F(StarsHistoryTest, SaveAndLoadKeepTheRecordBesideTheSave) {
  LoadForm(window.Rules());
  for (int turn = 0; turn < 3; ++turn) window.NextTurn();
  window.SaveGame();
  ASSERT_TRUE(QFileInfo::exists(Folder() + "game.his"));
  for (int turn = 0; turn < 2; ++turn) window.NextTurn();
  ClickStatistics();
  ASSERT_EQ(Chart().TurnsShown(), 6u);
  window.LoadGame();
  EXPECT_EQ(state->TurnNumber, 3);
  ASSERT_EQ(state->History.Turns().size(), 4u);
  EXPECT_EQ(state->History.Turns().front().turn, 0);
  EXPECT_EQ(Chart().TurnsShown(), 4u);
}

// Without the chart's library beside the program, or with a broken one, the click says so on the
// message line and the game goes on.
TEST_F(StarsHistoryTest, WithoutItsLibraryTheChartSaysSoOnTheMessageLine) {
  struct Case {
    const char* name;
    const char* library;  // the file in the libraries' folder, or none
  };
  for (const Case& c : {Case{"missing", nullptr}, Case{"not a library", "not a library\n"}}) {
    SCOPED_TRACE(c.name);
    QTemporaryDir libraries;
    if (c.library != nullptr) {
      QFile file(libraries.filePath(QStringLiteral(QUORVANE_HISTORY_LIBRARY)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.library);
    }
    frmStars bare(*state, painter, random, ProgramRegistry(), preferences,
                  ProgramFolders(Folder(), Folder(), libraries.path() + "/"));
    for (int click = 0; click < 2; ++click) {
      bare.ShowHistory();
      EXPECT_EQ(bare.HistoryWindow(), nullptr);
      EXPECT_EQ(bare.TextsOf("picGameH"),
                QStringList({"История партии не открывается:", "нет библиотеки графика"}));
    }
  }
}

}  // namespace
}  // namespace quorvane::testing
