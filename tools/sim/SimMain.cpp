// quorvane-sim: generates, loads, plays and saves games without a window, and plays a map many
// times over for its balance, for map makers, benchmarks and tests.
//
//   quorvane-sim new --difficulty D --opponents N --planets P [--seed S] --out FILE
//   quorvane-sim play --in FILE [--turns N] [--seed S] [--random NUMBERS] [--out FILE]
//   quorvane-sim balance --map FILE.qvm|FILE.sav --games N [--turns T] [--seed S] [--jobs J]
//                        [--chart OUT.png]

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Balance.h"
#include "BalanceChart.h"
#include "BalanceTable.h"
#include "SimArguments.h"
#include "SimFiles.h"
#include "files/RegularFile.h"
#include "rules/NewGame.h"
#include "rules/ResetGame.h"
#include "rules/SilentViews.h"
#include "rules/Statistics.h"
#include "saves/SaveFile.h"
#include "texts/EventTexts.h"
#include "turn/Turn.h"

namespace quorvane::sim {
namespace {

// Each usage text serves its own subcommand's CommandLine, the general --help and the message for
// an unknown command, so a changed option needs changing only here.
constexpr const char* kNewUsage =
    "quorvane-sim new --difficulty D --opponents N --planets P [--seed S] --out FILE";
constexpr const char* kPlayUsage =
    "quorvane-sim play --in FILE [--turns N] [--seed S] [--random NUMBERS] [--out FILE]";
constexpr const char* kBalanceUsage =
    "quorvane-sim balance --map FILE.qvm|FILE.sav --games N [--turns T] [--seed S] [--jobs J] "
    "[--chart OUT.png]";

constexpr const char* kBalanceDescription =
    "Plays the map N times with the computer on every side and prints, for each side that holds a\n"
    "planet at the start: its planets, its wins, its win rate with a 95 % (Wilson) interval, and the\n"
    "turns by which 10 %, half and 90 % of the games had taken its last planet (\"-\": later than the\n"
    "last turn played, or never); then the median turn in which one side is left holding planets\n"
    "and the share of games still open after the last turn. Game i (from 0) plays on the seed\n"
    "SplitMix64(SplitMix64(S) + i), so a run repeats exactly, whatever the number of jobs, and runs\n"
    "on different seeds share no game.\n"
    "\n"
    "The player's side plays by the opponents' rules: it builds as every opponent does at the map's\n"
    "difficulty, and it attacks by opponent 1's rules (variant A). Difficulty acts on the computer\n"
    "only through production; opponent 1 is in play on every map with an opponent, so the player's\n"
    "start is judged as the computer's first rival would play it. Fleets and orders of a saved game\n"
    "play on by the same rules.";

// Caps the --jobs option and its default alike.
constexpr long long kMostJobs = 256;
// Game turns a chart may keep, 14 bytes each.
constexpr long long kMostChartedTurns = 25'000'000;

// Draws from the seeded source until the scripted numbers take over.
class SwitchableRandom final : public RandomSource {
 public:
  explicit SwitchableRandom(std::uint64_t seed) : seeded_(seed) {}
  // The switch is one way: once a script is set, Next() leaves the seeded source alone, and
  // nothing here goes back to it.
  void UseScript(std::vector<double> numbers) {
    script_ = std::make_unique<ScriptedRandom>(std::move(numbers));
  }
  double Next() override { return script_ ? script_->Next() : seeded_.Next(); }

