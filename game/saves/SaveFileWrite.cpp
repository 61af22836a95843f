/*
 * Writes a GameState as the lines of a save file, to disk for a running game or to memory for the
 * map editor. Both ways run through WriteLines, and a WriteContent tells its helpers whether to
 * write the real counters, orders and fleets or the blank ones. The text gathers in a LineOutput,
 * which passes it on in pieces and remembers a failed write until the last Flush. SaveLineReader
 * takes values by their position, so the order of fields here has to match it.
 */
#include <QBuffer>
#include <algorithm>
#include <charconv>
#include <functional>
#include <string>

#include "SaveFile.h"
#include "Windows1251.h"
#include "files/FileReplacement.h"
#include "files/ProgramFile.h"

namespace quorvane {

namespace {

constexpr std::size_t kFlushSize = 64 * 1024;

// Collects the lines of the file and hands them to it in large pieces.
class LineOutput {
 public:
  explicit LineOutput(QIODevice& file) : file_(file) {}

  LineOutput& Text(std::string_view text) {
    buffer_ += text;
    return *this;
  }
  template <typename Number>
  LineOutput& Value(Number number) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars has room for every
    // number and its error code needs no check.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(number));
    buffer_.append(digits, result.ptr);
    return *this;
  }
  LineOutput& Comma() { return Text(","); }
  LineOutput& Boolean(bool value) { return Text(value ? "#TRUE#" : "#FALSE#"); }
  // Quotes inside the text are not escaped: on reading, a name loses just its first and last
  // character.
  LineOutput& Quoted(std::string_view text) { return Text("\"").Text(text).Text("\""); }
  // Ends the line with CR LF.
  void End() {
    buffer_ += "\r\n";
    if (buffer_.size() >= kFlushSize) Flush();
  }
  // A failure sticks: the buffer is emptied either way and later calls return false too, so the
  // last call answers for the whole file.
  bool Flush() {
    if (!buffer_.empty() && file_.write(buffer_.data(), static_cast<qint64>(buffer_.size())) !=
                                static_cast<qint64>(buffer_.size())) {
      failed_ = true;
    }
    buffer_.clear();
    return !failed_;
  }

