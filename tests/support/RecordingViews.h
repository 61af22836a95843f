/*
 * Test doubles for the board and the window, plus helpers that set up a game around them. Each
 * double turns the calls it receives into text lines in its own calls list, so a test can compare
 * what the rules drew or showed, and in what order. The two lists are separate, so they don't tell
 * how board calls and window calls interleaved. TestGame ties a state, both doubles and a random
 * source into one Game, and PutPlanet fills single cells of its state. The text of a turn report
 * is built in one place, which the window double and gtest's failure output share.
 */
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Game.h"

namespace quorvane::testing {

// Board and window views that record each call as a line such as "DrawOwnerOverlay 2 17".
class RecordingBoard final : public BoardView {
 public:
  // Grows until the test clears it; the soak test does so after every turn.
  std::vector<std::string> calls;

  void BindBoardPictures() override { calls.push_back("BindBoardPictures"); }
  void ClearBoards() override { calls.push_back("ClearBoards"); }
  void DrawPlanetSprite(int cell) override { Record("DrawPlanetSprite", cell); }
  void DrawOwnerOverlay(Side side, int cell) override { Record("DrawOwnerOverlay", OwnerCode(side), cell); }
  void RedrawPlanet(Side side, int cell) override { Record("RedrawPlanet", OwnerCode(side), cell); }
  void RedrawPlanetKeepingEvent(Side side, int cell) override {
    Record("RedrawPlanetKeepingEvent", OwnerCode(side), cell);
  }
  void DrawEventIcon(int cell) override { Record("DrawEventIcon", cell); }
  void DrawPlayerPlanet(int cell, bool withOverlay) override {
    // The flag is written as a number: cell 17 with the overlay gives "DrawPlayerPlanet 17 1".
    Record("DrawPlayerPlanet", cell, withOverlay ? 1 : 0);
  }
  void DrawFleetIcon(int cell) override { Record("DrawFleetIcon", cell); }
  void DrawRouteMark(int cell, int frame) override { Record("DrawRouteMark", cell, frame); }
  void EraseCell(int cell) override { Record("EraseCell", cell); }
  void DrawAllPlanets() override { calls.push_back("DrawAllPlanets"); }
  void CopyBoard() override { calls.push_back("CopyBoard"); }

 private:
  // The fold over the comma appends the arguments from left to right, each after one space, so
  // Record("DrawRouteMark", 40, 3) stores "DrawRouteMark 40 3". Each argument must be a type that
  // std::to_string takes, which is why sides go through OwnerCode first.
  template <typename... Args>
  void Record(const char* name, Args... args) {
    std::string line = name;
    ((line += ' ' + std::to_string(args)), ...);
    calls.push_back(std::move(line));
  }
};

class RecordingView : public GameView {
 public:
  std::vector<std::string> calls;
  // Event processing is only counted, so it adds no lines between the calls that tests compare.
  int processedEvents = 0;

  void ShowProgress(ProgressKind kind) override {
    calls.push_back("ShowProgress " + std::to_string(static_cast<int>(kind)));
  }
  void CloseProgress() override { calls.push_back("CloseProgress"); }
  void ProcessEvents() override { ++processedEvents; }
  void ClearSelection() override { calls.push_back("ClearSelection"); }
  void PrepareWindow() override { calls.push_back("PrepareWindow"); }
  void ShowTurnNumber(std::int32_t turn) override {
    calls.push_back("ShowTurnNumber " + std::to_string(turn));
  }
  // Recorded as "Report BattleWon cell 17 losses 6 captured 3" or "Report ShipsBuilt cell 17 ships 10".
  void ShowReport(const TurnReport& report) override { calls.push_back(ReportCall(report)); }
  void ShowRefusal(Refusal refusal) override {
    // The number is the enumerator's value, so reordering Refusal changes the lines that tests
    // expect.
    calls.push_back("Refusal " + std::to_string(static_cast<int>(refusal)));
  }
  // "Phase Independents", "Phase Opponent 2".
  void ShowPhase(TurnPhase phase, int opponent) override {
    // Indexed by the value of the phase, so the names must stay in the order of TurnPhase.
    static constexpr const char* kNames[] = {"Player", "Independents", "Opponent", "Statistics"};
    std::string line = std::string("Phase ") + kNames[static_cast<int>(phase)];
    if (phase == TurnPhase::Opponent) line += ' ' + std::to_string(opponent);
    calls.push_back(std::move(line));
  }
  // "SideCounts active 2 planets 1 2 1 0 0 0 0 forces 11 25 32 0 0 0 0".
  void ShowSideCounts(const SideCounts& counts, int activeSides) override {
    std::string line = "SideCounts active " + std::to_string(activeSides) + " planets";
    for (std::int16_t n : counts.planets) line += ' ' + std::to_string(n);
    line += " forces";
    for (std::int16_t n : counts.forces) line += ' ' + std::to_string(n);
    calls.push_back(std::move(line));
  }
  void ShowResult(GameResult result) override {
    calls.push_back(result == GameResult::Won    ? "Result Won"
                    : result == GameResult::Lost ? "Result Lost"
                                                 : "Result None");
  }
  // "OrderPanel Production cell 5 amount 1 last 7".
  void ShowOrderPanel(const OrderPanelContent& content) override {
    calls.push_back(std::string("OrderPanel ") +
                    (content.kind == OrderKind::Production ? "Production" : "Move") + " cell " +
                    std::to_string(content.cell) + " amount " + std::to_string(content.amount) + " last " +
                    std::to_string(content.last));
  }
  void BeginTurn() override { calls.push_back("BeginTurn"); }
  void ClosingPause() override { calls.push_back("ClosingPause"); }
  void EndTurn(bool gameOver) override { calls.push_back(gameOver ? "EndTurn over" : "EndTurn"); }

