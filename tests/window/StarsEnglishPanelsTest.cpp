#include <gmock/gmock.h>

#include "StarsFixture.h"
#include "support/EnglishTranslation.h"
#include "texts/EventTexts.h"
#include "texts/InfoPanelTexts.h"
#include "texts/PanelTextPainting.h"
#include "texts/StatisticsTexts.h"
#include "window/GameStartMessage.h"
#include "window/SaveFailureText.h"

namespace quorvane::testing {
namespace {

// The built English translation, installed before the window below is made.
struct EnglishFirst {
  EnglishTranslation english;
};

// The game window made with the English translation installed.
class StarsEnglishPanelsTest : private EnglishFirst, public StarsFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(english.Loaded()); }
};

bool HasCyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// Every English text of the panels at its largest figures and with names of wide letters, as the
// window fits it: inside its panel, shortening only the name, and English all but the name.
TEST_F(StarsEnglishPanelsTest, EveryTextFitsItsPanelWithTheLongestNamesAndFigures) {
  for (const char* name : {"WWWWWWWWWW", "MWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMW"}) {
    SCOPED_TRACE(name);
    const int home = Put(3, 2, Side::Player, 99, name);
    const int target = Put(7, 2, OpponentSide(5), 99, name);
    state->Planets[home].Development = 10;
    state->Planets[home].Resources = 10;
    state->Planets[home].Producing = true;
    state->OrdersOf(Side::Player)[home] = {
        .Amount = 99, .TurnsLeft = 99, .Active = true, .Cell = static_cast<std::int16_t>(home)};
    const int fleetCell = Put(5, 2, OpponentSide(5), 0, name);
    state->Planets[fleetCell].FleetMark = true;
    ShipMove& fleet = state->FleetsOf(Side::Player)[1];
    fleet = {};
    fleet.Active = true;
    fleet.Cell = static_cast<std::int16_t>(fleetCell);
    fleet.Ships = 99;
    fleet.EndX = state->Planets[target].X;
    fleet.EndY = state->Planets[target].Y;
    fleet.Turns = 98;

    const auto at = static_cast<std::int16_t>(target);
    std::vector<std::pair<const char*, PanelTexts>> panels = {
        {"picGameS", PlanetInfo(*state, home)},
        {"picGameS", PlanetInfo(*state, target)},
        {"picGameW", ProductionInfo(*state, home)},
        {"picGameN", FleetInfo(*state, fleetCell)},
        {"picGameA", OrderPanelTexts(*state, {OrderKind::Production, home, 99, 99})},
        {"picGameA", OrderPanelTexts(*state, {OrderKind::Move, target, 255, 99})},
        {"picGameW", ReportPanelTexts(*state, {.kind = ReportKind::ShipsBuilt, .cell = at, .ships = 99})},
        {"picGameNP", {TurnNumberText(99999)}},
        {"picMesID", {ReportCounterText(99, 99)}},
    };
    for (ReportKind kind :
         {ReportKind::BattleWon, ReportKind::BattleLost, ReportKind::AttackHeld, ReportKind::AttackLost}) {
      panels.push_back({"picGameAP", ReportPanelTexts(*state, {kind, at, 99, 99})});
      panels.push_back({"picGameST", {ReportLine(*state, {kind, at, 99, 99})}});
    }
    panels.push_back(
        {"picGameST", {ReportLine(*state, {.kind = ReportKind::ShipsBuilt, .cell = at, .ships = 99})}});
    for (Refusal refusal :
         {Refusal::TooManyOrders, Refusal::AlreadyProducing, Refusal::GarrisonFull, Refusal::SlotActive})
      panels.push_back({"picGameH", RefusalTexts(refusal)});
    for (TurnPhase phase :
         {TurnPhase::Player, TurnPhase::Independents, TurnPhase::Opponent, TurnPhase::Statistics})
      panels.push_back({"picGameAI", {PhaseText(phase, 5)}});
    for (GameResult result : {GameResult::Won, GameResult::Lost})
      panels.push_back({"picGameAI", ResultTexts(result)});
    // The message line's two lines of a failed save or start, as the window puts them.
    std::vector<QStringList> messages;
    for (WriteProblem problem : {WriteProblem::NoSpace, WriteProblem::NoPermission, WriteProblem::Other})
      for (bool portable : {true, false}) messages.push_back(SaveFailureText(problem, portable));
    for (GameStart start : {GameStart::NoFile, GameStart::Damaged, GameStart::PartlyRead})
      messages.push_back(GameStartMessage(start));
    for (const QStringList& lines : messages)
      panels.push_back({"picGameH",
                        {{QPointF(0, 0), TextRole::Title, lines.value(0), {}, {}},
                         {QPointF(0, 13), TextRole::Title, lines.value(1), {}, {}}}});
    panels.push_back({"picGameCR", {{QPointF(0, 0), TextRole::Title, Texts("picGameCR").value(0), {}, {}}}});
    SideCounts counts;
    counts.planets.fill(550);
    counts.forces.fill(9999);
    panels.push_back({"picGameSP", StatisticsTexts(counts, GameStatisticsRows(6))});

    for (const auto& [panelName, texts] : panels) {
      const PicturePanel* panel = window.PanelNamed(panelName);
      ASSERT_NE(panel, nullptr) << panelName;
      ASSERT_FALSE(texts.empty()) << panelName;
      for (const PanelText& text : texts) {
        const QString shown = FittedText(*panel, text);
        SCOPED_TRACE(std::string(panelName) + " " + shown.toStdString());
        EXPECT_FALSE(HasCyrillic(text.prefix + text.suffix));
        EXPECT_GE(text.at.x(), 0);
        EXPECT_LE(text.at.x() + panel->TextWidth(shown), panel->width());
        EXPECT_TRUE(shown.startsWith(text.prefix) && shown.endsWith(text.suffix));
      }
    }
  }
}

// The buttons' tooltips (the names a screen reader gives them too) and the statistics panel's.
TEST_F(StarsEnglishPanelsTest, ControlsHaveEnglishTooltips) {
  const std::pair<const char*, const char*> tips[] = {{"butExt", "Close"},
                                                      {"butMin", "Minimise"},
                                                      {"butSave", "Save Game"},
                                                      {"butLoad", "Load Game"},
                                                      {"butNew", "New Game"},
                                                      {"butHelp", "Help"},
                                                      {"butAy", "Confirm"},
                                                      {"butAn", "Cancel"},
                                                      {"butNext", "Next Turn [Enter]"},
                                                      {"butLeft", "Previous Report"},
                                                      {"butRight", "Next Report"}};
  for (const auto& [name, tip] : tips) {
    const QWidget* control = window.Control(name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->property("ToolTipText").toString().toStdString(), tip) << name;
  }
  EXPECT_EQ(window.PanelNamed("picGameSP")->toolTip().toStdString(),
            "Statistics: click to see the history of the game");
  EXPECT_EQ(Texts("picGameCR"), QStringList{"Quorvane — space strategy"});
}

}  // namespace
}  // namespace quorvane::testing
