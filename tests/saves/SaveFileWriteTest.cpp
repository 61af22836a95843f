/*
 * Checks what WriteSaveFile leaves on disk, what it returns and what it tells the view. The tests
 * each take a fresh TestGame and a folder of their own, call WriteSaveFile once and compare the
 * folder's raw bytes, the result or the recorded view calls. FillExampleState and
 * ExpectedExampleFile belong together: the second spells out by hand the lines that the first must
 * give, so a change to one needs the matching change in the other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "SaveFolder.h"
#include "saves/SaveFile.h"
#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using testing::CrLfLines;
using testing::SaveFolder;
using testing::TestGame;

// The state of the format's examples: cell 57 "Kemu" of the player with a running order and a
// fleet on its way from (61,361) to (151,271).
void FillExampleState(GameState& s) {
  s.ActiveSides = 3;
  s.Difficulty = 2;
  s.PlanetCount = 60;
  s.StartShips = {25, 15, 20, 20, 0, 0, 0};
  s.TurnNumber = 14;
  s.ProductionCount = {3, 5, 2, 1, 0, 0, 0};
  s.FleetCount = {2, 1, 0, 0, 0};
  s.ShipsInFlight = {40, 12, 9, 0, 0, 0};
  s.Planets[57] = Planet{"Kemu", true, 7, 61, 361, 5, 8, 0, 24, false, false, true};
  s.Planets[58].Name = "Вега";
  // The two zeros after 12 do not reach the file: the slot's line reads 57,57,6,12, which is the
  // slot, the cell and then 6 and 12.
  s.OrdersOf(Side::Player)[57] = WorkOrder{12, 0, 0, 6, true, 57};
  ShipMove& m = s.FleetsOf(Side::Player)[57];
  m.Active = true;
  m.StartX = 61, m.StartY = 361, m.EndX = 151, m.EndY = 271, m.StepX = 2, m.StepY = 1;
  // LastX and LastY are the last indexes in use, not counts: 3 means the four points 0 to 3, so
  // this fleet gives four CX and four CY lines.
  m.LastX = 3, m.LastY = 3, m.Cell = 79, m.Turns = 6, m.Ships = 12;
  m.PathX[0] = 61, m.PathX[1] = 91, m.PathX[2] = 121, m.PathX[3] = 151;
  m.PathY[0] = 361, m.PathY[1] = 331, m.PathY[2] = 301, m.PathY[3] = 271;
}

std::string EmptyPlanetLine(int i) {
  return std::to_string(i) + R"(,"",#FALSE#,0,0,0,0,0,0,0,#FALSE#,#FALSE#,#FALSE#)";
}

std::vector<std::string> ExpectedExampleFile() {
  // The 19 numbers after "SG" are the turn 14, then seven production counts, five fleet counts and
  // six numbers of ships in flight.
  std::vector<std::string> lines = {R"("Begin Save")", R"("Game Set")", R"("Set",3,2,60,25,15,20,20,0,0,0)",
                                    R"("SG",14,3,5,2,1,0,0,0,2,1,0,0,0,40,12,9,0,0,0)", R"("Planet")"};
  for (int i = 0; i < 551; ++i) {
    if (i == 57) {
      lines.push_back(R"(57,"Kemu",#TRUE#,7,61,361,5,8,0,24,#FALSE#,#FALSE#,#TRUE#)");
    } else if (i == 58) {
      // The name "Вега" is stored as Windows-1251, one byte a letter, not as the UTF-8 of the
      // source. A raw string would keep the escapes as text, hence the ordinary literal.
      lines.push_back("58,\"\xC2\xE5\xE3\xE0\",#FALSE#,0,0,0,0,0,0,0,#FALSE#,#FALSE#,#FALSE#");
    } else {
      lines.push_back(EmptyPlanetLine(i));
    }
  }
  // A slot in use has its bare index replaced by the group's lines, not followed by them. A
  // special of -1 matches no slot and gives 551 bare indexes.
  const auto indexLines = [&lines](std::string header, int special, const std::vector<std::string>& group) {
    lines.push_back('"' + header + '"');
    for (int i = 0; i < 551; ++i) {
      if (i == special) {
        lines.insert(lines.end(), group.begin(), group.end());
      } else {
        lines.push_back(std::to_string(i));
      }
    }
  };
  indexLines("WorksPL", 57, {"57,57,6,12"});
  indexLines(
      "MoveShipPL", 57,
      {R"("SC",57,61,361)", R"("EC",57,151,271)", R"("CC",57,2,1)", R"("CEC",57,3,3)", R"("NKK",57,79,6,12)",
       R"("CX",57,0,61)", R"("CX",57,1,91)", R"("CX",57,2,121)", R"("CX",57,3,151)", R"("CY",57,0,361)",
       R"("CY",57,1,331)", R"("CY",57,2,301)", R"("CY",57,3,271)"});
  for (const char* tag : {"NZ", "CA", "CB", "CC", "CD", "CE"}) indexLines(std::string("Works") + tag, -1, {});
  for (const char* tag : {"CA", "CB", "CC", "CD", "CE"}) indexLines(std::string("MoveShip") + tag, -1, {});
  lines.push_back(R"("End Save")");
  return lines;
}

TEST(WriteSaveFile, WritesEveryLineInItsExactForm) {
  TestGame t;
  FillExampleState(*t.state);
  SaveFolder folder;

  EXPECT_EQ(WriteSaveFile(t.game, folder.Path()), FileResult::Done);

  EXPECT_EQ(folder.Read("game.sav"), CrLfLines(ExpectedExampleFile()));
  EXPECT_THAT(t.view.calls, ::testing::ElementsAre("ShowProgress 2", "CloseProgress"));
  // After every Planet line, order entry, fleet entry and path line.
  EXPECT_EQ(t.view.processedEvents, 551 + 7 * 551 + 6 * 551 + 8);
}

TEST(WriteSaveFile, ReplacesAnEarlierFileAndLeavesNoTemporaryFile) {
  TestGame t;
  SaveFolder folder;
  folder.Write("game.sav", "old");

  ASSERT_EQ(WriteSaveFile(t.game, folder.Path()), FileResult::Done);

  EXPECT_TRUE(folder.Read("game.sav").starts_with("\"Begin Save\"\r\n"));
  EXPECT_THAT(folder.Files(), ::testing::ElementsAre("game.sav"));
}

TEST(WriteSaveFile, WritesAtMostTheWholePathWhateverItsBoundSays) {
  TestGame t;
  // The path array ends at index 550, so a bound of 900 must stop there, and a bound of -1 must
  // give no CY line at all.
  ShipMove& m = t.state->FleetsOf(Side::Opponent5)[3];
  m.Active = true;
  m.LastX = 900;
  m.LastY = -1;
  SaveFolder folder;

  ASSERT_EQ(WriteSaveFile(t.game, folder.Path()), FileResult::Done);

  const std::string file = folder.Read("game.sav");
  EXPECT_NE(file.find("\"CX\",3,550,0\r\n"), std::string::npos);
  EXPECT_EQ(file.find("\"CX\",3,551,"), std::string::npos);
  EXPECT_EQ(file.find("\"CY\",3,"), std::string::npos);
}

TEST(WriteSaveFile, ACarriageReturnInANameIsWrittenAsABlank) {
  TestGame t;
  t.state->Planets[9].Name = "a\rb";
  SaveFolder folder;

  ASSERT_EQ(WriteSaveFile(t.game, folder.Path()), FileResult::Done);

  // The line break before the 9 ties the match to the start of a line; without it, slot 19 or 109
  // could match too.
  EXPECT_NE(folder.Read("game.sav").find("\r\n9,\"a b\",#FALSE#"), std::string::npos);
}

TEST(WriteSaveFile, AFolderThatCannotTakeTheFileIsReported) {
  TestGame t;
  SaveFolder folder;

  EXPECT_EQ(WriteSaveFile(t.game, folder.Path() + "missing/"), FileResult::NotOpened);
  EXPECT_THAT(t.view.calls, ::testing::ElementsAre("ShowProgress 2", "CloseProgress"));
}

// A file size limit stands in for a full disk: the write breaks off in the middle.
TEST(WriteSaveFile, AFailedWriteKeepsTheEarlierFile) {
  TestGame t;
  FillExampleState(*t.state);
  SaveFolder folder;
  const std::string earlier = "\"Begin Save\"\r\nearlier game\r\n";
  folder.Write("game.sav", earlier);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
  // the write fails with an error that WriteSaveFile can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // The Planet lines alone take about 29 KB, so 16 KB is passed midway. Only the soft limit is
  // lowered, so it can be raised again without privileges.
  small.rlim_cur = 16 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const FileResult result = WriteSaveFile(t.game, folder.Path());
  // The limit and the handler hold for the whole process, so both are put back before the checks
  // and before another test writes a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(result, FileResult::WriteFailed);
  EXPECT_EQ(folder.Read("game.sav"), earlier);
  EXPECT_THAT(folder.Files(), ::testing::ElementsAre("game.sav"));
  EXPECT_THAT(t.view.calls, ::testing::ElementsAre("ShowProgress 2", "CloseProgress"));
}

}  // namespace
}  // namespace quorvane
