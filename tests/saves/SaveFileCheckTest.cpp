/*
 * Tests that CheckSaveFile reports Complete only for a whole game and Damaged for the broken
 * variants. WrittenGame produces one real save text, and most rows of kCheckCases cut, double,
 * swap or replace parts of it, finding the places by markers in the text rather than by fixed
 * offsets. The parameterised test passes each variant to both forms of CheckSaveFile, by file name
 * and as bytes, and expects the same verdict from both. A last test holds the editor's map file to
 * the same standard.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RecordingMapView.h"
#include "SaveFolder.h"
#include "rules/Fleets.h"
#include "rules/NewGame.h"
#include "rules/Routes.h"
#include "saves/SaveFile.h"
#include "saves/SaveFileCheck.h"
#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using testing::SaveFolder;
using testing::TestGame;

// A game with fleets of the player and of an opponent under way, as the game writes it.
std::string WrittenGame() {
  TestGame t;
  StartNewGame(t.game, 2, 3, 60);
  // Zero means none found yet, since the loop numbers cells from 1. The loop leaves the player's
  // last planet in source and the first planet of any other owner in target.
  int source = 0;
  int target = 0;
  for (int cell = 1; cell <= kCellCount; ++cell) {
    const Planet& p = t.state->Planets[cell];
    if (!p.Present) continue;
    if (p.Owner == OwnerCode(Side::Player)) {
      source = cell;
    } else if (target == 0) {
      target = cell;
    }
  }
  // DispatchFleet is given no cells, so the order naming source and target has to be opened first.
  OpenMoveOrder(t.game, source, target);
  DispatchFleet(t.game, 5);
  // The opponent's fleet is put straight into its slot without an order, so the file holds fleets
  // of two sides for the fleet rows to alter.
  ShipMove& fleet = t.state->FleetsOf(Side::Opponent2)[target];
  SetFleetRoute(fleet, 1, 1, 601, 301);
  fleet.Active = true;
  fleet.Ships = 9;
  SaveFolder folder;
  // EXPECT and not ASSERT, because ASSERT macros return without a value and do not compile in a
  // function that returns a string.
  EXPECT_EQ(WriteSaveFile(t.game, folder.Path()), FileResult::Done);
  return folder.Read("game.sav");
}

// Replaces the first occurrence only. A marker that is not found is reported as a failure;
// otherwise the row would quietly test the unaltered text.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The text from `from` (inclusive) up to `to` (exclusive).
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  // Both markers should be in the text: without `from`, substr throws std::out_of_range, and
  // without `to`, the result runs to the end of the text.
  const std::size_t start = text.find(from);
  return text.substr(start, text.find(to, start) - start);
}

struct CheckCase {
  const char* name;
  // Receives the written game and returns the text to check. It runs inside the test body, so
  // building the table does not need a game yet.
  std::function<std::string(const std::string& whole)> file;
  SaveFileState state;
};

const CheckCase kCheckCases[] = {
    {"a written game", [](const std::string& whole) { return whole; }, SaveFileState::Complete},
    {"headers in another letter case",
     [](const std::string& whole) {
       return Replaced(Replaced(whole, "\"Begin Save\"", "\"BEGIN SAVE\""), "\"WorksCA\"", "\"worksca\"");
     },
     SaveFileState::Complete},
    {"lines the reader ignores before Begin Save and after End Save",
     [](const std::string& whole) { return "notes\r\n\"Planet\"\r\n" + whole + "1,\"Late\",#TRUE#\r\n"; },
     SaveFileState::Complete},
    {"an empty file", [](const std::string&) { return std::string(); }, SaveFileState::Damaged},
    {"the four headers alone",
     [](const std::string&) {
       // Start and end are both in place here, so the verdict must come from what is missing
       // between them.
       return std::string("\"Begin Save\"\r\n\"Game Set\"\r\n\"Planet\"\r\n\"End Save\"\r\n");
     },
     SaveFileState::Damaged},
    {"cut after planet 299 with End Save appended",
     [](const std::string& whole) {
       // The + 2 keeps the line break that ends planet 299, so the appended End Save stands on a
       // line of its own.
       return whole.substr(0, whole.find("\r\n300,") + 2) + "\"End Save\"\r\n";
     },
     SaveFileState::Damaged},
    {"cut in the middle", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); },
     SaveFileState::Damaged},
    {"without End Save",
     [](const std::string& whole) { return whole.substr(0, whole.rfind("\"End Save\"")); },
     SaveFileState::Damaged},
    {"a Planet line missing",
     [](const std::string& whole) { return Replaced(whole, Between(whole, "\r\n100,", "\r\n101,"), ""); },
     SaveFileState::Damaged},
    {"a Planet line twice",
     [](const std::string& whole) {
       const std::string line = Between(whole, "\r\n100,", "\r\n101,");
       return Replaced(whole, line, line + line);
     },
     SaveFileState::Damaged},
    {"without the SG line",
     [](const std::string& whole) {
       return Replaced(whole, Between(whole, "\r\n\"SG\"", "\r\n\"Planet\""), "");
     },
     SaveFileState::Damaged},
    {"two sections swapped",
     [](const std::string& whole) {
       const std::string nz = Between(whole, "\"WorksNZ\"", "\"WorksCA\"");
       const std::string ca = Between(whole, "\"WorksCA\"", "\"WorksCB\"");
       // No line is lost or changed, only the order of the two sections, so the order alone makes
       // the file Damaged.
       return Replaced(whole, nz + ca, ca + nz);
     },
     SaveFileState::Damaged},
    {"a section missing",
     [](const std::string& whole) {
       return Replaced(whole, Between(whole, "\"WorksCE\"", "\"MoveShipCA\""), "");
     },
     SaveFileState::Damaged},
    {"a section twice",
     [](const std::string& whole) {
       const std::string ce = Between(whole, "\"WorksCE\"", "\"MoveShipCA\"");
       return Replaced(whole, ce, ce + ce);
     },
     SaveFileState::Damaged},
    {"a later Begin Save would read on",
     [](const std::string& whole) { return whole + "\"Begin Save\"\r\n\"Planet\"\r\n1,\"Late\",#TRUE#\r\n"; },
     SaveFileState::Damaged},
    {"a header with a blank behind it is a data line",
     [](const std::string& whole) { return Replaced(whole, "\"WorksCB\"\r\n", "\"WorksCB\" \r\n"); },
     SaveFileState::Damaged},
    {"a fleet line of another slot inside a fleet group",
     [](const std::string& whole) {
       const std::size_t sc = whole.find("\"SC\",");
       // The tag "SC", is five characters long with quotes and comma, so the slot is what lies
       // between sc + 5 and the next comma. If it is 57, the EC line is changed to 58 while the SC
       // line keeps 57.
       const std::string slot = whole.substr(sc + 5, whole.find(',', sc + 5) - sc - 5);
       return Replaced(whole, "\"EC\"," + slot + ",", "\"EC\"," + std::to_string(std::stoi(slot) + 1) + ",");
     },
     SaveFileState::Damaged},
    {"a fleet line of no known tag",
     [](const std::string& whole) { return Replaced(whole, "\"NKK\",", "\"NKX\","); },
     SaveFileState::Damaged},
};

class SaveFileCheckCases : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SaveFileCheckCases, OnlyAWholeGameIsComplete) {
  // Static, so the game is written once per process and the cases start from the same text.
  static const std::string whole = WrittenGame();
  // The fleet rows need a fleet group to alter, so its presence is made sure of before the row
  // runs.
  ASSERT_NE(whole.find("\"SC\","), std::string::npos);
  const std::string file = GetParam().file(whole);
  SaveFolder folder;
  folder.Write("game.sav", file);
  EXPECT_EQ(CheckSaveFile(folder.Path(), "game.sav"), GetParam().state);
  EXPECT_EQ(CheckSaveFile(QByteArray::fromStdString(file)), GetParam().state);
}

// Test names cannot hold blanks, so a case is named by its index: the first row is Case0. A row
// inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Files, SaveFileCheckCases, ::testing::ValuesIn(kCheckCases),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST(CheckSaveFile, TheEditorsMapFileIsAWholeGame) {
  auto map = std::make_unique<GameState>();
  map->ActiveSides = 2;
  map->Difficulty = 1;
  SetCellCorners(*map);
  // One present planet, with no owner set and no fleet under way, is enough for Complete.
  map->Planets[5].Present = true;
  map->Planets[5].Name = "Alfa";
  testing::RecordingMapView view;
  EXPECT_EQ(CheckSaveFile(WriteMapFile(*map, view)), SaveFileState::Complete);
}

}  // namespace
}  // namespace quorvane