 private:
  QIODevice& file_;
  std::string buffer_;
  bool failed_ = false;
};

// What differs between the game's file and the editor's map file.
struct WriteContent {
  bool ordersAndFleets;  // false: counters, orders and fleets are written as a game at turn 0
  bool yieldPerEntry;    // false: events are processed only after each Planet line
  std::function<void()> processEvents;
};

void WriteHeader(LineOutput& out, std::string_view keyword) {
  out.Quoted(keyword).End();
}

// Values not written come out as zeros, which keeps the rest of the line at its positions.
template <std::size_t N>
void WriteValues(LineOutput& out, const std::array<std::uint8_t, N>& values, bool written) {
  for (std::uint8_t value : values) out.Comma().Value(written ? value : 0);
}

void WriteGameSet(LineOutput& out, const GameState& s, bool counters) {
  WriteHeader(out, "Game Set");
  out.Quoted("Set").Comma().Value(s.ActiveSides).Comma().Value(s.Difficulty).Comma().Value(s.PlanetCount);
  WriteValues(out, s.StartShips, true);
  out.End();
  out.Quoted("SG").Comma().Value(counters ? s.TurnNumber : 0);
  WriteValues(out, s.ProductionCount, counters);
  WriteValues(out, s.FleetCount, counters);
  for (std::int16_t ships : s.ShipsInFlight) out.Comma().Value(counters ? ships : 0);
  out.End();
}

// A CR would end the line in the middle of the name; the name is otherwise written unchanged.
std::string NameBytes(Windows1251& codec, std::string name) {
  std::replace(name.begin(), name.end(), '\r', ' ');
  return codec.FromUtf8(name);
}

// A line has thirteen values, eleven of them behind the name. The reader counts those eleven back
// from the end to find where a name with commas stops, so a field added here also changes
// kPlanetValues and kValuesAfterName.
void WritePlanets(LineOutput& out, const GameState& s, const WriteContent& content) {
  Windows1251 codec;
  WriteHeader(out, "Planet");
  for (int i = 0; i < kSlotCount; ++i) {
    const Planet& p = s.Planets[i];
    out.Value(i).Comma().Quoted(NameBytes(codec, p.Name)).Comma().Boolean(p.Present).Comma().Value(p.Picture);
    out.Comma().Value(p.X).Comma().Value(p.Y).Comma().Value(p.Development).Comma().Value(p.Resources);
    out.Comma()
        .Value(p.Owner)
        .Comma()
        .Value(p.Ships)
        .Comma()
        .Boolean(p.Reserved)
        .Comma()
        .Boolean(p.FleetMark);
    out.Comma().Boolean(p.Producing).End();
    content.processEvents();
  }
}

void WriteOrders(LineOutput& out, const GameState& s, Side side, const WriteContent& content) {
  WriteHeader(out, std::string("Works") + std::string(kSideTags[OwnerCode(side)]));
  for (int i = 0; i < kSlotCount; ++i) {
    const WorkOrder& order = s.OrdersOf(side)[i];
    out.Value(i);
    // An idle slot is its number alone, at most three characters ("550"), while the shortest
    // order, "0,0,0,0", has seven. The reader tells them apart by that length.
    if (content.ordersAndFleets && order.Active) {
      out.Comma().Value(order.Cell).Comma().Value(order.TurnsLeft).Comma().Value(order.Amount);
    }
    out.End();
    if (content.yieldPerEntry) content.processEvents();
  }
}

void WritePath(LineOutput& out, std::string_view tag, int slot, const PathEntries& path, int last,
               const WriteContent& content) {
  // The path holds 551 entries whatever a file stored in the bound.
  const int bound = std::min(last, kSlotCount - 1);
  // The bound itself is included: 3 gives the four entries 0 to 3, and a negative bound gives no
  // line.
  for (int j = 0; j <= bound; ++j) {
    out.Quoted(tag).Comma().Value(slot).Comma().Value(j).Comma().Value(path[j]).End();
    // Needs no yieldPerEntry test, as paths are written only with ordersAndFleets, which the map
    // file leaves off.
    content.processEvents();
  }
}

void WriteFleets(LineOutput& out, const GameState& s, Side side, const WriteContent& content) {
  WriteHeader(out, std::string("MoveShip") + std::string(kSideTags[OwnerCode(side)]));
  for (int i = 0; i < kSlotCount; ++i) {
    const ShipMove& m = s.FleetsOf(side)[i];
    if (!content.ordersAndFleets || !m.Active) {
      out.Value(i).End();
      if (content.yieldPerEntry) content.processEvents();
      continue;
    }
    // On reading, this is the line that makes the slot active; the others only fill in its
    // numbers.
    out.Quoted("SC").Comma().Value(i).Comma().Value(m.StartX).Comma().Value(m.StartY).End();
    out.Quoted("EC").Comma().Value(i).Comma().Value(m.EndX).Comma().Value(m.EndY).End();
    out.Quoted("CC").Comma().Value(i).Comma().Value(m.StepX).Comma().Value(m.StepY).End();
    out.Quoted("CEC").Comma().Value(i).Comma().Value(m.LastX).Comma().Value(m.LastY).End();
    out.Quoted("NKK")
        .Comma()
        .Value(i)
        .Comma()
        .Value(m.Cell)
        .Comma()
        .Value(m.Turns)
        .Comma()
        .Value(m.Ships)
        .End();
    WritePath(out, "CX", i, m.PathX, m.LastX, content);
    WritePath(out, "CY", i, m.PathY, m.LastY, content);
    content.processEvents();
  }
}

// Planet has to come before orders and fleets: reading a player's order sets Producing, and
// reading an idle fleet slot clears FleetMark, on the planet of the same number. A Planet line
// read afterwards would overwrite both.
void WriteLines(LineOutput& out, const GameState& s, const WriteContent& content) {
  WriteHeader(out, "Begin Save");
  WriteGameSet(out, s, content.ordersAndFleets);
  WritePlanets(out, s, content);
  WriteOrders(out, s, Side::Player, content);
  WriteFleets(out, s, Side::Player, content);
  for (Side side : kAllSides) {
    if (side != Side::Player) WriteOrders(out, s, side, content);
  }
  for (int number = 1; number <= kOpponentCount; ++number) WriteFleets(out, s, OpponentSide(number), content);
  WriteHeader(out, "End Save");
}

// problem may be null and is filled only when opening or writing fails, not for an unsafe name.
// Flush runs before Commit, so a file that lost a piece does not replace the earlier one.
FileResult WriteFile(const GameState& s, const QString& programFolder, const QString& fileName,
                     const WriteContent& content, WriteProblem* problem) {
  const auto path = ProgramFile(programFolder, fileName);
  if (!path) return FileResult::UnsafeName;
  FileReplacement file(*path);
  const auto failed = [&](FileResult result) {
    if (problem != nullptr) *problem = file.Problem();
    return result;
  };
  if (!file.Open()) return failed(FileResult::NotOpened);
  LineOutput out(file.Device());
  WriteLines(out, s, content);
  // Uncommitted, the replacement removes its temporary and leaves the earlier file alone.
  if (!out.Flush() || !file.Commit()) return failed(FileResult::WriteFailed);
  return FileResult::Done;
}

}  // namespace

// The lines come straight from game.state, not from a copy, so a change made while events are
// processed would show in the lines still to be written.
FileResult WriteSaveFile(Game& game, const QString& programFolder, const QString& fileName,
                         WriteProblem* problem) {
  game.view.ShowProgress(ProgressKind::Saving);
  const FileResult result = WriteFile(game.state, programFolder, fileName,
                                      {true, true, [&game] { game.view.ProcessEvents(); }}, problem);
  game.view.CloseProgress();
  return result;
}

QByteArray WriteMapFile(const GameState& map, MapFileView& view) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  LineOutput out(buffer);
  WriteLines(out, map, {false, false, [&view] { view.ProcessEvents(); }});
  // Without this a map shorter than kFlushSize would come back empty.
  out.Flush();
  return bytes;
}

}  // namespace quorvane
