#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

struct SimRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// A run still going after the time limit is stopped and fails with exit code -1.
SimRun Sim(const QStringList& arguments, int limitMs = 60'000) {
  QProcess process;
  process.start(QStringLiteral(QUORVANE_SIM), arguments);
  process.waitForFinished(limitMs);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class SimTest : public ::testing::Test {
 protected:
  QString File(const char* name) const { return dir.filePath(QLatin1String(name)); }

  QString NewGame(int difficulty, int opponents, int planets, int seed, const char* name = "game.sav") {
    const SimRun run =
        Sim({"new", "--difficulty", QString::number(difficulty), "--opponents", QString::number(opponents),
             "--planets", QString::number(planets), "--seed", QString::number(seed), "--out", File(name)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return File(name);
  }

  QTemporaryDir dir;
};

TEST_F(SimTest, PlayPrintsTheRecordsOfEveryTurn) {
  const QString game = NewGame(2, 3, 60, 5);
  const SimRun run = Sim({"play", "--in", game, "--turns", "3"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> kinds;
  for (const std::string& line : Lines(run.out)) {
    if (line.rfind("report ", 0) == 0) continue;
    kinds.push_back(line.substr(0, line.find(' ')));
  }
  EXPECT_THAT(kinds, ElementsAre("load", "turn", "planets", "forces", "turn", "planets", "forces", "turn",
                                 "planets", "forces"));
  const std::vector<std::string> lines = Lines(run.out);
  EXPECT_EQ(lines[1], "turn 1");
  // A fresh game at turn 0: the player, the independents, opponents 1 to 3 and nobody else.
  EXPECT_EQ(lines[2], "planets 1 56 1 1 1 0 0");
  EXPECT_THAT(lines[3], StartsWith("forces "));
}

TEST_F(SimTest, TheSameSeedAndInputGiveTheSameOutput) {
  const QString game = NewGame(3, 5, 120, 9);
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
      << "\"Begin Save\"\r\n\"Game Set\"\r\n\"Set\",1,1,10,30,10,0,0,0,0,0\r\n\"Planet\"\r\n"
         "5,\"Abc\",#TRUE#,3,1,121,5,5,1,10,#FALSE#,#FALSE#,#FALSE#\r\n\"End Save\"\r\n";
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
  std::ofstream(File("bad-numbers.txt").toStdString()) << "0.5\n1.5\n";
  const QString game = NewGame(1, 1, 20, 1);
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
  };
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const SimRun run = Sim(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_THAT(run.err, StartsWith("quorvane-sim: "));
  }
}

// Reading a pipe, or a device that never ends, would never finish: such input is refused at once.
TEST_F(SimTest, APipeOrDeviceGivenAsAFileExitsWithTwoAndOneLine) {
  const QString game = NewGame(1, 1, 20, 1);
  ASSERT_EQ(mkfifo(QFile::encodeName(File("fifo")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", File("zero")));
  ASSERT_TRUE(QFile::link("/dev/urandom", File("urandom")));
  for (const char* planted : {"fifo", "zero", "urandom"}) {
    for (const QStringList& arguments : {QStringList{"play", "--in", File(planted)},
                                         QStringList{"play", "--in", game, "--random", File(planted)}}) {
      SCOPED_TRACE(arguments.join(' ').toStdString());
      const SimRun run = Sim(arguments, 10'000);
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
      EXPECT_THAT(run.err, StartsWith("quorvane-sim: cannot read "));
    }
  }
}

}  // namespace
