#include "saves/HistoryFile.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <string>

#include "SaveFolder.h"
#include "rules/NewGame.h"
#include "rules/Production.h"
#include "rules/ResetGame.h"
#include "rules/Statistics.h"
#include "saves/SaveFile.h"
#include "support/RecordingViews.h"
#include "turn/Turn.h"

namespace quorvane {
namespace {

using testing::CrLfLines;
using testing::SaveFolder;
using testing::TestGame;

constexpr int kSavedTurn = 6;

// A game played some turns and saved with its record, as the game window's Save command does.
struct SavedGame {
  // The seed decides how the game goes, so another seed gives a different game with the same
  // settings.
  explicit SavedGame(std::uint64_t seed = 3) : played(std::make_unique<SeededRandom>(seed)) {
    StartNewGame(played.game, 2, 2, 30);
    for (int turn = 0; turn < kSavedTurn; ++turn) RunTurn(played.game);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return from the function and cannot be
    // used in a constructor.
    EXPECT_EQ(WriteSaveFile(played.game, folder.Path()), FileResult::Done);
    EXPECT_EQ(WriteHistoryFile(played.state->History, folder.Path()), FileResult::Done);
  }
  const std::vector<HistoryTurn>& Saved() const { return played.state->History.Turns(); }

  SaveFolder folder;
  TestGame played;
};

// The main menu's load: reset, read the save, then the record beside it.
struct LoadedGame {
  explicit LoadedGame(const SaveFolder& folder) {
    ResetGame(loaded.game);
    EXPECT_EQ(ReadSaveFile(loaded.game, folder.Path(), kSaveFileName), FileResult::Done);
    // Has to come after the save is read: the record is compared with the game and turn that the
    // load has put in place.
    continued = ContinueHistoryFromFile(loaded.state->History, folder.Path());
  }
  const std::vector<HistoryTurn>& Turns() const { return loaded.state->History.Turns(); }