  // The calls that begin with a word, such as "Report" or "Phase", in order.
  std::vector<std::string> CallsOf(std::string_view word) const {
    // A call is found only if the whole word is followed by a space. "Report" finds "Report
    // ShipsBuilt cell 17 ships 10", but "EndTurn" finds "EndTurn over" and not the bare "EndTurn".
    // The size test comes first, so that reading the character after the word stays inside the
    // string.
    std::vector<std::string> found;
    for (const auto& call : calls) {
      if (call.size() > word.size() && call.compare(0, word.size(), word) == 0 && call[word.size()] == ' ')
        found.push_back(call);
    }
    return found;
  }

  static std::string ReportCall(const TurnReport& report) {
    // Indexed by the value of the kind, so it must follow the order of ReportKind.
    static constexpr const char* kKinds[] = {"None",       "BattleWon",  "BattleLost",
                                             "AttackHeld", "AttackLost", "ShipsBuilt"};
    std::string line = std::string("Report ") + kKinds[static_cast<int>(report.kind)] + " cell " +
                       std::to_string(report.cell);
    // Only ShipsBuilt prints ships; the other kinds, None included, print losses and captured
    // instead.
    if (report.kind == ReportKind::ShipsBuilt) return line + " ships " + std::to_string(report.ships);
    return line + " losses " + std::to_string(report.losses) + " captured " + std::to_string(report.captured);
  }
};

// A report line that no test looks into, to fill the report.
inline constexpr TurnReport kFillerReport{ReportKind::ShipsBuilt, 1, 0, 0, 1};

// Puts a planet on the board cell at (column, row), with its pixel corner, and returns its cell.
inline int PutPlanet(GameState& state, int column, int row, Side owner, int ships, std::string name = "Tor") {
  // Only the fields set below change. Producing and the counters in the state keep their values,
  // so a test that needs them must set them itself.
  const int cell = CellAt(column, row);
  Planet& planet = state.Planets[cell];
  planet.Name = std::move(name);
  planet.Present = true;
  planet.X = static_cast<std::int16_t>(CornerX(column));
  planet.Y = static_cast<std::int16_t>(CornerY(row));
  planet.Development = 5;
  planet.Resources = 5;
  planet.Owner = static_cast<std::uint8_t>(OwnerCode(owner));
  planet.Ships = static_cast<std::int16_t>(ships);
  return cell;
}

// A game on recording views with the random source a test chooses.
struct TestGame {
  explicit TestGame(std::unique_ptr<RandomSource> source = std::make_unique<SeededRandom>(1))
      : random(std::move(source)) {}
  // Hands the listed draws to a ScriptedRandom, for tests that must decide the outcome of each
  // draw.
  explicit TestGame(std::vector<double> draws)
      : TestGame(std::make_unique<ScriptedRandom>(std::move(draws))) {}

  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  RecordingBoard board;
  RecordingView view;
  std::unique_ptr<RandomSource> random;
  // Must stay the last member: members are initialised in order of declaration, and this one
  // dereferences state and random and binds to board and view.
  Game game{*state, board, view, *random};
};

}  // namespace quorvane::testing

namespace quorvane {

// gtest prints a report record as the recording view records it.
inline void PrintTo(const TurnReport& report, std::ostream* out) {
  *out << testing::RecordingView::ReportCall(report);
}

}  // namespace quorvane
