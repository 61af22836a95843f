#include <gmock/gmock.h>

#include <QAbstractAxis>
#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLineSeries>
#include <QTemporaryDir>

#include "StarsFixture.h"
#include "support/EnglishTranslation.h"
#include "turn/Turn.h"
#include "window/frmHistory.h"

namespace quorvane::testing {
namespace {

// The built English translation, installed before the window below is made.
struct EnglishFirst {
  EnglishTranslation english;
};

// The game window made with the English translation installed.
class StarsEnglishNamesTest : private EnglishFirst, public StarsFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(english.Loaded()); }
  QAccessibleInterface* Accessible(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }
  QString Name(const char* control) { return Accessible(window.Control(control))->text(QAccessible::Name); }
};

// What a screen reader hears of each control, and the tooltips a mouse player reads.
TEST_F(StarsEnglishNamesTest, EveryControlIsNamedInEnglish) {
  const std::pair<const char*, const char*> controls[] = {
      {"butMin", "Minimise"},         {"butExt", "Close"},         {"butSave", "Save Game"},
      {"butLoad", "Load Game"},       {"butNew", "New Game"},      {"butHelp", "Help"},
      {"butAy", "Confirm"},           {"butAn", "Cancel"},         {"butNext", "Next Turn [Enter]"},
      {"butLeft", "Previous Report"}, {"butRight", "Next Report"}, {"scrWrPl", "Number of ships"},
  };
  for (const auto& [control, name] : controls) EXPECT_EQ(Name(control), name) << control;

  const PicturePanel* statistics = window.PanelNamed("picGameSP");
  EXPECT_EQ(statistics->toolTip(), "Statistics: click to see the history of the game");
  EXPECT_EQ(Accessible(window.PanelNamed("picGameSP"))->text(QAccessible::Description),
            statistics->toolTip());
  EXPECT_EQ(Accessible(window.PanelNamed("picGameCR"))->text(QAccessible::Name), "Quorvane — space strategy");
  EXPECT_EQ(Accessible(&window.Board())->text(QAccessible::Description),
            "Game board: the arrow keys pick a cell, Space clicks it");
  EXPECT_EQ(Accessible(&window)->text(QAccessible::Name), "Quorvane");
}

// The message line's own texts: a history that could not be written beside the save, and a chart
// that cannot open without its library.
TEST_F(StarsEnglishNamesTest, TheMessagesOfTheHistoryAreEnglish) {
  LoadForm(window.Rules());
  window.NextTurn();
  // A folder where the record goes: the save is written, the record is not.
  ASSERT_TRUE(QDir(Folder()).mkdir("game.his"));
  window.SaveGame();
  EXPECT_EQ(Texts("picGameH"), QStringList({"The game was saved, but its history", "could not be written"}));

  QTemporaryDir noLibraries;
  frmStars bare(*state, painter, random, ProgramRegistry(), preferences,
                ProgramFolders(Folder(), Folder(), noLibraries.path() + "/"));
  bare.ShowHistory();
  EXPECT_EQ(bare.TextsOf("picGameH"),
            QStringList({"The game history cannot be opened:", "the chart library is missing"}));
}

// The chart window: its title, each chart's title and accessible name, the turn axis, the sides'
// names in the legend.
TEST_F(StarsEnglishNamesTest, TheHistoryWindowIsEnglish) {
  StartNewGame(window.Rules(), 1, 1, 20);
  for (int turn = 0; turn < 3; ++turn) RunTurn(window.Rules());
  frmHistory chart(nullptr);
  chart.Follow(state->History);
  EXPECT_EQ(chart.windowTitle(), "Game History");
  const std::pair<HistoryFigure, const char*> charts[] = {{HistoryFigure::Planets, "Planets"},
                                                          {HistoryFigure::Forces, "Forces"}};
  for (const auto& [figure, title] : charts) {
    SCOPED_TRACE(title);
    QChartView* view = chart.View(figure);
    EXPECT_EQ(view->chart()->title(), title);
    EXPECT_EQ(Accessible(view)->text(QAccessible::Name), title);
    EXPECT_EQ(view->chart()->axes(Qt::Horizontal).value(0)->titleText(), "Turn");
    EXPECT_EQ(chart.Line(figure, Side::Player)->name(), "You");
    EXPECT_EQ(chart.Line(figure, Side::Independents)->name(), "Independents");
    EXPECT_EQ(chart.Line(figure, Side::Opponent1)->name(), "Opponent 1");
  }
}

}  // namespace
}  // namespace quorvane::testing
