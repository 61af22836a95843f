#include <QFile>
#include <functional>

#include "LineInput.h"
#include "SaveFile.h"
#include "SaveLineReader.h"
#include "files/ProgramFile.h"
#include "rules/NewGame.h"

namespace quorvane {

namespace {

// Opens a file of the program folder for reading.
FileResult OpenProgramFile(QFile& file, const QString& programFolder, const QString& fileName) {
  const auto path = ProgramFile(programFolder, fileName);
  if (!path) return FileResult::UnsafeName;
  file.setFileName(*path);
  return file.open(QIODevice::ReadOnly) ? FileResult::Done : FileResult::NotOpened;
}

// Every line of the file through the save format's rules, yielding after each.
FileResult ReadLines(QFile& file, GameState& state, SaveLineReader::Dialect dialect,
                     const std::function<void()>& processEvents) {
  SaveLineReader reader(state, dialect);
  LineInput input(file);
  while (input.Next()) {
    reader.ReadLine(input.Line(), input.FullLength());
    processEvents();
  }
  file.close();
  return input.Failed() ? FileResult::ReadFailed : FileResult::Done;
}

void ClearAfterReading(Game& game) {
  GameState& s = game.state;
  s.ReportCount = 0;
  for (std::string& line : s.Reports) line.clear();
  s.RoutePlans.fill(RoutePlan{});
  game.view.ClearSelection();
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
  game.state.LoadedGame = true;
  game.state.GameOver = false;
  const FileResult result =
      ReadLines(file, game.state, SaveLineReader::Dialect::Game, [&game] { game.view.ProcessEvents(); });
  ClearAfterReading(game);
  LoadForm(game);
  game.view.CloseProgress();
  return result;
}

FileResult ReadMapFile(GameState& map, MapFileView& view, const QString& programFolder) {
  view.ProcessEvents();
  QFile file;
  if (const FileResult opened = OpenProgramFile(file, programFolder, kMapFileName);
      opened != FileResult::Done) {
    return opened;
  }
  const FileResult result =
      ReadLines(file, map, SaveLineReader::Dialect::Map, [&view] { view.ProcessEvents(); });
  view.LoadForm();
  return result;
}

}  // namespace quorvane
