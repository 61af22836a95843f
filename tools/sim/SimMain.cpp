// quorvane-sim: generates, loads, plays and saves games without a window, for balance runs,
// benchmarks and tests.
//
//   quorvane-sim new --difficulty D --opponents N --planets P [--seed S] --out FILE
//   quorvane-sim play --in FILE [--turns N] [--seed S] [--random NUMBERS] [--out FILE]

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SimViews.h"
#include "rules/NewGame.h"
#include "rules/ResetGame.h"
#include "rules/Statistics.h"
#include "saves/RegularFile.h"
#include "saves/SaveFile.h"
#include "turn/Turn.h"

namespace quorvane::sim {
namespace {

constexpr const char* kUsage =
    "usage: quorvane-sim new --difficulty D --opponents N --planets P [--seed S] --out FILE | "
    "quorvane-sim play --in FILE [--turns N] [--seed S] [--random NUMBERS] [--out FILE]";

struct BadArguments {
  std::string message;
};

using Options = std::map<std::string, std::string, std::less<>>;

Options ParseOptions(int argc, char** argv, const std::vector<std::string>& allowed) {
  Options options;
  for (int i = 2; i < argc; i += 2) {
    const std::string name = argv[i];
    if (name.rfind("--", 0) != 0 ||
        std::find(allowed.begin(), allowed.end(), name.substr(2)) == allowed.end()) {
      throw BadArguments{"unknown option " + name};
    }
    if (i + 1 >= argc) throw BadArguments{name + " needs a value"};
    options[name.substr(2)] = argv[i + 1];
  }
  return options;
}

long long Number(const Options& options, const std::string& name, long long fallback, long long low,
                 long long high) {
  const auto found = options.find(name);
  if (found == options.end()) return fallback;
  long long value = 0;
  const std::string& text = found->second;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    throw BadArguments{"--" + name + " takes a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high)};
  }
  return value;
}

std::string Required(const Options& options, const std::string& name) {
  const auto found = options.find(name);
  if (found == options.end()) throw BadArguments{"--" + name + " is required"};
  return found->second;
}

// The save functions take a folder and a name inside it.
struct FileParts {
  QString folder;
  QString name;
};

FileParts SplitPath(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  return {info.absolutePath() + QLatin1Char('/'), info.fileName()};
}

// Draws from the seeded source until the scripted numbers take over.
class SwitchableRandom final : public RandomSource {
 public:
  explicit SwitchableRandom(std::uint64_t seed) : seeded_(seed) {}
  void UseScript(std::vector<double> numbers) {
    script_ = std::make_unique<ScriptedRandom>(std::move(numbers));
  }
  double Next() override { return script_ ? script_->Next() : seeded_.Next(); }

 private:
  SeededRandom seeded_;
  std::unique_ptr<ScriptedRandom> script_;
};

std::vector<double> ReadNumbers(const std::string& path) {
  // A pipe or a device given here would be read for ever.
  QFile in;
  if (OpenRegularFile(in, QString::fromStdString(path), std::numeric_limits<qint64>::max()) !=
      RegularFileOpen::Opened)
    throw BadArguments{"cannot read " + path};
  std::vector<double> numbers;
  while (!in.atEnd()) {
    std::string line = in.readLine().toStdString();
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    double value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || end != line.data() + line.size() || !(value >= 0.0 && value < 1.0)) {
      throw BadArguments{path + ": not a number in [0, 1): " + line};
    }
    numbers.push_back(value);
  }
  if (numbers.empty()) throw BadArguments{path + " holds no numbers"};
  return numbers;
}

void Write(Game& game, const std::string& path) {
  const FileParts out = SplitPath(path);
  if (WriteSaveFile(game, out.folder, out.name) != FileResult::Done)
    throw BadArguments{"cannot write " + path};
}

struct Session {
  explicit Session(std::uint64_t seed) : random(seed) {}
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  SilentBoard board;
  SimView view;
  SwitchableRandom random;
  Game game{*state, board, view, random};
};

int New(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv, {"difficulty", "opponents", "planets", "seed", "out"});
  const long long difficulty = Number(options, "difficulty", 0, 1, 3);
  const long long opponents = Number(options, "opponents", -1, 0, 5);
  const long long planets = Number(options, "planets", 0, 0, kCellCount);
  if (!options.contains("difficulty") || !options.contains("opponents") || !options.contains("planets")) {
    throw BadArguments{"--difficulty, --opponents and --planets are required"};
  }
  const std::string out = Required(options, "out");
  Session session(
      static_cast<std::uint64_t>(Number(options, "seed", 1, 0, std::numeric_limits<long long>::max())));
  StartNewGame(session.game, static_cast<int>(difficulty), static_cast<int>(opponents),
               static_cast<int>(planets));
  Write(session.game, out);
  return 0;
}

void PrintFigures(const char* label, const std::array<std::int16_t, kSideCount>& figures) {
  std::cout << label;
  for (std::int16_t figure : figures) std::cout << ' ' << figure;
  std::cout << '\n';
}

void PrintReports(const GameState& state) {
  for (int i = 0; i < state.ReportCount; ++i) std::cout << "report " << state.Reports[i] << '\n';
}

int Play(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv, {"in", "turns", "seed", "random", "out"});
  const std::string in = Required(options, "in");
  const long long turns = Number(options, "turns", 1, 0, 1'000'000);
  Session session(
      static_cast<std::uint64_t>(Number(options, "seed", 1, 0, std::numeric_limits<long long>::max())));
  std::optional<std::vector<double>> script;
  if (options.contains("random")) script = ReadNumbers(options.at("random"));

  // As the main menu loads a game in a freshly started program: reset, then read.
  ResetGame(session.game);
  if (script) session.random.UseScript(std::move(*script));
  const FileParts input = SplitPath(in);
  if (ReadSaveFile(session.game, input.folder, input.name) != FileResult::Done) {
    throw BadArguments{"cannot read " + in};
  }
  std::cout << "load\n";
  PrintReports(*session.state);
  bool ended = false;
  auto reportEnd = [&] {
    if (ended || !session.state->GameOver) return;
    std::cout << "end " << session.view.endText << '\n';
    ended = true;
  };
  reportEnd();
  for (long long turn = 0; turn < turns; ++turn) {
    RunTurn(session.game);
    const GameState& state = *session.state;
    std::cout << "turn " << state.TurnNumber << '\n';
    PrintReports(state);
    const SideCounts counts = CountSides(state);
    PrintFigures("planets", counts.planets);
    PrintFigures("forces", counts.forces);
    reportEnd();
  }
  if (options.contains("out")) Write(session.game, options.at("out"));
  return 0;
}

}  // namespace
}  // namespace quorvane::sim

int main(int argc, char** argv) {
  using namespace quorvane::sim;
  std::ios::sync_with_stdio(false);
  try {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "--version") {
      std::cout << "quorvane-sim " QUORVANE_VERSION "\n";
      return 0;
    }
    if (command == "new") return New(argc, argv);
    if (command == "play") return Play(argc, argv);
    throw BadArguments{kUsage};
  } catch (const BadArguments& bad) {
    std::cout.flush();
    std::cerr << "quorvane-sim: " << bad.message << '\n';
    return 2;
  }
}
