/*
 * Checks the panels' texts and the tooltips with the English translation in place. The fit test
 * first sets up game states and collects pairs of panel name and texts, then measures them all
 * against the window's own panels in one loop at its end. The titles test follows a single title
 * through the same fitting, against a position written out in numbers. The last test reads the
 * tooltips straight from the window's controls.
 */
#include <gmock/gmock.h>

#include "StarsFixture.h"
#include "support/EnglishTranslation.h"
#include "support/PanelFitting.h"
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
  // Held in a base class because bases are constructed in the order they are listed, before the
  // derived class's members. Listed ahead of StarsFixture, it exists before the fixture's window
  // and is destroyed after it.
  EnglishTranslation english;
};

// The game window made with the English translation installed.
class StarsEnglishPanelsTest : private EnglishFirst, public StarsFixture {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test measures untranslated
  // texts.
  void SetUp() override { ASSERT_TRUE(english.Loaded()); }
};

// Digits, spaces and common punctuation belong to no single script, so figures do not count as
// Cyrillic. An empty text gives false.
bool HasCyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// Every English text of the panels at its largest figures, for every side and with names of wide
// letters, as the window places and fits it: inside its panel, every figure whole, and English all
// but the name.
TEST_F(StarsEnglishPanelsTest, EveryTextFitsItsPanelWithTheLongestNamesAndFigures) {
  for (const char* name : {"WWWWWWWWWW", "MWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMW"}) {
    SCOPED_TRACE(name);
    std::vector<std::pair<const char*, PanelTexts>> panels;
    const int home = Put(3, 2, Side::Player, 99, name);
    state->Planets[home].Producing = true;
    // The order sits in the slot numbered by its planet's cell and names that cell again in its
    // Cell field. Both it and the Producing flag are set before ProductionInfo composes the text.
    state->OrdersOf(Side::Player)[home] = {
        .Amount = 99, .TurnsLeft = 99, .Active = true, .Cell = static_cast<std::int16_t>(home)};
    panels.push_back({"picGameW", ProductionInfo(*state, home)});
    panels.push_back({"picGameA", OrderPanelTexts(*state, {OrderKind::Production, home, 99, 99})});
    // A planet and a fleet of every side.
    for (int owner = 0; owner < kSideCount; ++owner) {
      // Each owner gets a second coordinate of its own, 2 + 2 * owner, and its planet, fleet and
      // target take 5, 7 and 9 as the first. Owner 3, for example, uses (5, 8), (7, 8) and (9, 8),
      // so no Put overwrites another owner's cell or home at (3, 2).
      const Side side = static_cast<Side>(owner);
      const int planet = Put(5, 2 + 2 * owner, side, 99, name);
      state->Planets[planet].Development = 10;
      state->Planets[planet].Resources = 10;
      panels.push_back({"picGameS", PlanetInfo(*state, planet)});
      const int target = Put(9, 2 + 2 * owner, side, 99, name);
      const int fleetCell = Put(7, 2 + 2 * owner, side, 0, name);
      state->Planets[fleetCell].FleetMark = true;
      // All the fleets are the player's, whichever side owns the cells; owner 0 takes slot 1,
      // owner 1 slot 2 and so on.
      ShipMove& fleet = state->FleetsOf(Side::Player)[owner + 1];
      // The slots are used again for the second name, so fields left from the first pass are
      // cleared before the new ones are set.
      fleet = {};
      fleet.Active = true;
      fleet.Cell = static_cast<std::int16_t>(fleetCell);
      fleet.Ships = 99;
      fleet.EndX = state->Planets[target].X;
      fleet.EndY = state->Planets[target].Y;
      fleet.Turns = 98;
      panels.push_back({"picGameN", FleetInfo(*state, fleetCell)});
      panels.push_back({"picGameA", OrderPanelTexts(*state, {OrderKind::Move, target, 255, 99})});
    }
    const auto at = static_cast<std::int16_t>(home);
    panels.push_back(
        {"picGameW", ReportPanelTexts(*state, {.kind = ReportKind::ShipsBuilt, .cell = at, .ships = 99})});
    panels.push_back({"picGameNP", {TurnNumberText(99999)}});
    panels.push_back({"picMesID", {ReportCounterText(99, 99)}});
    // A battle's outcome has two forms, the texts of a panel and a single report line, and both
    // are measured. The report of built ships gets the same treatment, with picGameW as its panel.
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
      for (int opponent = 1; opponent <= kOpponentCount; ++opponent)
        panels.push_back({"picGameAI", {PhaseText(phase, opponent)}});
    for (GameResult result : {GameResult::Won, GameResult::Lost})
      panels.push_back({"picGameAI", ResultTexts(result)});
    // The message line's two lines of a failed save or start, as the window puts them.
    std::vector<QStringList> messages;
    // Three problems, each portable or not, give six messages, and the three starts below bring
    // the list to nine.
    for (WriteProblem problem : {WriteProblem::NoSpace, WriteProblem::NoPermission, WriteProblem::Other})
      for (bool portable : {true, false}) messages.push_back(SaveFailureText(problem, portable));
    for (GameStart start : {GameStart::NoFile, GameStart::Damaged, GameStart::PartlyRead})
      messages.push_back(GameStartMessage(start));
    // QStringList::value gives an empty string past the end, so a message of one line yields an
    // empty second text instead of reading out of range. The second line sits 13 below the first.
    for (const QStringList& lines : messages)
      panels.push_back({"picGameH",
                        {PlainText(QPointF(0, 0), TextRole::Title, lines.value(0)),
                         PlainText(QPointF(0, 13), TextRole::Title, lines.value(1))}});
    // This text is read back from the window, which already shows it, rather than composed here.
    panels.push_back({"picGameCR", {PlainText(QPointF(0, 0), TextRole::Title, Texts("picGameCR").value(0))}});
    SideCounts counts;
    // Every side gets the same large figure, so each row of the statistics is measured with wide
    // numbers.
    counts.planets.fill(550);
    counts.forces.fill(9999);
    panels.push_back({"picGameSP", StatisticsTexts(counts, GameStatisticsRows(6))});

    for (const auto& [panelName, texts] : panels) {
      const PicturePanel* panel = window.PanelNamed(panelName);
      ASSERT_NE(panel, nullptr) << panelName;
      // An empty list would skip the loop below and pass without measuring anything.
      ASSERT_FALSE(texts.empty()) << panelName;
      for (const PanelText& text : texts) {
        EXPECT_FALSE(HasCyrillic(text.prefix + text.suffix)) << text.Text().toStdString();
        ExpectFitsItsPanel(*panel, text, panelName);
        // A text with no Russian original has no centre to keep, so the fit alone is checked.
        if (text.tunedFor.isEmpty()) continue;
        // A title tuned for its Russian original takes that original's centre, unless the panel's
        // edge holds it.
        const FittedPanelText fitted = FitPanelText(*panel, text);
        // The width is that of the fitted text, since that is the text placed at fitted.at.
        const double width = panel->TextWidth(fitted.text);
        // Both comparisons are strict: a text touching an edge may have been held there, off its
        // centre. In a panel 200 wide, a text 80 wide is checked at x 50, where it ends at 130,
        // but not at 0 or 120.
        if (fitted.at.x() > 0 && fitted.at.x() + width < panel->width()) {
          EXPECT_DOUBLE_EQ(fitted.at.x() + width / 2, text.at.x() + panel->TextWidth(text.tunedFor) / 2)
              << text.Text().toStdString();
        }
      }
    }
  }
}

