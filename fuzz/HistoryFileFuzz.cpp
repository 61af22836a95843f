// Arbitrary bytes as "game.his", read as a load reads it: nothing may crash or read past the
// file's bounds, and a record that is accepted is written again and read back the same.
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "saves/HistoryFile.h"

namespace {

using namespace quorvane;

bool Same(const GameHistory& a, const GameHistory& b) {
  if (a.Game() != b.Game() || a.Turns().size() != b.Turns().size()) return false;
  for (std::size_t i = 0; i < a.Turns().size(); ++i) {
    const HistoryTurn &x = a.Turns()[i], &y = b.Turns()[i];
    if (x.turn != y.turn || x.planets != y.planets || x.forces != y.forces) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static QTemporaryDir folder;
  const QString programFolder = folder.path() + '/';
  {
    QFile file(programFolder + kHistoryFileName);
    if (!file.open(QIODevice::WriteOnly)) return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  const auto read = ReadHistoryFile(programFolder);
  if (!read) return 0;
  if (WriteHistoryFile(*read, programFolder, QStringLiteral("again.his")) != FileResult::Done) std::abort();
  const auto again = ReadHistoryFile(programFolder, QStringLiteral("again.his"));
  if (!again || !Same(*read, *again)) std::abort();
  // A load at the record's last turn takes it whole.
  GameHistory loaded = GameHistory::Read(read->Game(), {read->Turns().back()});
  if (!loaded.Continue(*read) || loaded.Turns().size() != read->Turns().size()) std::abort();
  return 0;
}