  TestGame loaded;
  bool continued = false;
};

std::vector<std::int32_t> TurnsOf(const std::vector<HistoryTurn>& record) {
  std::vector<std::int32_t> turns;
  for (const HistoryTurn& turn : record) turns.push_back(turn.turn);
  return turns;
}

// The record's file with one line changed (0 is the header).
void ChangeLine(const SaveFolder& folder, std::size_t index, const std::string& line) {
  std::string text = folder.Read(kHistoryFileName);
  std::size_t start = 0;
  for (std::size_t i = 0; i < index; ++i) start = text.find("\r\n", start) + 2;
  text.replace(start, text.find("\r\n", start) - start, line);
  folder.Write(kHistoryFileName, text);
}

TEST(HistoryFile, AMatchingRecordComesBackWithTheLoad) {
  const SavedGame saved;
  // One entry for the start of the game and one for each turn played: turns 0 to 6.
  ASSERT_EQ(saved.Saved().size(), static_cast<std::size_t>(kSavedTurn + 1));
  const LoadedGame load(saved.folder);
  ASSERT_TRUE(load.continued);
  ASSERT_EQ(TurnsOf(load.Turns()), TurnsOf(saved.Saved()));
  // Stops before turn 6, whose figures are compared with the loaded state further down.
  for (int turn = 0; turn < kSavedTurn; ++turn) {
    SCOPED_TRACE(turn);
    EXPECT_EQ(load.Turns()[turn].planets, saved.Saved()[turn].planets);
    EXPECT_EQ(load.Turns()[turn].forces, saved.Saved()[turn].forces);
  }
  // The saved turn shows what the statistics show after the load (its fleets stepped once).
  const SideCounts now = CountSides(*load.loaded.state);
  EXPECT_EQ(load.Turns().back().planets, now.planets);
  EXPECT_EQ(load.Turns().back().forces, now.forces);
}

// Whatever stands beside the save, a record that is not this game's own up to the saved turn is
// ignored: the record starts at the loaded turn, and the load itself goes on as ever.
TEST(HistoryFile, AnyOtherRecordIsIgnoredAndTheRecordStartsAtTheLoadedTurn) {
  struct Case {
    const char* name;
    std::function<void(const SaveFolder&)> spoil;
  };
  // Well formed and ending at the same turn 6, so only the game number in the header tells this
  // record from the right one.
  const auto otherGame = [](const SaveFolder& folder) {
    SavedGame other(99);
    folder.Write(kHistoryFileName, other.folder.Read(kHistoryFileName));
  };
  const auto longer = [](const SaveFolder& folder) {
    // The game went on after its save, and only its record was written again.
    TestGame t;
    // The same steps as LoadedGame, then three more turns: the record now runs to turn 9 while the
    // save stays at 6.
    ResetGame(t.game);
    ReadSaveFile(t.game, folder.Path(), kSaveFileName);
    ContinueHistoryFromFile(t.state->History, folder.Path());
    for (int turn = 0; turn < 3; ++turn) RunTurn(t.game);
    WriteHistoryFile(t.state->History, folder.Path());
  };
  const Case cases[] = {
      {"missing", [](const SaveFolder& f) { QFile::remove(f.Path() + kHistoryFileName); }},
      {"empty", [](const SaveFolder& f) { f.Write(kHistoryFileName, ""); }},
      {"from another game", otherGame},
      {"longer than the save", longer},
      {"cut off in a line",
       [](const SaveFolder& f) {
         // Takes away the last line end and three characters before it.
         const std::string text = f.Read(kHistoryFileName);
         f.Write(kHistoryFileName, text.substr(0, text.size() - 5));
       }},
      {"cut off after a whole line",
       [](const SaveFolder& f) {
         // The text ends with a line end at size - 2. Searching back from size - 3 finds the one
         // before it, so exactly the last line goes and turn 6 lacks its side 6.
         const std::string text = f.Read(kHistoryFileName);
         f.Write(kHistoryFileName, text.substr(0, text.rfind("\r\n", text.size() - 3) + 2));
       }},
      {"another header",
       [](const SaveFolder& f) { ChangeLine(f, 0, "Quorvane history 2 0000000000000000"); }},
      {"a negative figure", [](const SaveFolder& f) { ChangeLine(f, 3, "0 2 -1 20"); }},
      {"a huge figure", [](const SaveFolder& f) { ChangeLine(f, 3, "0 2 1 40000"); }},
      {"more planets than cells", [](const SaveFolder& f) { ChangeLine(f, 3, "0 2 552 20"); }},
      {"a number past 64 bits",
       [](const SaveFolder& f) { ChangeLine(f, 3, "0 2 1 99999999999999999999999"); }},
      {"a side out of order", [](const SaveFolder& f) { ChangeLine(f, 3, "0 3 1 20"); }},
      {"a turn out of order", [](const SaveFolder& f) { ChangeLine(f, 8, "0 0 1 20"); }},
      {"a fifth value", [](const SaveFolder& f) { ChangeLine(f, 3, "0 2 1 20 7"); }},
      {"a blank too many", [](const SaveFolder& f) { ChangeLine(f, 3, "0 2  1 20"); }},
      {"a million lines",
       [](const SaveFolder& f) {
         std::string text = f.Read(kHistoryFileName);
         // Goes on in correct order from turn 7 to 142856. That is 142850 x 7 = 999950 lines,
         // which with the 49 saved ones and the header makes a million.
         for (int turn = kSavedTurn + 1; turn < 1'000'000 / kSideCount; ++turn) {
           for (int side = 0; side < kSideCount; ++side) {
             text += std::to_string(turn) + " " + std::to_string(side) + " 1 1\r\n";
           }
         }
         f.Write(kHistoryFileName, text);
       }},
      {"a folder",
       [](const SaveFolder& f) {
         // The name has to be free before a folder can take it.
         QFile::remove(f.Path() + kHistoryFileName);
         QDir(f.Path()).mkdir(kHistoryFileName);
       }},
      {"a link to the record",
       [](const SaveFolder& f) {
         // The content stays right and reachable; the link alone is reason enough to ignore the
         // record.
         QFile::rename(f.Path() + kHistoryFileName, f.Path() + "kept.his");
         QFile::link(f.Path() + "kept.his", f.Path() + kHistoryFileName);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game and folder for each case, so that no case sees what an earlier one spoiled.
    const SavedGame saved;
    c.spoil(saved.folder);
    const LoadedGame load(saved.folder);
    EXPECT_FALSE(load.continued);
    // A single entry at turn 6 shows that nothing of the rejected record was kept.
    EXPECT_EQ(TurnsOf(load.Turns()), std::vector<std::int32_t>{kSavedTurn});
    EXPECT_EQ(load.loaded.state->TurnNumber, kSavedTurn);
  }
}

// The record joins only the save it was written with: a record of an earlier save of the same game
// (the save was written again, its record was not: a failed write, or a kill between the two files)
// would leave the turns between them out, so the record starts afresh at the loaded turn instead.
TEST(HistoryFile, ARecordOfAnotherSaveOfTheSameMapOrGameStartsTheRecordAfresh) {
  struct Case {
    const char* name;
    std::function<void(SavedGame&)> saveAgain;
    std::int32_t loadedTurn;
  };
  const Case cases[] = {
      {"the game went on and only game.sav was written",
       [](SavedGame& saved) {
         for (int turn = 0; turn < 3; ++turn) RunTurn(saved.played.game);
         ASSERT_EQ(WriteSaveFile(saved.played.game, saved.folder.Path()), FileResult::Done);
       },
       kSavedTurn + 3},
      {"a later game on the same map, played otherwise",
       [](SavedGame& saved) {
         // The same board, played otherwise: the player builds ships at home at once.
         TestGame later(std::make_unique<SeededRandom>(3));
         StartNewGame(later.game, 2, 2, 30);
         ASSERT_EQ(GameIdentity(*later.state), saved.played.state->History.Game());
         int home = 1;
         while (!(later.state->Planets[home].Present &&
                  later.state->Planets[home].Owner == OwnerCode(Side::Player)))
           ++home;
         ASSERT_TRUE(PlaceProductionOrder(later.game, home, 9));
         for (int turn = 0; turn < kSavedTurn + 2; ++turn) RunTurn(later.game);
         ASSERT_EQ(WriteSaveFile(later.game, saved.folder.Path()), FileResult::Done);
       },
       kSavedTurn + 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SavedGame saved;
    c.saveAgain(saved);
    const LoadedGame load(saved.folder);
    EXPECT_FALSE(load.continued);
    EXPECT_EQ(TurnsOf(load.Turns()), std::vector<std::int32_t>{c.loadedTurn});
  }
}

// A record written by an earlier version names only the game; it still comes back with its save.
TEST(HistoryFile, ARecordOfTheEarlierFormWithoutTheSavesMarkIsStillRead) {
  const SavedGame saved;
  std::string text = saved.folder.Read(kHistoryFileName);
  const std::size_t lineEnd = text.find("\r\n");
  const std::string header = text.substr(0, lineEnd);
  ASSERT_EQ(header.rfind("Quorvane history 2 ", 0), 0u);
  text.replace(0, lineEnd, "Quorvane history 1 " + header.substr(19, 16));
  saved.folder.Write(kHistoryFileName, text);
  const LoadedGame load(saved.folder);
  EXPECT_TRUE(load.continued);
  EXPECT_EQ(TurnsOf(load.Turns()), TurnsOf(saved.Saved()));
}

TEST(HistoryFile, HoldsAHeaderAndALinePerTurnAndSide) {
  const GameHistory history = GameHistory::Read(
      0x1234abcd,
      {{0, {1, 17, 1, 1, 0, 0, 0}, {20, 171, 30, 30, 0, 0, 0}}, {1, {1, 16, 2, 1}, {25, 160, 41, 28}}});
  const SaveFolder folder;
  folder.Write(kSaveFileName, "the save beside it");
  ASSERT_EQ(WriteHistoryFile(history, folder.Path()), FileResult::Done);
  // The header names the game and the save, by the SHA-256 of its bytes.
  const std::string save =
      QCryptographicHash::hash("the save beside it", QCryptographicHash::Sha256).toHex().toStdString();
  EXPECT_EQ(folder.Read(kHistoryFileName),
            CrLfLines({"Quorvane history 2 000000001234abcd " + save, "0 0 1 20", "0 1 17 171", "0 2 1 30",
                       "0 3 1 30", "0 4 0 0", "0 5 0 0", "0 6 0 0", "1 0 1 25", "1 1 16 160", "1 2 2 41",
                       "1 3 1 28", "1 4 0 0", "1 5 0 0", "1 6 0 0"}));
  const auto read = ReadHistoryFile(folder.Path());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Game(), history.Game());
  EXPECT_EQ(TurnsOf(read->Turns()), (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(read->Turns()[1].forces, history.Turns()[1].forces);
}

// Both files of a save replace a link standing at their name by a file of their own.
TEST(HistoryFile, TheSaveWritesNeitherFileThroughALink) {
  TestGame t;
  StartNewGame(t.game, 1, 1, 20);
  const SaveFolder folder;
  for (const char* name : {kSaveFileName, kHistoryFileName}) {
    // Written anew for each name, so the second pass does not depend on the first.
    folder.Write("target", "kept");
    ASSERT_TRUE(QFile::link(folder.Path() + "target", folder.Path() + name));
    // Compares the text of the names; comparing the plain pointers would only compare addresses.
    const FileResult written = std::string_view(name) == kSaveFileName
                                   ? WriteSaveFile(t.game, folder.Path())
                                   : WriteHistoryFile(t.state->History, folder.Path());
    SCOPED_TRACE(name);
    EXPECT_EQ(written, FileResult::Done);
    EXPECT_FALSE(QFileInfo(folder.Path() + name).isSymLink());
    EXPECT_EQ(folder.Read("target"), "kept");
    EXPECT_FALSE(folder.Read(name).empty());
  }
}

TEST(HistoryFile, TheRecordLeavesTheSaveAsItWas) {
  TestGame t;
  StartNewGame(t.game, 2, 1, 25);
  const SaveFolder before, after;
  ASSERT_EQ(WriteSaveFile(t.game, before.Path()), FileResult::Done);
  // Neither extra entries for the same turn nor a whole different record with another game number
  // may change a byte of the save.
  for (int turn = 0; turn < 5; ++turn) t.state->History.Record(*t.state);
  t.state->History = GameHistory::Read(42, {{0, {}, {}}, {3, {}, {}}});
  ASSERT_EQ(WriteSaveFile(t.game, after.Path()), FileResult::Done);
  EXPECT_EQ(after.Read(kSaveFileName), before.Read(kSaveFileName));
}

}  // namespace
}  // namespace quorvane