// The titles placed by hand for their Russian originals sit, in English, centred where the
// original's centre is.
TEST_F(StarsEnglishPanelsTest, TunedTitlesTakeTheCentreOfTheirOriginals) {
  const PicturePanel& production = *window.PanelNamed("picGameW");
  const int home = Put(3, 2, Side::Player, 9);
  state->Planets[home].Producing = true;
  state->OrdersOf(Side::Player)[home] = {
      .Amount = 9, .TurnsLeft = 3, .Active = true, .Cell = static_cast<std::int16_t>(home)};
  const PanelText title = ProductionInfo(*state, home).front();
  // Makes sure the first text is still the title; otherwise the centre below would be compared for
  // some other text.
  ASSERT_EQ(title.Text().toStdString(), "Production");
  const FittedPanelText fitted = FitPanelText(production, title);
  // The original starts at x 19, and only the centre is shared. If it were 90 wide its centre
  // would be 64, and an English title 70 wide would have to start at 29.
  EXPECT_DOUBLE_EQ(fitted.at.x() + production.TextWidth("Production") / 2,
                   19 + production.TextWidth(QStringLiteral("Производство")) / 2);
  // Centring moves the title sideways only; its height stays as placed.
  EXPECT_EQ(fitted.at.y(), 1);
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
    // The controls' tooltips are read from the property ToolTipText, not from QWidget::toolTip as
    // for the panel below. A control lacking the property gives an empty string and fails the
    // comparison.
    EXPECT_EQ(control->property("ToolTipText").toString().toStdString(), tip) << name;
  }
  EXPECT_EQ(window.PanelNamed("picGameSP")->toolTip().toStdString(),
            "Statistics: click to see the history of the game");
  EXPECT_EQ(Texts("picGameCR"), QStringList{"Quorvane — space strategy"});
}

}  // namespace
}  // namespace quorvane::testing