 private:
  SeededRandom seeded_;
  std::unique_ptr<ScriptedRandom> script_;
};

// Returns at least one number, each in [0, 1), in file order. Empty lines are skipped; any other
// line that is not wholly a number ends the run with that line in the message.
std::vector<double> ReadNumbers(const std::string& path) {
  // A pipe or a device given here would be read for ever.
  QFile in;
  if (OpenRegularFile(in, QString::fromStdString(path), std::numeric_limits<qint64>::max()) !=
      RegularFileOpen::Opened)
    throw BadArguments{"cannot read " + path};
  std::vector<double> numbers;
  while (!in.atEnd()) {
    std::string line = in.readLine().toStdString();
    // The newline has to go before the carriage return: "0.5\r\n" becomes "0.5\r", then "0.5". In
    // the other order the carriage return would stay and the line be refused.
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    double value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    // Comparing `end` with the line's end refuses "0.5x" and "0.5 ", where from_chars succeeds on
    // the first part. The range test is written as a negation so that "nan", which from_chars
    // accepts, fails it as well.
    if (error != std::errc() || end != line.data() + line.size() || !(value >= 0.0 && value < 1.0)) {
      throw BadArguments{path + ": not a number in [0, 1): " + line};
    }
    numbers.push_back(value);
  }
  // An empty script would replace the seeded source and have nothing to draw.
  if (numbers.empty()) throw BadArguments{path + " holds no numbers"};
  return numbers;
}

void Write(Game& game, const std::string& path) {
  const FileParts out = SplitPath(path);
  if (WriteSaveFile(game, out.folder, out.name) != FileResult::Done)
    throw BadArguments{"cannot write " + path};
}

// What one run of new or play needs, kept together for as long as the turns last. `game` is built
// from the other members, and members are initialised in the order they are declared, so it must
// stay last.
struct Session {
  explicit Session(std::uint64_t seed) : random(seed) {}
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  SilentBoard board;
  SilentView view;
  SwitchableRandom random;
  Game game{*state, board, view, random};
};

// The range ends at the largest long long and starts at 0, so the cast never meets a negative
// number; seeds above 2^63 - 1 cannot be given.
std::uint64_t Seed(const CommandLine& line) {
  return static_cast<std::uint64_t>(line.Number("seed", 1, 0, std::numeric_limits<long long>::max()));
}

int New(const QStringList& arguments) {
  CommandLine line(kNewUsage, "Generates a new game as the settings window would and saves it.");
  line.Add("difficulty", "D", "Difficulty, 1 to 3.");
  line.Add("opponents", "N", "Opponents, 0 to 5.");
  line.Add("planets", "P", "Planets, 0 to 550.");
  line.Add("seed", "S", "Seed of the random numbers (default 1).");
  line.Add("out", "FILE", "The save file to write.");
  if (!line.Parse(arguments)) return 0;
  const long long difficulty = line.Number("difficulty", 0, 1, 3);
  const long long opponents = line.Number("opponents", -1, 0, 5);
  // 0 planets is a value the user may ask for, so the fallback cannot show that the option was
  // left out; the Has() test below does that for all three.
  const long long planets = line.Number("planets", 0, 0, kCellCount);
  if (!line.Has("difficulty") || !line.Has("opponents") || !line.Has("planets")) {
    throw BadArguments{"--difficulty, --opponents and --planets are required"};
  }
  // The output name and the seed are read before the game is generated, so a mistake in either
  // ends the run before that work is done.
  const std::string out = line.Required("out");
  Session session(Seed(line));
  StartNewGame(session.game, static_cast<int>(difficulty), static_cast<int>(opponents),
               static_cast<int>(planets));
  Write(session.game, out);
  return 0;
}

// Prints the label and then one figure for each side, in index order, on a single line. An int16_t
// prints as a number, which an 8-bit type would not.
void PrintFigures(const char* label, const std::array<std::int16_t, kSideCount>& figures) {
  std::cout << label;
  for (std::int16_t figure : figures) std::cout << ' ' << figure;
  std::cout << '\n';
}

void PrintReports(const GameState& state) {
  for (int i = 0; i < state.ReportCount; ++i)
    std::cout << "report " << ReportLine(state, state.Reports[i]).Text().toStdString() << '\n';
}

// Checks the arguments, the script and the save before it prints anything, then writes "load" and,
// for each turn, a block of lines in a fixed order: turn, reports, planets, forces and, once at
// most, end.
int Play(const QStringList& arguments) {
  CommandLine line(kPlayUsage,
                   "Loads a saved game and runs turns with no orders of the player's, printing each turn's\n"
                   "report lines, planets and forces of every side.");
  line.Add("in", "FILE", "The save file to load.");
  line.Add("turns", "N", "Turns to run (default 1).");
  line.Add("seed", "S", "Seed of the random numbers (default 1).");
  line.Add("random", "NUMBERS", "A file of numbers in [0, 1), one a line, drawn in turn after loading.");
  line.Add("out", "FILE", "The save file to write after the last turn.");
  if (!line.Parse(arguments)) return 0;
  const std::string in = line.Required("in");
  const long long turns = line.Number("turns", 1, 0, 1'000'000);
  Session session(Seed(line));
  std::optional<std::vector<double>> script;
  // Read before the game is touched, but put to use only after the reset.
  if (line.Has("random")) script = ReadNumbers(line.Text("random"));
  // Tells a missing file from a damaged one in its message; the failed read further down can only
  // say that the file cannot be read.
  CheckSavedGame(in);

  // As the main menu loads a game in a freshly started program: reset, then read.
  ResetGame(session.game);
  // Switched after the reset, so whatever the reset draws comes from the seed and the script still
  // stands at its first number.
  if (script) session.random.UseScript(std::move(*script));
  const FileParts input = SplitPath(in);
  if (ReadSaveFile(session.game, input.folder, input.name) != FileResult::Done) {
    throw BadArguments{"cannot read " + in};
  }
  // A load never advances the game: it has nothing to report.
  std::cout << "load\n";
  bool ended = false;
  // `ended` keeps this to one line: the loop below runs on to the last turn even after the game is
  // over, and each later turn would otherwise print the end again.
  auto reportEnd = [&] {
    if (ended || !session.state->GameOver()) return;
    std::cout << "end " << ResultTexts(session.state->Result).front().Text().toStdString() << '\n';
    ended = true;
  };
  // A save whose game is already over gets its end line straight after "load", even with --turns
  // 0.
  reportEnd();
  for (long long turn = 0; turn < turns; ++turn) {
    RunTurn(session.game);
    const GameState& state = *session.state;
    // The number is read after RunTurn, so it is the one the turn left in the state.
    std::cout << "turn " << state.TurnNumber << '\n';
    PrintReports(state);
    const SideCounts counts = CountSides(state);
    PrintFigures("planets", counts.planets);
    PrintFigures("forces", counts.forces);
    reportEnd();
  }
  // Written once, after the last turn; with --turns 0 this saves the game as it was loaded.
  if (line.Has("out")) Write(session.game, line.Text("out"));
  return 0;
}

// The chart's labels need a QGuiApplication; the simulator never shows a window.
bool WriteChart(const std::vector<GameRecord>& records, const std::string& path) {
  // Qt picks its platform plugin while the application object is constructed, so this must come
  // before it; otherwise a machine without a display could not draw the chart.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's notes about the desktop it runs without are no news here; a failure is reported anyway.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so both are
  // static, and argv ends in a null pointer as main's does.
  static int argc = 1;
  static char name[] = "quorvane-sim";
  static char* argv[] = {name, nullptr};
  const QGuiApplication application(argc, argv);
  return WriteBalanceChart(records, QString::fromStdString(path));
}

// Settles all settings and refuses a chart too large to keep before the map is loaded, then plays
// the games, prints the table and draws the chart last.
int Balance(const QStringList& arguments) {
  CommandLine line(kBalanceUsage, kBalanceDescription);
  line.Add("map", "FILE", "A map package (.qvm) or a saved game (.sav).");
  line.Add("games", "N", "Games to play, 1 or more.");
  line.Add("turns", "T", "Turns at most in each game (default 500).");
  line.Add("seed", "S", "Seed of the run (default 1), mixed with each game's number.");
  line.Add("jobs", "J", "Games played at a time, 256 at most (default: the machine's cores).");
  line.Add("chart", "OUT.png", "Also draws the sides' mean planets by turn with the 10-90 % band.");
  if (!line.Parse(arguments)) return 0;
  const std::string map = line.Required("map");
  if (!line.Has("games")) throw BadArguments{"--games is required"};
  BalanceSettings settings;
  settings.games = static_cast<int>(line.Number("games", 0, 1, 1'000'000));
  settings.turns = static_cast<int>(line.Number("turns", 500, 0, 1'000'000));
  settings.seed = Seed(line);
  // hardware_concurrency() may return 0 when the count is unknown; that counts as one core.
  const long long cores = std::max(1u, std::thread::hardware_concurrency());
  // Each game at play holds a state of several megabytes.
  settings.jobs = static_cast<int>(line.Number("jobs", std::min(cores, kMostJobs), 1, kMostJobs));
  settings.keepPlanets = line.Has("chart");
  // A game of T turns counts T + 1 entries. 1,000 games of 500 turns make 501,000 and pass; 50,000
  // such games make 25,050,000 and are refused. The cast comes before the product, as 1,000,000
  // games of 1,000,000 turns would overflow an int.
  if (settings.keepPlanets &&
      static_cast<long long>(settings.games) * (settings.turns + 1) > kMostChartedTurns) {
    throw BadArguments{"--chart keeps every game's planets by turn: --games x (--turns + 1) may be " +
                       std::to_string(kMostChartedTurns) + " at most"};
  }
  // The map is read once, and this one start serves the whole run.
  const std::unique_ptr<GameState> start = LoadGame(map, settings.seed);

  const std::vector<GameRecord> records = PlayBalanceGames(*start, settings);
  // The table is printed and flushed before the chart is tried, so a chart that cannot be written
  // costs the exit code but not the results.
  std::cout << FormatBalanceTable(Summarize(records, settings.turns));
  std::cout.flush();
  if (line.Has("chart") && !WriteChart(records, line.Text("chart"))) {
    throw BadArguments{"cannot write " + line.Text("chart")};
  }
  return 0;
}

}  // namespace
}  // namespace quorvane::sim

