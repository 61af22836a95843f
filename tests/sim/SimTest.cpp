/*
 * Runs the quorvane-sim program as a separate process and checks its exit code, its output and the
 * files it writes. Sim starts a run and collects the result; Lines and TableRow take the printed
 * text apart. Maps come either from the program's own "new" command or from WholeFile, which
 * builds a save as text so that a test can place planets and fleets exactly or damage the file in
 * a chosen spot. The SimTest fixture gives each test a temporary folder where those inputs and the
 * program's outputs are kept.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "maps/MapPackage.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

// The result of one run. The exit code starts at -1, which is neither the 0 of success nor the 2
// of a refusal that the tests look for.
struct SimRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// A run still going after the time limit is stopped and fails with exit code -1.
SimRun Sim(const QStringList& arguments, int limitMs = 60'000) {
  QProcess process;
  // The arguments are passed as a list without a shell, so paths and values need no quoting.
  process.start(QStringLiteral(QUORVANE_SIM), arguments);
  process.waitForFinished(limitMs);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

// Splits at the line feed alone: a final line feed adds no empty line, and a carriage return would
// stay on its line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The two coordinates a record stores for its cell. Cells count down columns of 22, at a pitch of
// 30 starting from 1: cell 67 has 66 / 22 = 3 and 66 % 22 = 0, giving "91,1". Cell 0 lies off the
// board and is written as "0,0"; the formula would make it "1,-29".
std::string CellCorner(int cell) {
  if (cell == 0) return "0,0";
  return std::to_string(1 + 30 * ((cell - 1) / 22)) + "," + std::to_string(1 + 30 * ((cell - 1) % 22));
}

// A whole file as the writer puts it: the Set and SG lines, a Planet line for every cell 0..550 (the
// given ones, an empty cell elsewhere), an entry for every order and fleet slot (idle, but for the
// given lines of the player's fleets in use).
std::string WholeFile(const std::string& set, const std::map<int, std::string>& planets,
                      const std::string& sg = "\"SG\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
                      const std::map<int, std::vector<std::string>>& playerFleets = {}) {
  // Line ends are CR LF throughout. The fleet test compares the program's saves with this text
  // byte for byte, so any change in spacing, order or line ends here breaks it.
  std::string text = "\"Begin Save\"\r\n\"Game Set\"\r\n" + set + "\r\n" + sg + "\r\n\"Planet\"\r\n";
  for (int cell = 0; cell <= 550; ++cell) {
    const auto planet = planets.find(cell);
    // A given planet replaces the whole record, including its leading cell number; the map key
    // only decides where it goes.
    text += planet != planets.end() ? planet->second
                                    : std::to_string(cell) + ",\"\",#FALSE#,0," + CellCorner(cell) +
                                          ",0,0,0,0,#FALSE#,#FALSE#,#FALSE#";
    text += "\r\n";
  }
  // Writes one section of 551 slots. An idle slot is its bare number on a line; a slot in use has
  // its given lines instead of that number, so those lines must carry the slot themselves, as in
  // "SC",0,1,1 for slot 0.
  auto section = [&](const std::string& header, const std::map<int, std::vector<std::string>>& groups) {
    text += "\"" + header + "\"\r\n";
    for (int slot = 0; slot <= 550; ++slot) {
      const auto group = groups.find(slot);
      if (group == groups.end()) {
        text += std::to_string(slot) + "\r\n";
        continue;
      }
      for (const std::string& line : group->second) text += line + "\r\n";
    }
  };
  section("WorksPL", {});
  section("MoveShipPL", playerFleets);
  // The sections must keep this order. NZ has a Works section but no MoveShip section, and the
  // test of refused files removes WorksCE by cutting from its header to that of MoveShipCA, which
  // comes next.
  for (const char* tag : {"NZ", "CA", "CB", "CC", "CD", "CE"}) section(std::string("Works") + tag, {});
  for (const char* tag : {"CA", "CB", "CC", "CD", "CE"}) section(std::string("MoveShip") + tag, {});
  return text + "\"End Save\"\r\n";
}

// The Planet line of a planet on the cell at (column, row) named "P" and its cell; `rest` holds
// development, resources, owner and ships.
std::pair<int, std::string> PlanetAt(int column, int row, const std::string& rest) {
  // Column and row count from 0 and cells from 1: column 3, row 0 is cell 3 * 22 + 0 + 1 = 67,
  // named "P67". The result is a key and record pair that can go straight into the map for
  // WholeFile.
  const int cell = column * 22 + row + 1;
  return {cell, std::to_string(cell) + ",\"P" + std::to_string(cell) + "\",#TRUE#,1," + CellCorner(cell) +
                    "," + rest + ",#FALSE#,#FALSE#,#FALSE#"};
}

// Each test gets its own fixture object and so its own folder, which QTemporaryDir removes
// afterwards. The same file names can therefore be used in several tests.
class SimTest : public ::testing::Test {
 protected:
  // Only builds the path. Nothing is created, so it also serves for files that are meant to be
  // missing.
  QString File(const char* name) const { return dir.filePath(QLatin1String(name)); }

  QString NewGame(int difficulty, int opponents, int planets, int seed, const char* name = "game.sav") {
    const SimRun run =
        Sim({"new", "--difficulty", QString::number(difficulty), "--opponents", QString::number(opponents),
             "--planets", QString::number(planets), "--seed", QString::number(seed), "--out", File(name)});
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and do
    // not compile in a function that returns one.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return File(name);
  }

  // A board the player all but holds: thirty planets of 99 ships against one bare planet of
  // opponent 1's, whose poor development and resources build slowly.
  QByteArray OverwhelmingMap() const {
    // The owner is the third number of the rest: 0 is the player, 1 the independents and 2
    // opponent 1. The loops fill rows 0 to 5 of columns 0 to 4, which makes the thirty planets,
    // and the opponent's planet lies apart on cell 6 * 22 + 2 + 1 = 135.
    std::map<int, std::string> planets;
    for (int column = 0; column < 5; ++column) {
      for (int row = 0; row < 6; ++row) planets.insert(PlanetAt(column, row, "10,10,0,99"));
    }
    planets.insert(PlanetAt(6, 2, "3,3,2,0"));
    return QByteArray::fromStdString(WholeFile("\"Set\",2,1,31,99,0,0,0,0,0,0", planets));
  }

  // Replaces any file of that name. The file is closed when the function returns, so the path can
  // be handed to the program at once.
  QString WriteFile(const char* name, const QByteArray& bytes) const {
    QFile file(File(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return File(name);
  }

  QString OverwhelmingSave() const { return WriteFile("tiny.sav", OverwhelmingMap()); }

  QTemporaryDir dir;
};

// The words of the table's line that starts with `side`.
std::vector<std::string> TableRow(const std::string& table, const std::string& side) {
  for (const std::string& line : Lines(table)) {
    // rfind with position 0 tests only the start of the line. The two spaces after the name mark
    // the end of the first column, so a longer name that merely begins with side does not match.
    // Names with a space in them, such as "opponent 1", work too, since the name is cut off before
    // the rest is split into words.
    if (line.rfind(side + "  ", 0) != 0) continue;
    std::vector<std::string> words;
    std::istringstream in(line.substr(side.size()));
    for (std::string word; in >> word;) words.push_back(word);
    return words;
  }
  // An empty result means that the side has no line, which some tests check on purpose.
  return {};
}

TEST_F(SimTest, PlayPrintsTheRecordsOfEveryTurn) {
  const QString game = NewGame(2, 3, 60, 5);
  const SimRun run = Sim({"play", "--in", game, "--turns", "3"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> kinds;
  for (const std::string& line : Lines(run.out)) {
    // Battles may add any number of report lines, so they are left out before the order of the
    // other records is compared.
    if (line.rfind("report ", 0) == 0) continue;
    kinds.push_back(line.substr(0, line.find(' ')));
  }
  EXPECT_THAT(kinds, ElementsAre("load", "turn", "planets", "forces", "turn", "planets", "forces", "turn",
                                 "planets", "forces"));
  const std::vector<std::string> lines = Lines(run.out);
  // Fixed positions work because the first turn of this game brings no report; one would stand
  // between the turn line and its planets line. The planets add up to the number asked for: 1 + 56
  // + 1 + 1 + 1 = 60.
  EXPECT_EQ(lines[1], "turn 1");
  // A fresh game at turn 0: the player, the independents, opponents 1 to 3 and nobody else.
  EXPECT_EQ(lines[2], "planets 1 56 1 1 1 0 0");
  EXPECT_THAT(lines[3], StartsWith("forces "));
}

TEST_F(SimTest, TheSameSeedAndInputGiveTheSameOutput) {
  const QString game = NewGame(3, 5, 120, 9);
  // Only the first run writes a save, so equal output also shows that --out changes nothing in
  // what is printed. The saved state stands at turn 150, which is why the run from it begins with
  // turn 151.
  const SimRun first =
      Sim({"play", "--in", game, "--turns", "150", "--seed", "4", "--out", File("after.sav")});
  const SimRun second = Sim({"play", "--in", game, "--turns", "150", "--seed", "4"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  EXPECT_THAT(first.out, HasSubstr("report "));
  // The state written after the run plays on from where it stopped.
  const SimRun more = Sim({"play", "--in", File("after.sav"), "--turns", "1"});
  ASSERT_EQ(more.exitCode, 0) << more.err;
  EXPECT_THAT(more.out, HasSubstr("turn 151\n"));
}

TEST_F(SimTest, TheSameSeedGeneratesTheSameGame) {
  NewGame(1, 2, 40, 3, "a.sav");
  NewGame(1, 2, 40, 3, "b.sav");
  // A different seed has to give a different file; otherwise the match of the first two would also
  // hold for a generator that ignored the seed.
  NewGame(1, 2, 40, 4, "c.sav");
  auto bytes = [&](const char* name) {
    std::ifstream in(File(name).toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(bytes("a.sav"), bytes("b.sav"));
  EXPECT_NE(bytes("a.sav"), bytes("c.sav"));
}

TEST_F(SimTest, ScriptedNumbersReplayTheGameWhateverTheSeed) {
  const QString game = NewGame(2, 2, 50, 1);
  std::ofstream(File("numbers.txt").toStdString()) << "0.1\n0.73\n0.5\n0.999\n0.02\n0.4\n";
  // The two runs differ in --seed alone, so equal output shows that the seed has no effect once a
  // file of numbers is given.
  const SimRun a =
      Sim({"play", "--in", game, "--turns", "40", "--seed", "1", "--random", File("numbers.txt")});
  const SimRun b =
      Sim({"play", "--in", game, "--turns", "40", "--seed", "2", "--random", File("numbers.txt")});
  ASSERT_EQ(a.exitCode, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
}

TEST_F(SimTest, NoTurnsOnlyLoads) {
  const SimRun run = Sim({"play", "--in", NewGame(1, 0, 10, 2), "--turns", "0"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "load\n");
}

TEST_F(SimTest, TheEndIsPrintedOnceWhereTheGameIsFirstOver) {
  // A map without any planet of the player's is lost as soon as it is loaded.
  std::ofstream(File("lost.sav").toStdString(), std::ios::binary)
      << WholeFile("\"Set\",1,1,10,30,10,0,0,0,0,0", {PlanetAt(0, 4, "5,5,1,10")});
  // The map's one planet has owner 1, the independents. The end line therefore follows "load"
  // directly, before any turn, yet the three turns are still played: the output closes with a
  // forces line, and the end is not announced again.
  const SimRun run = Sim({"play", "--in", File("lost.sav"), "--turns", "3"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "load");
  EXPECT_EQ(lines[1], "end Вы проиграли");
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("end ", 0) == 0; }),
      1);
  EXPECT_EQ(lines.back().rfind("forces ", 0), 0u);
}

TEST_F(SimTest, VersionPrintsTheProjectVersion) {
  const SimRun run = Sim({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "quorvane-sim " QUORVANE_VERSION "\n");
}

TEST_F(SimTest, BadArgumentsAndFilesExitWithTwoAndOneLine) {
  // 1.5 is the value to be refused; the lists that other tests replay successfully hold only
  // numbers between 0 and 1.
  std::ofstream(File("bad-numbers.txt").toStdString()) << "0.5\n1.5\n";
  const QString game = NewGame(1, 1, 20, 1);
  const QString tiny = OverwhelmingSave();
  // Where a case names game or tiny, that file is valid, so the refusal has to come from the other
  // arguments: an option missing, unknown or without its value, a number out of range, a stray
  // word or a path that cannot be used.
  const std::vector<QStringList> cases = {
      {},
      {"fly"},
      {"new", "--difficulty", "4", "--opponents", "1", "--planets", "20", "--out", File("x.sav")},
      {"new", "--difficulty", "1", "--opponents", "1", "--planets", "20"},
      {"new", "--difficulty", "1", "--opponents", "1", "--planets", "20", "--out",
       File("no/such/folder.sav")},
      {"play"},
      {"play", "--in", File("missing.sav")},
      {"play", "--in", game, "--turns", "-1"},
      {"play", "--in", game, "--turns"},
      {"play", "--in", game, "--colour", "red"},
      {"play", "--in", game, "--random", File("bad-numbers.txt")},
      {"play", "--in", game, "--random", File("missing.txt")},
      {"balance"},
      {"balance", "--games", "2"},
      {"balance", "--map", tiny},
      {"balance", "--map", tiny, "--games", "0"},
      {"balance", "--map", tiny, "--games", "2", "--jobs", "0"},
      {"balance", "--map", tiny, "--games", "2", "--turns", "-1"},
      {"balance", "--map", tiny, "--games", "2", "tiny"},
      {"balance", "--map", File("missing.qvm"), "--games", "2"},
      {"balance", "--map", File("missing.sav"), "--games", "2"},
      {"balance", "--map", dir.path(), "--games", "2"},
      {"balance", "--map", tiny, "--games", "2", "--chart", File("no/such/folder.png")},
      {"balance", "--map", tiny, "--games", "2", "--jobs", "257"},
      {"balance", "--map", tiny, "--games", "100000", "--turns", "1000", "--chart", File("big.png")},
  };
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const SimRun run = Sim(arguments);
    EXPECT_EQ(run.exitCode, 2);
    // Exactly one line feed: the message is a single complete line, with no usage text after it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_THAT(run.err, StartsWith("quorvane-sim: "));
  }
}

// Reading a pipe, or a device that never ends, would never finish: such input is refused at once.
TEST_F(SimTest, APipeOrDeviceGivenAsAFileExitsWithTwoAndOneLine) {
  const QString game = NewGame(1, 1, 20, 1);
  // Nothing ever writes to this pipe, so a plain open for reading would block. The two devices are
  // reached through symbolic links, so the program has to judge what a link leads to and not the
  // link itself.
  ASSERT_EQ(mkfifo(QFile::encodeName(File("fifo")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", File("zero")));
  ASSERT_TRUE(QFile::link("/dev/urandom", File("urandom")));
  for (const char* planted : {"fifo", "zero", "urandom"}) {
    for (const QStringList& arguments : {QStringList{"play", "--in", File(planted)},
                                         QStringList{"play", "--in", game, "--random", File(planted)}}) {
      SCOPED_TRACE(arguments.join(' ').toStdString());
      // The limit is shorter than usual, so a program that does start reading holds up the test
      // for ten seconds per case at most.
      const SimRun run = Sim(arguments, 10'000);
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
      EXPECT_THAT(run.err, StartsWith("quorvane-sim: cannot read "));
    }
  }
}

TEST_F(SimTest, EveryCommandAnswersHelpAndVersion) {
  for (const char* command : {"new", "play", "balance"}) {
    SCOPED_TRACE(command);
    const SimRun help = Sim({command, "--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The usage must be that of the command itself, with its options straight after its name, and
    // not the general help checked below.
    EXPECT_THAT(help.out, StartsWith(std::string("usage: quorvane-sim ") + command + " --"));
    EXPECT_THAT(help.out, HasSubstr("--seed <S>"));
    EXPECT_EQ(help.err, "");
    const SimRun version = Sim({command, "--version"});
    EXPECT_EQ(version.exitCode, 0);
    // MatchesRegex has to match the whole output, so nothing may stand before or after the version
    // line.
    EXPECT_THAT(version.out, MatchesRegex("quorvane-sim [0-9]+(\\.[0-9]+)*\n"));
  }
  const SimRun help = Sim({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.out, HasSubstr("quorvane-sim balance --map"));
  EXPECT_EQ(Sim({"--version"}).out, Sim({"play", "--version"}).out);
}

TEST_F(SimTest, BalanceGivesEveryGameToAnOverwhelmingStart) {
  const SimRun run = Sim({"balance", "--map", OverwhelmingSave(), "--games", "20", "--jobs", "2"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Only the two sides that hold planets at the start have a line.
  ASSERT_EQ(Lines(run.out).size(), 4u) << run.out;
  // The row begins with the planets held at the start, the games won and their share: 30 planets,
  // and 20 of 20 games is 100.0 %. Its last three words are the turns by which the side was out,
  // shown as "-" for a side that never was.
  const std::vector<std::string> player = TableRow(run.out, "player");
  ASSERT_GE(player.size(), 4u) << run.out;
  EXPECT_THAT(std::vector(player.begin(), player.begin() + 4), ElementsAre("30", "20", "100.0", "%"));
  // The player never loses its last planet.
  EXPECT_THAT(std::vector(player.end() - 3, player.end()), ElementsAre("-", "-", "-"));
  const std::vector<std::string> opponent = TableRow(run.out, "opponent 1");
  ASSERT_EQ(opponent.size(), player.size()) << run.out;
  EXPECT_THAT(std::vector(opponent.begin(), opponent.begin() + 3), ElementsAre("1", "0", "0.0"));
  // Opponent 1 is out in every game: its 10 %, median and 90 % turns rise.
  const int tenth = std::stoi(opponent[opponent.size() - 3]);
  const int median = std::stoi(opponent[opponent.size() - 2]);
  const int ninetieth = std::stoi(opponent.back());
  EXPECT_GT(tenth, 0);
  EXPECT_LE(tenth, median);
  EXPECT_LE(median, ninetieth);
  // No --turns is given, so 500 is the program's own limit, the same number its summary line
  // names.
  EXPECT_LE(ninetieth, 500);
  // With two sides, a game ends when opponent 1 loses its last planet, so the median end equals
  // that side's median turn.
  EXPECT_THAT(run.out, HasSubstr("20 games; median end: turn " + std::to_string(median) +
                                 "; still open after turn 500: 0.0 %"));
}

TEST_F(SimTest, TheBalanceTableDoesNotDependOnTheJobs) {
  const QString game = NewGame(2, 3, 40, 6);
  // 12 games do not fit evenly into one pattern of finishing under 4 jobs, so a table that
  // depended on which game finishes first could differ from the one made by a single job.
  const QStringList arguments = {"balance", "--map", game, "--games", "12", "--turns", "150", "--seed", "3"};
  const SimRun one = Sim(arguments + QStringList{"--jobs", "1"});
  const SimRun four = Sim(arguments + QStringList{"--jobs", "4"});
  ASSERT_EQ(one.exitCode, 0) << one.err;
  EXPECT_EQ(one.out, four.out);
  EXPECT_THAT(one.out, StartsWith("side "));
  for (const char* side : {"player", "independents", "opponent 1", "opponent 2", "opponent 3"}) {
    EXPECT_FALSE(TableRow(one.out, side).empty()) << side << " in\n" << one.out;
  }
  // The list now holds --seed twice, 3 and then 4, and the table has to differ from the one made
  // with 3 alone.
  EXPECT_NE(Sim(arguments + QStringList{"--seed", "4"}).out, one.out);
}

TEST_F(SimTest, BalanceReadsAMapPackageAsTheMapWindowDoes) {
  const std::optional<QByteArray> package = quorvane::PackMap(OverwhelmingMap(), QStringLiteral("tiny.qvm"));
  ASSERT_TRUE(package);
  const QString packed = WriteFile("tiny.qvm", *package);
  const QStringList options = {"--games", "6", "--seed", "8"};
  // The package and the plain save hold the same map bytes, and the options fix the seed, so the
  // two tables must be identical.
  const SimRun fromPackage = Sim(QStringList{"balance", "--map", packed} + options);
  ASSERT_EQ(fromPackage.exitCode, 0) << fromPackage.err;
  EXPECT_EQ(fromPackage.out, Sim(QStringList{"balance", "--map", OverwhelmingSave()} + options).out);
  // The package is unpacked elsewhere: no maps folder appears beside it.
  EXPECT_FALSE(QDir(dir.path()).exists(QStringLiteral("maps")));
}

TEST_F(SimTest, HostilePackagesGetTheMapWindowsRefusal) {
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* refusal;
  };
  // The refusals are the key words of the Russian messages: damaged, no map in it, and too large.
  // The first file begins with the signature of a ZIP entry but has no archive behind it; the last
  // is 9 MiB of one letter.
  const std::vector<Case> cases = {
      {"garbage.qvm", QByteArray("PK\x03\x04 no archive at all"), "поврежден"},
      {"empty.qvm", QByteArray(), "нет карты"},
      {"huge.qvm", QByteArray(9 * 1024 * 1024, 'x'), "слишком велика"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SimRun run = Sim({"balance", "--map", WriteFile(c.name, c.bytes), "--games", "2"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_THAT(run.err, HasSubstr(c.refusal));
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(SimTest, TheBalanceChartShowsTheStartingSidesInTheirColours) {
  const SimRun run =
      Sim({"balance", "--map", OverwhelmingSave(), "--games", "4", "--chart", File("chart.png")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const QImage chart(File("chart.png"));
  ASSERT_FALSE(chart.isNull());
  EXPECT_EQ(chart.size(), QSize(960, 540));
  // Counts exact matches only: edge pixels blended with the background do not count, and neither
  // would a pixel that is not fully opaque, since qRgb sets full alpha.
  auto pixelsOf = [&](QRgb colour) {
    int count = 0;
    for (int y = 0; y < chart.height(); ++y) {
      for (int x = 0; x < chart.width(); ++x) count += chart.pixel(x, y) == colour;
    }
    return count;
  };
  EXPECT_GT(pixelsOf(qRgb(128, 128, 255)), 0);  // the player
  EXPECT_GT(pixelsOf(qRgb(255, 0, 0)), 0);      // opponent 1
  EXPECT_EQ(pixelsOf(qRgb(255, 255, 192)), 0);  // opponent 2 holds nothing
}

// Player's fleet 0 of 50 ships, sent from cell 1 to cell 67 (column 3 of row 0): it has taken its
// first step at dispatch and stands on column 1, two steps short of its arrival.
const std::map<int, std::vector<std::string>> kFleetUnderWay = {
    {0,
     {R"("SC",0,1,1)", R"("EC",0,91,1)", R"("CC",0,2,1)", R"("CEC",0,3,0)", R"("NKK",0,23,3,50)",
      R"("CX",0,0,1)", R"("CX",0,1,31)", R"("CX",0,2,61)", R"("CX",0,3,91)", R"("CY",0,0,1)"}}};

std::string FleetGame() {
  // The player holds cell 1 with 20 ships, and the independents hold cell 67 with one. Record 23,
  // set below, is column 1 of row 0 (1 * 22 + 0 + 1) and is written by hand, because neither
  // PlanetAt nor WholeFile's empty record can set the flag for the fleet's icon.
  std::map<int, std::string> planets = {PlanetAt(0, 0, "10,10,0,20"), PlanetAt(3, 0, "5,5,1,1")};
  // The fleet's icon stands on column 1.
  planets[23] = R"(23,"",#FALSE#,0,31,1,0,0,0,0,#FALSE#,#TRUE#,#FALSE#)";
  return WholeFile("\"Set\",1,1,2,30,10,0,0,0,0,0", planets, "\"SG\",5,0,0,0,0,0,0,0,0,0,0,0,0,50,0,0,0,0,0",
                   kFleetUnderWay);
}

// The save stands at turn 5. If loading moved the fleet, the two saves would differ from the
// original, and the arrival would come before turn 7.
TEST_F(SimTest, LoadingNeverMovesAFleetAndTheNextTurnsStepItOnceEach) {
  const QString game = WriteFile("fleet.sav", QByteArray::fromStdString(FleetGame()));
  std::ofstream(File("win.txt").toStdString()) << "0.1\n";
  // Saved and loaded twice over: the same file each time.
  ASSERT_EQ(Sim({"play", "--in", game, "--turns", "0", "--out", File("once.sav")}).exitCode, 0);
  ASSERT_EQ(Sim({"play", "--in", File("once.sav"), "--turns", "0", "--out", File("twice.sav")}).exitCode, 0);
  auto bytes = [&](const QString& path) {
    // A file that cannot be opened reads as empty and so fails the comparison.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  };
  EXPECT_EQ(bytes(File("once.sav")), FleetGame());
  EXPECT_EQ(bytes(File("twice.sav")), FleetGame());

  // Turn 6 steps onto column 2; turn 7 arrives and takes the last independent planet.
  const SimRun run = Sim({"play", "--in", File("twice.sav"), "--turns", "3", "--random", File("win.txt")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The player's forces count planets and fleets together: 20 + 50 = 70 on turn 6, then 65 after
  // the 5 ships lost in the battle that the report tells of. The end line follows the complete
  // records of turn 7, and turn 8 is still played after it.
  EXPECT_THAT(
      Lines(run.out),
      ElementsAre("load", "turn 6", "planets 1 1 0 0 0 0 0", "forces 70 1 0 0 0 0 0", "turn 7",
                  "report Ваши корабли вступили в бой на планете P67 и выиграли, потери: 5, захвачено: 0",
                  "planets 2 0 0 0 0 0 0", "forces 65 0 0 0 0 0 0", "end Вы выиграли", "turn 8",
                  "planets 2 0 0 0 0 0 0", "forces 65 0 0 0 0 0 0"));
}

// Record 0 is no board cell: a planet there changes nothing, and survives a save unchanged.
TEST_F(SimTest, APlanetInRecordZeroPlaysAsIfTheRecordWereEmpty) {
  const QString plain = OverwhelmingSave();
  std::string muddy = OverwhelmingMap().toStdString();
  const std::string emptyRecord = "0,\"\",#FALSE#,0,0,0,0,0,0,0,#FALSE#,#FALSE#,#FALSE#\r\n";
  const std::string mud = "0,\"Mud\",#TRUE#,3,0,0,5,5,1,10,#FALSE#,#FALSE#,#FALSE#\r\n";
  // The text must match WholeFile's record for cell 0 exactly. Without a match, find gives npos
  // and the replace below would throw.
  ASSERT_NE(muddy.find(emptyRecord), std::string::npos);
  muddy.replace(muddy.find(emptyRecord), emptyRecord.size(), mud);
  const QString withMud = WriteFile("mud.sav", QByteArray::fromStdString(muddy));

  const QStringList games = {"--games", "20", "--turns", "300", "--jobs", "2"};
  const SimRun balance = Sim(QStringList{"balance", "--map", withMud} + games);
  ASSERT_EQ(balance.exitCode, 0) << balance.err;
  EXPECT_EQ(balance.out, Sim(QStringList{"balance", "--map", plain} + games).out);
  EXPECT_THAT(TableRow(balance.out, "player"), ::testing::IsSupersetOf({"30", "20", "100.0"}));
  // The planet in record 0 belongs to the independents, so they would get a line here if the
  // record were counted.
  EXPECT_TRUE(TableRow(balance.out, "independents").empty()) << balance.out;

  const SimRun play = Sim({"play", "--in", withMud, "--turns", "60", "--out", File("after.sav")});
  ASSERT_EQ(play.exitCode, 0) << play.err;
  EXPECT_EQ(play.out, Sim({"play", "--in", plain, "--turns", "60"}).out);
  QFile after(File("after.sav"));
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  // Looked for together with the section's header, so the record must also still be the first one.
  EXPECT_THAT(after.readAll().toStdString(), HasSubstr("\"Planet\"\r\n" + mud));
}

// The game loads only a whole game; play and balance refuse every other file with one line.
TEST_F(SimTest, FilesTheGameRefusesAreRefusedWithTwoAndOneLine) {
  const std::string whole = OverwhelmingMap().toStdString();
  // The + 2 steps over the CR LF, so a cut here keeps record 299 with its line end and drops
  // everything from record 300 on.
  const std::size_t planet300 = whole.find("\r\n300,") + 2;
  const std::size_t worksCE = whole.find("\"WorksCE\"");
  const std::optional<QByteArray> inner = quorvane::PackMap(OverwhelmingMap(), QStringLiteral("in.qvm"));
  ASSERT_TRUE(inner);
  // Each file lacks something a whole game needs. cut.sav still closes with its end line but stops
  // after record 299, no-section.sav lacks only WorksCE, and package.sav is a proper package under
  // the name of a save, so its contents have to be refused as well.
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {
      {"empty.sav", ""},
      {"passwd.sav", "root:x:0:0:root:/root:/bin/bash\nnobody:x:65534:65534::/:/bin/false\n"},
      {"headers.sav", "\"Begin Save\"\r\n\"Game Set\"\r\n\"Planet\"\r\n\"End Save\"\r\n"},
      {"cut.sav", whole.substr(0, planet300) + "\"End Save\"\r\n"},
      {"half.sav", whole.substr(0, whole.size() / 2)},
      {"no-end.sav", whole.substr(0, whole.rfind("\"End Save\""))},
      {"no-section.sav", whole.substr(0, worksCE) + whole.substr(whole.find("\"MoveShipCA\""))},
      {"package.sav", inner->toStdString()},
  };
  for (const auto& file : files) {
    const QString path = WriteFile(file.name, QByteArray::fromStdString(file.bytes));
    for (const QStringList& arguments :
         {QStringList{"play", "--in", path}, QStringList{"balance", "--map", path, "--games", "2"}}) {
      SCOPED_TRACE(arguments.join(' ').toStdString());
      const SimRun run = Sim(arguments);
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
      EXPECT_THAT(run.err, StartsWith("quorvane-sim: cannot read " + path.toStdString()));
    }
  }
  // A package whose member is no whole map, such as another package, is the map window's damaged one.
  for (const QByteArray& member : {*inner, QByteArray::fromStdString(whole.substr(0, planet300))}) {
    const std::optional<QByteArray> outer = quorvane::PackMap(member, QStringLiteral("outer.qvm"));
    ASSERT_TRUE(outer);
    const SimRun run = Sim({"balance", "--map", WriteFile("outer.qvm", *outer), "--games", "2"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_THAT(run.err, HasSubstr("поврежден"));
  }
}

}  // namespace
