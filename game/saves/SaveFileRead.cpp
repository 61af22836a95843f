#include <QBuffer>
#include <QFile>
#include <functional>

#include "LineInput.h"
#include "SaveFile.h"
#include "SaveFileShape.h"
#include "SaveLineReader.h"
#include "files/ProgramFile.h"
#include "files/RegularFile.h"
#include "rules/NewGame.h"

namespace quorvane {

namespace {

// Opens a file of the program folder for reading.
FileResult OpenProgramFile(QFile& file, const QString& programFolder, const QString& fileName) {
  const auto path = ProgramFile(programFolder, fileName);
  if (!path) return FileResult::UnsafeName;
  return OpenRegularFile(file, *path, kSaveFileLimit) == RegularFileOpen::Opened ? FileResult::Done
                                                                                 : FileResult::NotOpened;
}

// Every line of the file through the save format's rules, yielding after each. A game's file
// that turns out to hold no whole game (it changed after its check) broke off as well.
FileResult ReadLines(QIODevice& file, GameState& state, SaveLineReader::Dialect dialect,
                     const std::function<void()>& processEvents) {
  SaveLineReader reader(state, dialect);
  SaveFileShape shape;
  LineInput input(file);
  while (input.Next()) {
    reader.ReadLine(input.Line(), input.FullLength());
    if (dialect == SaveLineReader::Dialect::Game) shape.Take(input.Line(), input.FullLength());
    processEvents();
  }
  file.close();
  if (input.Failed() || (dialect == SaveLineReader::Dialect::Game && !shape.Whole()))
    return FileResult::ReadFailed;
  return FileResult::Done;
}

// Empties the turn reports, route plans and selection, which no line of the file sets and which
// would otherwise still belong to the game played before.
void ClearAfterReading(Game& game) {
  GameState& s = game.state;
  s.ReportCount = 0;
  s.Reports.fill(TurnReport{});
  s.RoutePlans.fill(RoutePlan{});
  game.view.ClearSelection();
}

// The game's reading of an opened file, behind the loading progress screen shown by the caller.
FileResult ReadGame(Game& game, QIODevice& file) {
  game.state.LoadedGame = true;
  game.state.Result = GameResult::None;
  // A failed read does not return early: the lines before the break are already in the state, so
  // the board is rebuilt from them and the failure is only reported.
  const FileResult result =
      ReadLines(file, game.state, SaveLineReader::Dialect::Game, [&game] { game.view.ProcessEvents(); });
  ClearAfterReading(game);
  LoadForm(game);
  game.view.CloseProgress();
  return result;
}

}  // namespace

FileResult ReadSaveFile(Game& game, const QString& programFolder, const QString& loadFileName) {
  game.view.ShowProgress(ProgressKind::Loading);
  game.view.ProcessEvents();
  QFile file;
  if (const FileResult opened = OpenProgramFile(file, programFolder, loadFileName);
      opened != FileResult::Done) {
    game.view.CloseProgress();
    return opened;
  }
  return ReadGame(game, file);
}

FileResult ReadSaveFile(Game& game, const QByteArray& file) {
  game.view.ShowProgress(ProgressKind::Loading);
  game.view.ProcessEvents();
  QBuffer buffer;
  buffer.setData(file);
  buffer.open(QIODevice::ReadOnly);
  return ReadGame(game, buffer);
}

FileResult ReadMapFile(GameState& map, MapFileView& view, const QByteArray& file) {
  view.ProcessEvents();
  QBuffer buffer;
  buffer.setData(file);
  buffer.open(QIODevice::ReadOnly);
  const FileResult result =
      ReadLines(buffer, map, SaveLineReader::Dialect::Map, [&view] { view.ProcessEvents(); });
  view.LoadForm();
  return result;
}

}  // namespace quorvane