int main(int argc, char** argv) {
  using namespace quorvane::sim;
  // Must come before the first output. From here on std::cout keeps its own buffer, apart from C's
  // stdout.
  std::ios::sync_with_stdio(false);
  try {
    // Without a subcommand this is empty, matches none of the names below and ends in the usage
    // message.
    const std::string command = argc > 1 ? argv[1] : "";
    const QStringList arguments = ArgumentsAfterCommand(argc, argv);
    if (command == "new") return New(arguments);
    if (command == "play") return Play(arguments);
    if (command == "balance") return Balance(arguments);
    if (command == "--help" || command == "-h") {
      std::cout << "usage:\n  " << kNewUsage << "\n  " << kPlayUsage << "\n  " << kBalanceUsage
                << "\n\nquorvane-sim COMMAND --help tells more about each command.\n";
      return 0;
    }
    if (command == "--version") {
      std::cout << VersionText() << '\n';
      return 0;
    }
    // The three usages are joined with bars, not line breaks, to keep the message to one line on
    // stderr.
    throw BadArguments{std::string("usage: ") + kNewUsage + " | " + kPlayUsage + " | " + kBalanceUsage};
  } catch (const BadArguments& bad) {
    // Results already printed, such as the turns of a play whose --out then fails, come out ahead
    // of the error message.
    std::cout.flush();
    std::cerr << "quorvane-sim: " << bad.message << '\n';
    return 2;
  }
}
