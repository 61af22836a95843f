/*
 * Puts a board through WriteMapFile and ReadMapFile and holds the outcome against the game's own
 * WriteSaveFile and ReadSaveFile. FillMap supplies the common board, and tests that need a dirty
 * state add leftovers to it by hand. RecordingMapView stands in for the editor's window and counts
 * event loop calls and form loads, so the round trip reads with a second view to keep the writer's
 * calls out of its count. The game state is kept on the heap through make_unique.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RecordingMapView.h"
#include "SaveFolder.h"
#include "saves/SaveFile.h"
#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using testing::CrLfLines;
using testing::RecordingMapView;
using testing::SaveFolder;
using testing::TestGame;

// An editor's map: planets of the player and of opponents 1 and 3.
void FillMap(GameState& map) {
  map.ActiveSides = 4;
  map.Difficulty = 2;
  map.PlanetCount = 3;
  map.StartShips = {25, 15, 20, 20, 0, 0, 0};
  // The values run in the order of a Planet line: name, present, picture, X, Y, development,
  // resources, owner, ships, then three flags. Owner 0 is the player, 2 is opponent 1 and 4 is
  // opponent 3. Cell 550 is the last one, so the end of the range is covered.
  map.Planets[1] = Planet{"Alfa", true, 3, 1, 1, 5, 6, 0, 30, false, false, false};
  map.Planets[57] = Planet{"Кему", true, 7, 61, 361, 5, 8, 2, 24, false, false, false};
  map.Planets[550] = Planet{"Omega", true, 19, 721, 631, 9, 9, 4, 99, false, false, false};
}

TEST(WriteMapFile, IsTheGameFileOfTheSameBoardAtTurnZeroWithoutOrdersOrFleets) {
  auto map = std::make_unique<GameState>();
  FillMap(*map);
  // Whatever else the records hold, the map file carries none of it.
  map->TurnNumber = 9;
  map->ProductionCount.fill(3);
  map->ShipsInFlight.fill(-4);
  map->OrdersOf(Side::Opponent1)[57] = WorkOrder{5, 0, 0, 2, true, 57};
  map->FleetsOf(Side::Player)[1].Active = true;
  RecordingMapView view;
  SaveFolder folder;

  const std::string mapFile = WriteMapFile(*map, view).toStdString();

  // A second state gets the same board but none of the leftovers above, so its save file shows
  // what the map file must look like, byte for byte.
  TestGame game;
  FillMap(*game.state);
  ASSERT_EQ(WriteSaveFile(game.game, folder.Path()), FileResult::Done);
  EXPECT_EQ(mapFile, folder.Read("game.sav"));
  // Set carries 4 sides, difficulty 2 and 3 planets, then the seven StartShips. The zeros behind
  // SG show that turn 9 and the counters 3 and -4 were dropped.
  EXPECT_NE(
      mapFile.find("\r\n\"Set\",4,2,3,25,15,20,20,0,0,0\r\n\"SG\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"),
      std::string::npos);
  // 551 is the number of cells from 0 to 550.
  EXPECT_EQ(view.processedEvents, 551);
  EXPECT_EQ(view.loadForms, 0);
  // The map file is no file of the maps folder that another program could take.
  EXPECT_THAT(folder.Files("maps"), ::testing::IsEmpty());
}

TEST(ReadMapFile, AWrittenMapReadsBackAsTheSameBoard) {
  auto map = std::make_unique<GameState>();
  FillMap(*map);
  RecordingMapView view;
  const QByteArray mapFile = WriteMapFile(*map, view);

  auto loaded = std::make_unique<GameState>();
  RecordingMapView loadView;
  ASSERT_EQ(ReadMapFile(*loaded, loadView, mapFile), FileResult::Done);

  // FillMap leaves 0 and 200 alone, so unused cells have to survive the round trip as well as
  // filled ones.
  for (int cell : {0, 1, 57, 200, 550}) {
    SCOPED_TRACE(cell);
    const Planet& p = map->Planets[cell];
    const Planet& q = loaded->Planets[cell];
    EXPECT_EQ(p.Name, q.Name);
    EXPECT_EQ(
        std::vector<int>({p.Present, p.Picture, p.X, p.Y, p.Development, p.Resources, p.Owner, p.Ships}),
        std::vector<int>({q.Present, q.Picture, q.X, q.Y, q.Development, q.Resources, q.Owner, q.Ships}));
  }
  EXPECT_EQ(loaded->ActiveSides, 4);
  EXPECT_EQ(loaded->Difficulty, 2);
  EXPECT_EQ(loaded->StartShips, map->StartShips);
  EXPECT_EQ(loadView.loadForms, 1);
  // ReadSaveFile sets this flag, but a map opened in the editor is not a loaded game.
  EXPECT_FALSE(loaded->LoadedGame);
}

TEST(ReadMapFile, KnowsOnlyFourHeadersInTheirExactCase) {
  const QByteArray mapFile = QByteArray::fromStdString(
      CrLfLines({R"("Begin Save")", R"("Game Set")", R"("set",3,1,20,1,2,3,4,5,6,7)",
                 R"("SG",14,3,5,2,1,0,0,0,2,1,0,0,0,40,12,9,0,0,0)", R"("Planet")",
                 R"(57,"Kemu",#TRUE#,7,61,361,5,8,0,24,#FALSE#,#FALSE#,#TRUE#)", R"("WorksPL")", "58",
                 R"("MoveShipPL")", R"("SC",58,1,1)", "3", R"("planet")", R"(42,"Seen",#TRUE#)",
                 R"("End Save")", R"(43,"Unseen",#TRUE#)"}));
  auto map = std::make_unique<GameState>();
  map->Planets[58].FleetMark = true;
  map->Planets[58].Name = "Keep";
  map->TurnNumber = 8;
  map->AddReport(testing::kFillerReport);
  RecordingMapView view;

  ASSERT_EQ(ReadMapFile(*map, view, mapFile), FileResult::Done);

  const GameState& s = *map;
  EXPECT_EQ(s.ActiveSides, 3);
  EXPECT_THAT(s.StartShips, ::testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
  // The SG line says turn 14 and a first production count of 3, yet the old 8 and 0 stay: the
  // editor's reader passes over SG.
  EXPECT_EQ(s.TurnNumber, 8);
  EXPECT_EQ(s.ProductionCount[0], 0);
  EXPECT_EQ(s.Planets[57].Name, "Kemu");
  EXPECT_TRUE(s.Planets[57].Producing);
  // Order and fleet lines fell into the Planet section and stored nothing.
  EXPECT_FALSE(s.OrdersOf(Side::Player)[58].Active);
  EXPECT_FALSE(s.FleetsOf(Side::Player)[58].Active);
  EXPECT_TRUE(s.Planets[58].FleetMark);
  EXPECT_EQ(s.Planets[58].Name, "Keep");
  // The SC line has no number in front and must not be taken for a line of cell 0.
  EXPECT_EQ(s.Planets[0].Name, "");
  // "planet" is no header to the editor, so line 42 is just another Planet line.
  EXPECT_EQ(s.Planets[42].Name, "Seen");
  EXPECT_EQ(s.Planets[43].Name, "");
  // The earlier report survives, whereas ReadSaveFile clears the reports.
  EXPECT_EQ(s.ReportCount, 1);
  EXPECT_EQ(view.loadForms, 1);
  // One call, plus one for each of the 15 lines, including the line behind End Save.
  EXPECT_EQ(view.processedEvents, 1 + 15);
}

// No line means no header and no data, which counts as Done and not as a failure.
TEST(ReadMapFile, AnEmptyMapFileLeavesTheBoardAsItWas) {
  auto map = std::make_unique<GameState>();
  FillMap(*map);
  RecordingMapView view;

  EXPECT_EQ(ReadMapFile(*map, view, QByteArray()), FileResult::Done);

  EXPECT_EQ(map->Planets[57].Name, "Кему");
  EXPECT_EQ(map->ActiveSides, 4);
}

TEST(ReadSaveFile, ReadsTheMapFileTheEditorWrote) {
  auto map = std::make_unique<GameState>();
  FillMap(*map);
  RecordingMapView view;
  const QByteArray mapFile = WriteMapFile(*map, view);

  TestGame t;
  t.state->TurnNumber = 30;
  ASSERT_EQ(ReadSaveFile(t.game, mapFile), FileResult::Done);

  // The zero in the map's SG line replaces the 30, so a map starts as a new game.
  EXPECT_EQ(t.state->TurnNumber, 0);
  EXPECT_EQ(t.state->Planets[57].Name, "Кему");
  EXPECT_EQ(t.state->Planets[550].Owner, 4);
}

}  // namespace
}  // namespace quorvane
