/*
 * Tests which values ReadSaveFile stores from a save file, line by line, and what it does to the
 * game around that. Each row of kReadCases is a short list of lines and a check of the resulting
 * state; PrepareKnownState runs first, so a field that was left alone can be told from one that
 * was set or cleared. These reads end in ReadFailed although their values are stored, because the
 * result speaks for the whole file. Separate tests cover line ends, a very long line, the closing
 * steps after reading, and names that cannot be opened or are refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "SaveFolder.h"
#include "saves/SaveFile.h"
#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using testing::CrLfLines;
using ::testing::ElementsAre;
using testing::SaveFolder;
using testing::TestGame;

// Behind the index come Name, Present, Picture, X, Y, Development, Resources, Owner, Ships,
// Reserved, FleetMark and Producing, 13 values in all.
const std::string kKemu = R"(57,"Kemu",#TRUE#,7,61,361,5,8,0,24,#FALSE#,#FALSE#,#TRUE#)";

// Reads the lines as "game.sav" into a game whose fields all start from known values. A few lines
// hold no whole game, so the reading ends as broken off; every line is still taken by its rules.
struct ReadCase {
  const char* name;
  // Given without line ends, which CrLfLines supplies when the file is written.
  std::vector<std::string> lines;
  std::function<void(const GameState&)> check;
};

void PrepareKnownState(GameState& s) {
  s.TurnNumber = 5;
  s.ActiveSides = 2;
  // The numbers run from 1 to 7 in field order, Picture to Ships, so an untouched field is
  // recognised by its value: Y stays 3, Ships stays 7. Reserved and FleetMark start true, Present
  // and Producing false.
  s.Planets[57] = Planet{"Old", false, 1, 2, 3, 4, 5, 6, 7, true, true, false};
  s.Planets[42] = s.Planets[57];
  WorkOrder& order = s.OrdersOf(Side::Opponent2)[42];
  // A running order with Amount 9, X 31 and 4 turns left, so that clearing a field can be told
  // from leaving it.
  order = WorkOrder{9, 31, 61, 4, true, 42};
  ShipMove& m = s.FleetsOf(Side::Opponent3)[57];
  // Only flags that start true can show which of them an idle fleet entry clears.
  m.Active = m.Moved = m.Routed = m.Arrived = true;
  // A marker that the malformed path lines must not overwrite.
  m.PathX[5] = 77;
}

const Planet& Cell57(const GameState& s) {
  return s.Planets[57];
}

// Each row runs against its own freshly prepared game, so the rows do not depend on one another.
const ReadCase kReadCases[] = {
    {"headers in another letter case are recognised",
     {R"("begin save")", R"("PLANET")", kKemu},
     [](const GameState& s) {
       EXPECT_EQ(Cell57(s).Name, "Kemu");
       EXPECT_EQ(Cell57(s).Ships, 24);
     }},
    {"a header with a blank behind it is a data line of the current section",
     {R"("Begin Save")", R"("Game Set")", R"("Planet" )", kKemu},
     [](const GameState& s) { EXPECT_EQ(Cell57(s).Name, "Old"); }},
    {"a header with a blank in front is a data line too",
     {R"("Begin Save")", R"( "Planet")", kKemu},
     [](const GameState& s) { EXPECT_EQ(Cell57(s).Name, "Old"); }},
    {"data lines before Begin Save change nothing",
     {R"("Planet")", kKemu, R"("Begin Save")"},
     [](const GameState& s) { EXPECT_EQ(Cell57(s).Name, "Old"); }},
    {"data lines after End Save change nothing, a later Begin Save makes them count again",
     {R"("Begin Save")", R"("Game Set")", R"("End Save")", R"("Planet")", kKemu, R"(42,"Later",#TRUE#)",
      R"("Begin Save")", R"(42,"Again")"},
     [](const GameState& s) {
       EXPECT_EQ(Cell57(s).Name, "Old");
       // The second Begin Save is followed by no new Planet header, yet its line lands in planet
       // 42. So the header behind End Save did choose the section, although the data lines there
       // were dropped.
       EXPECT_EQ(s.Planets[42].Name, "Again");
       // The dropped line held #TRUE#, and the line that counted stops after the name, so Present
       // keeps its prepared false.
       EXPECT_FALSE(s.Planets[42].Present);
     }},
    {"sections in another order or twice: the later line wins",
     {R"("Begin Save")", R"("Planet")", R"(57,"First",#TRUE#,9)", R"("Game Set")", R"("Set",4)",
      R"("Planet")", R"(57,"Second")"},
     [](const GameState& s) {
       EXPECT_EQ(Cell57(s).Name, "Second");
       // The second line for planet 57 holds only a name, so the 9 of the first line survives.
       // Lines are applied value by value and do not reset the planet.
       EXPECT_EQ(Cell57(s).Picture, 9);
       EXPECT_EQ(s.ActiveSides, 4);
     }},
    {"in Game Set any other tag is the SG line, the Set tag in any case",
     {R"("Begin Save")", R"("Game Set")", R"("sET",6,3,200,1,2,3,4,5,6,7)",
      R"("XY",77,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18)"},
     [](const GameState& s) {
       EXPECT_EQ(s.ActiveSides, 6);
       EXPECT_EQ(s.Difficulty, 3);
       EXPECT_EQ(s.PlanetCount, 200);
       EXPECT_THAT(s.StartShips, ElementsAre(1, 2, 3, 4, 5, 6, 7));
       // The 19 values behind the tag are split as 1 turn number, 7 production counts, 5 fleet
       // counts and 6 numbers of ships in flight.
       EXPECT_EQ(s.TurnNumber, 77);
       EXPECT_THAT(s.ProductionCount, ElementsAre(1, 2, 3, 4, 5, 6, 7));
       EXPECT_THAT(s.FleetCount, ElementsAre(8, 9, 10, 11, 12));
       EXPECT_THAT(s.ShipsInFlight, ElementsAre(13, 14, 15, 16, 17, 18));
     }},
    {"a short Planet line sets only the values it holds",
     {R"("Begin Save")", R"("Planet")", R"(57,"Kemu",#TRUE#,7,61)"},
     [](const GameState& s) {
       EXPECT_EQ(Cell57(s).Name, "Kemu");
       EXPECT_TRUE(Cell57(s).Present);
       EXPECT_EQ(Cell57(s).Picture, 7);
       EXPECT_EQ(Cell57(s).X, 61);
       // The line ends with X, so from Y on the prepared values remain.
       EXPECT_EQ(Cell57(s).Y, 3);
       EXPECT_EQ(Cell57(s).Ships, 7);
       EXPECT_TRUE(Cell57(s).Reserved);
     }},
    {"a Planet line whose index is outside 0..550 changes nothing",
     {R"("Begin Save")", R"("Planet")", R"(551,"X",#TRUE#)", R"(-1,"X",#TRUE#)"},
     [](const GameState& s) { EXPECT_EQ(s.Planets[0].Name, ""); }},
    {"an idle order entry clears Active, Cell and TurnsLeft and keeps Amount",
     {R"("Begin Save")", R"("WorksCB")", "42"},
     [](const GameState& s) {
       // A line with nothing but the index stands for an idle entry. Since Amount 9 and X 31
       // outlive it, the other fields of an inactive order may hold old values.
       const WorkOrder& order = s.OrdersOf(Side::Opponent2)[42];
       EXPECT_FALSE(order.Active);
       EXPECT_EQ(order.Cell, 0);
       EXPECT_EQ(order.TurnsLeft, 0);
       EXPECT_EQ(order.Amount, 9);
       EXPECT_EQ(order.X, 31);
     }},
    {"a running order of the player also marks its planet as producing",
     {R"("Begin Save")", R"("WorksPL")", "42,42,3,10", R"("WorksNZ")", "57,57,2,5"},
     [](const GameState& s) {
       // The values are index, Cell, TurnsLeft and Amount, so 42,42,3,10 is an order with three
       // turns left and an amount of 10.
       const WorkOrder& order = s.OrdersOf(Side::Player)[42];
       EXPECT_TRUE(order.Active);
       EXPECT_EQ(order.Cell, 42);
       EXPECT_EQ(order.TurnsLeft, 3);
       EXPECT_EQ(order.Amount, 10);
       EXPECT_TRUE(s.Planets[42].Producing);
       EXPECT_TRUE(s.OrdersOf(Side::Independents)[57].Active);
       // The order of the independents is started by the same kind of line, but planet 57 keeps
       // its prepared false.
       EXPECT_FALSE(Cell57(s).Producing);
     }},
    {"an order line without its Amount does not start the order",
     {R"("Begin Save")", R"("WorksPL")", "57,57,3"},
     [](const GameState& s) {
       EXPECT_FALSE(s.OrdersOf(Side::Player)[57].Active);
       // The values that are there are stored even so: TurnsLeft becomes 3 while the order stays
       // inactive.
       EXPECT_EQ(s.OrdersOf(Side::Player)[57].TurnsLeft, 3);
     }},
    {"an idle fleet slot clears the planet's FleetMark whatever its Planet line said",
     {R"("Begin Save")", R"("Planet")", kKemu, R"(57,"Kemu",#TRUE#,7,61,361,5,8,0,24,#FALSE#,#TRUE#,#TRUE#)",
      R"("MoveShipCC")", "57"},
     [](const GameState& s) {
       // The second Planet line has just set the mark to true, so false can only come from the
       // idle entry in the later fleet section.
       EXPECT_FALSE(Cell57(s).FleetMark);
       const ShipMove& m = s.FleetsOf(Side::Opponent3)[57];
       EXPECT_FALSE(m.Active || m.Moved || m.Routed);
       // Of the four flags, this is the one an idle entry leaves as it was.
       EXPECT_TRUE(m.Arrived);
     }},
    {"a fleet group fills its slot and starts it",
     {R"("Begin Save")", R"("MoveShipCE")", R"("SC",57,61,361)", R"("ec",57,151,271)", R"("CC",57,2,1)",
      R"("CEC",57,3,3)", R"("nkk",57,79,6,12)", R"("CX",57,2,121)", R"("CY",57,550,-5)"},
     [](const GameState& s) {
       const ShipMove& m = s.FleetsOf(Side::Opponent5)[57];
       // No line states these flags; they follow from the group having been read.
       EXPECT_TRUE(m.Active && m.Routed);
       EXPECT_FALSE(m.Moved || m.Arrived);
       // SC gives the start, EC the end, CC the step, CEC the last point, and NKK the cell, turns
       // and ships. The tags count in either letter case.
       EXPECT_EQ(std::vector<int>({m.StartX, m.StartY, m.EndX, m.EndY, m.StepX, m.StepY, m.LastX, m.LastY,
                                   m.Cell, m.Turns, m.Ships}),
                 std::vector<int>({61, 361, 151, 271, 2, 1, 3, 3, 79, 6, 12}));
       EXPECT_EQ(m.PathX[2], 121);
       // 550 is the highest path index accepted, and a path coordinate may be negative.
       EXPECT_EQ(m.PathY[550], -5);
     }},
    {"unknown fleet tags and path indices outside 0..550 change nothing",
     {R"("Begin Save")", R"("MoveShipCC")", R"("ZZ",57,1,1)", R"("S",57,1,1)", R"("CX",57,551,9)",
      R"("CX",57,-1,9)", R"("CX",57,5)", R"("CX",600,5,9)"},
     [](const GameState& s) {
       const ShipMove& m = s.FleetsOf(Side::Opponent3)[57];
       // The CX line without a value and the one for slot 600 both name index 5, where 77 was
       // prepared, so a value stored by mistake would show here.
       EXPECT_EQ(m.PathX[5], 77);
       EXPECT_EQ(m.StartX, 0);
       EXPECT_TRUE(m.Moved);
     }},
    {"numbers outside their field's width leave it unchanged",
     {R"("Begin Save")", R"("Planet")", R"(57,"Kemu",#TRUE#,300,40000,-32769,-1,256,9,-32768,#FALSE#)"},
     [](const GameState& s) {
       // 300, -1 and 256 lie outside 0..255, and 40000 and -32769 outside -32768..32767. Such a
       // value is skipped alone and those behind it still count: Owner becomes 9, and Ships takes
       // -32768, the lowest 16-bit value.
       EXPECT_EQ(Cell57(s).Picture, 1);
       EXPECT_EQ(Cell57(s).X, 2);
       EXPECT_EQ(Cell57(s).Y, 3);
       EXPECT_EQ(Cell57(s).Development, 4);
       EXPECT_EQ(Cell57(s).Resources, 5);
       EXPECT_EQ(Cell57(s).Owner, 9);
       EXPECT_EQ(Cell57(s).Ships, -32768);
       EXPECT_FALSE(Cell57(s).Reserved);
     }},
    {"numbers take their leading part, a fraction rounded half to even",
     {R"("Begin Save")", R"("Planet")", R"(57,"Kemu",#TRUE#,2.5,3.5, 12abc,,x,254.6,-0.5)"},
     [](const GameState& s) {
       // 2.5 becomes 2 and 3.5 becomes 4, each going to the even neighbour; 254.6 becomes 255 and
       // -0.5 becomes 0. " 12abc" gives 12 despite the blank in front and the letters behind.
       EXPECT_EQ(Cell57(s).Picture, 2);
       EXPECT_EQ(Cell57(s).X, 4);
       EXPECT_EQ(Cell57(s).Y, 12);
       // An empty value and "x" count as 0 and replace the prepared 4 and 5, unlike a number out
       // of range, which changes nothing.
       EXPECT_EQ(Cell57(s).Development, 0);
       EXPECT_EQ(Cell57(s).Resources, 0);
       EXPECT_EQ(Cell57(s).Owner, 255);
       EXPECT_EQ(Cell57(s).Ships, 0);
     }},
    {"Booleans in any case or as numbers; anything else leaves them",
     {R"("Begin Save")", R"("Planet")", R"(57,"Kemu",#true#,1,1,1,1,1,1,1,#0#,#yes#,#-2#)"},
     [](const GameState& s) {
       EXPECT_TRUE(Cell57(s).Present);
       // #0# reads as false and #-2# as true, so a number other than zero can set a flag. #yes# is
       // neither word nor number, and FleetMark keeps its prepared true.
       EXPECT_FALSE(Cell57(s).Reserved);
       EXPECT_TRUE(Cell57(s).FleetMark);
       EXPECT_TRUE(Cell57(s).Producing);
     }},
    {"a name holding commas comes back whole and the values behind it stay in place",
     {R"("Begin Save")", R"("Planet")", R"(57,"Ke,m,u",#TRUE#,7,61,361,5,8,0,24,#FALSE#,#FALSE#,#TRUE#)",
      R"(42,"a",b",#TRUE#,7,61,361,5,8,0,24,#FALSE#,#FALSE#,#TRUE#)"},
     [](const GameState& s) {
       EXPECT_EQ(Cell57(s).Name, "Ke,m,u");
       EXPECT_EQ(Cell57(s).Ships, 24);
       EXPECT_TRUE(Cell57(s).Present && Cell57(s).Producing);
       // Here the name itself holds a quote followed by a comma, so the first closing quote does
       // not end it.
       EXPECT_EQ(s.Planets[42].Name, "a\",b");
       // Owner was prepared as 6, so 0 shows that the values behind the split name still reached
       // their own fields.
       EXPECT_EQ(s.Planets[42].Owner, 0);
     }},
    {"a full name followed by extra values reads as before",
     {R"("Begin Save")", R"("Planet")", kKemu + ",extra"},
     [](const GameState& s) {
       // This line has 14 parts, as many as the one above with a single comma in its name, yet
       // nothing is drawn into the name here.
       EXPECT_EQ(Cell57(s).Name, "Kemu");
       EXPECT_EQ(Cell57(s).Ships, 24);
     }},
    {"names are Windows-1251",
     {R"("Begin Save")", R"("Planet")", "57,\"\xC2\xE5\xE3\xE0\""},
     [](const GameState& s) { EXPECT_EQ(Cell57(s).Name, "Вега"); }},
};

class ReadSaveFileCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadSaveFileCases, StoresWhatTheFormatSays) {
  TestGame t;
  PrepareKnownState(*t.state);
  SaveFolder folder;
  folder.Write("game.sav", CrLfLines(GetParam().lines));

  EXPECT_EQ(ReadSaveFile(t.game, folder.Path(), "game.sav"), FileResult::ReadFailed);

  GetParam().check(*t.state);
}

// Named by index because a test name cannot hold the blanks and punctuation of the row's
// description.
INSTANTIATE_TEST_SUITE_P(Lines, ReadSaveFileCases, ::testing::ValuesIn(kReadCases),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST(ReadSaveFile, LinesEndAtCarriageReturnOrCrLfAndALoneLineFeedBelongsToTheLine) {
  TestGame t;
  PrepareKnownState(*t.state);
  SaveFolder folder;
  // The four lines end in a lone carriage return, in CR LF, in a lone carriage return and with the
  // end of the file. The line feed inside the name ends nothing.
  folder.Write("game.sav", "\"Begin Save\"\r\"Planet\"\r\n57,\"Ke\nmu\",#TRUE#\r42,\"Last\"");

  EXPECT_EQ(ReadSaveFile(t.game, folder.Path(), "game.sav"), FileResult::ReadFailed);

  EXPECT_EQ(t.state->Planets[57].Name, "Ke\nmu");
  EXPECT_TRUE(t.state->Planets[57].Present);
  EXPECT_EQ(t.state->Planets[42].Name, "Last");
}

TEST(ReadSaveFile, AVeryLongLineIsReadInBoundedMemoryAndTheNextLinesStillCount) {
  TestGame t;
  SaveFolder folder;
  // The line begins like a valid short Planet line and goes on with three million blanks, so
  // Picture has to be taken from its start.
  const std::string longLine = "57,\"Kemu\",#TRUE#,7" + std::string(3'000'000, ' ');
  folder.Write("game.sav",
               CrLfLines({R"("Begin Save")", R"("Planet")", longLine, R"("WorksPL")", "3,3,2,1"}));

  EXPECT_EQ(ReadSaveFile(t.game, folder.Path(), "game.sav"), FileResult::ReadFailed);

  EXPECT_EQ(t.state->Planets[57].Picture, 7);
  // This order stands behind the long line, so it is active only if the reader found where that
  // line ends.
  EXPECT_TRUE(t.state->OrdersOf(Side::Player)[3].Active);
}

TEST(ReadSaveFile, ClosesWithClearedReportsPlansAndSelectionThenRebuildsTheBoard) {
  TestGame t;
  GameState& s = *t.state;
  // These lines leave traces of an earlier game in the places that the closing steps have to
  // clear.
  s.AddReport(testing::kFillerReport);
  s.PlanOf(Side::Opponent4).PlanReady = true;
  s.PlanOf(Side::Player).PlanX[9] = 4;
  s.Result = GameResult::Lost;
  s.EventMarks[12] = EventMark{true, 12, 1};
  SaveFolder folder;
  folder.Write("game.sav", CrLfLines({R"("Begin Save")", R"("Game Set")", R"("SG",14)", R"("End Save")"}));

  EXPECT_EQ(ReadSaveFile(t.game, folder.Path(), "game.sav"), FileResult::ReadFailed);

  // The closing steps run although the result is ReadFailed, so after a broken-off read the state
  // is already a loaded game and not the earlier one.
  EXPECT_TRUE(s.LoadedGame);
  EXPECT_TRUE(s.GameOver());  // rebuilt with no planet of the player's: the game is lost
  EXPECT_EQ(s.ReportCount, 0);
  EXPECT_EQ(s.Reports[0], TurnReport{});
  EXPECT_FALSE(s.PlanOf(Side::Opponent4).PlanReady);
  EXPECT_EQ(s.PlanOf(Side::Player).PlanX[9], 0);
  EXPECT_FALSE(s.EventMarks[12].Used);  // a mark of the game before is no mark of this one
  // The closing steps, then the board rebuilt (with its statistics) before the progress screen closes.
  ASSERT_GE(t.view.calls.size(), 5u);
  // The size check above keeps begin() + 4 within the vector. The 14 is the turn number from the
  // SG line, so the window is told of it only after the line has been read.
  EXPECT_THAT(std::vector(t.view.calls.begin(), t.view.calls.begin() + 4),
              ElementsAre("ShowProgress 3", "ClearSelection", "PrepareWindow", "ShowTurnNumber 14"));
  EXPECT_EQ(t.view.calls.back(), "CloseProgress");
  EXPECT_THAT(t.board.calls, ElementsAre("ClearBoards", "BindBoardPictures", "DrawAllPlanets", "CopyBoard"));
  EXPECT_EQ(t.view.processedEvents, 1 + 4);
}

TEST(ReadSaveFile, AMissingOrUnsafeFileLeavesTheGameUntouched) {
  // "game.sav" and "maps" are acceptable names under which no file can be opened. The unsafe ones
  // are empty, absolute or lead out of the folder: "maps/../../game.sav" goes one level down and
  // two up.
  const std::pair<const char*, FileResult> cases[] = {{"game.sav", FileResult::NotOpened},
                                                      {"maps", FileResult::NotOpened},
                                                      {"", FileResult::UnsafeName},
                                                      {"../game.sav", FileResult::UnsafeName},
                                                      {"maps/../../game.sav", FileResult::UnsafeName},
                                                      {"/etc/passwd", FileResult::UnsafeName}};
  for (const auto& [name, expected] : cases) {
    SCOPED_TRACE(name);
    TestGame t;
    // A report from before shows whether the closing steps ran, because they would clear it.
    t.state->AddReport(testing::kFillerReport);
    t.state->Result = GameResult::Lost;
    SaveFolder folder;

    EXPECT_EQ(ReadSaveFile(t.game, folder.Path(), name), expected);

    EXPECT_EQ(t.state->ReportCount, 1);
    EXPECT_TRUE(t.state->GameOver());
    EXPECT_FALSE(t.state->LoadedGame);
    // The progress screen is shown even for a refused name, so the failing path has to close it as
    // well. No other window call may come between.
    EXPECT_THAT(t.view.calls, ElementsAre("ShowProgress 3", "CloseProgress"));
    EXPECT_TRUE(t.board.calls.empty());
  }
}

TEST(ReadSaveFile, ReadsAFileInASubfolderOfTheProgramFolder) {
  TestGame t;
  SaveFolder folder;
  // A slash in the name is accepted as long as the path stays below the folder, in contrast to the
  // refused names above.
  folder.Write("maps/maps.sav", CrLfLines({R"("Begin Save")", R"("Planet")", kKemu}));

  EXPECT_EQ(ReadSaveFile(t.game, folder.Path(), "maps/maps.sav"), FileResult::ReadFailed);

  EXPECT_EQ(t.state->Planets[57].Name, "Kemu");
}

}  // namespace
}  // namespace quorvane
