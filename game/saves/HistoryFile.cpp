#include "HistoryFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "files/FileReplacement.h"
#include "files/ProgramFile.h"
#include "files/RegularFile.h"

namespace quorvane {

namespace {

// Version 1 names the game (its map); version 2 adds the save the record was written with.
constexpr std::string_view kOldHeader = "Quorvane history 1 ";
constexpr std::string_view kHeader = "Quorvane history 2 ";
constexpr int kGameDigits = 16;
constexpr int kSaveDigits = 64;
// The longest line a figure in range makes: turn, side, planets, forces, three blanks, CR LF.
constexpr qint64 kLongestLine = 10 + 1 + 3 + 5 + 3 + 2;
constexpr qint64 kMostBytes = static_cast<qint64>(kHeader.size()) + kGameDigits + 1 + kSaveDigits + 2 +
                              kLongestLine * kSideCount * GameHistory::kMostTurns;

void AppendNumber(std::string& text, long long number) {
  // The longest long long has 20 characters with its sign, so to_chars cannot run out of room.
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, number);
  text.append(digits, result.ptr);
}

// The whole of `text` as a decimal number in [low, high].
std::optional<long long> NumberIn(std::string_view text, long long low, long long high) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so the end is compared as well:
  // "12x" is refused rather than read as 12. An empty field, left by a short line or by two blanks
  // in a row, is refused too.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

// Cuts the next field off `line` at a blank.
std::string_view NextField(std::string_view& line) {
  const std::size_t blank = line.find(' ');
  const std::string_view field = line.substr(0, blank);
  // Without a blank the field is the whole rest and the line becomes empty, so asking for more
  // fields gives empty ones instead of reading past the end.
  line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
  return field;
}

// Cuts the next line off `text`; its CR LF (or LF) is not part of it.
std::string_view NextLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// What a header names: the game, and the save the record belongs to (none in a version 1 file).
struct Header {
  std::uint64_t game = 0;
  std::optional<std::string> save;
};

std::optional<std::uint64_t> GameNumber(std::string_view digits) {
  std::uint64_t game = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), game, 16);
  if (digits.size() != kGameDigits || error != std::errc() || end != digits.data() + digits.size())
    return std::nullopt;
  return game;
}

bool IsSaveMark(std::string_view digits) {
  return digits.size() == kSaveDigits && std::all_of(digits.begin(), digits.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::optional<Header> HeaderOf(std::string_view line) {
  if (line.substr(0, kOldHeader.size()) == kOldHeader) {
    const auto game = GameNumber(line.substr(kOldHeader.size()));
    if (!game) return std::nullopt;
    return Header{*game, std::nullopt};
  }
  if (line.substr(0, kHeader.size()) != kHeader) return std::nullopt;
  const std::string_view rest = line.substr(kHeader.size());
  const auto game = GameNumber(rest.substr(0, kGameDigits));
  if (!game || rest.size() != kGameDigits + 1 + kSaveDigits || rest[kGameDigits] != ' ') return std::nullopt;
  const std::string_view save = rest.substr(kGameDigits + 1);
  if (!IsSaveMark(save)) return std::nullopt;
  return Header{*game, std::string(save)};
}

struct Record {
  GameHistory history;
  std::optional<std::string> save;
};

std::optional<Record> Parse(std::string_view text) {
  const auto header = HeaderOf(NextLine(text));
  if (!header) return std::nullopt;
  std::vector<HistoryTurn> turns;
  int side = 0;
  while (!text.empty()) {
    std::string_view line = NextLine(text);
    const auto turn = NumberIn(NextField(line), 0, std::numeric_limits<std::int32_t>::max());
    const auto code = NumberIn(NextField(line), side, side);
    const auto planets = NumberIn(NextField(line), 0, kSlotCount);
    const auto forces = NumberIn(NextField(line), 0, std::numeric_limits<std::int16_t>::max());
    if (!turn || !code || !planets || !forces || !line.empty()) return std::nullopt;
    if (side == 0) {
      if (turns.size() == GameHistory::kMostTurns || (!turns.empty() && *turn <= turns.back().turn))
        return std::nullopt;
      turns.push_back({static_cast<std::int32_t>(*turn), {}, {}});
    } else if (*turn != turns.back().turn) {
      return std::nullopt;
    }
    turns.back().planets[side] = static_cast<std::int16_t>(*planets);
    turns.back().forces[side] = static_cast<std::int16_t>(*forces);
    side = (side + 1) % kSideCount;
  }
  if (turns.empty() || side != 0) return std::nullopt;
  return Record{GameHistory::Read(header->game, std::move(turns)), header->save};
}

std::string Text(const GameHistory& history, const std::string& save) {
  std::string text(kHeader);
  char digits[kGameDigits + 1];
  const auto end = std::to_chars(digits, digits + sizeof digits, history.Game(), 16).ptr;
  text.append(static_cast<std::size_t>(kGameDigits - (end - digits)), '0').append(digits, end);
  text.append(" ").append(save).append("\r\n");
  for (const HistoryTurn& turn : history.Turns()) {
    for (int side = 0; side < kSideCount; ++side) {
      AppendNumber(text, turn.turn);
      text += ' ';
      AppendNumber(text, side);
      text += ' ';
      AppendNumber(text, turn.planets[side]);
      text += ' ';
      AppendNumber(text, turn.forces[side]);
      text += "\r\n";
    }
  }
  return text;
}

// The mark of the save file beside the record: a digest of its bytes, that of no bytes when it is
// missing or no regular file (no save is empty, so that mark names none).
std::string SaveMark(const QString& programFolder, const QString& saveFileName) {
  QByteArray bytes;
  if (const auto path = ProgramFile(programFolder, saveFileName)) {
    QFile file;
    if (OpenRegularFile(file, *path, kSaveFileLimit) == RegularFileOpen::Opened)
      bytes = file.read(kSaveFileLimit);
  }
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

std::optional<Record> ReadRecord(const QString& programFolder, const QString& fileName) {
  const auto path = ProgramFile(programFolder, fileName);
  if (!path) return std::nullopt;
  // A record is our own file beside the save, never one reached through a link.
  if (QFileInfo(*path).isSymLink()) return std::nullopt;
  QFile file(*path);
  if (OpenRegularFile(file, *path, kMostBytes) != RegularFileOpen::Opened) return std::nullopt;
  // The file may have grown since it was looked at.
  const QByteArray bytes = file.read(kMostBytes + 1);
  if (bytes.size() > kMostBytes) return std::nullopt;
  return Parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

FileResult WriteHistoryFile(const GameHistory& history, const QString& programFolder, const QString& fileName,
                            const QString& saveFileName) {
  const auto path = ProgramFile(programFolder, fileName);
  if (!path) return FileResult::UnsafeName;
  const std::string text = Text(history, SaveMark(programFolder, saveFileName));
  return ReplaceFile(*path, QByteArray(text.data(), static_cast<qsizetype>(text.size())))
             ? FileResult::Done
             : FileResult::WriteFailed;
}

std::optional<GameHistory> ReadHistoryFile(const QString& programFolder, const QString& fileName) {
  auto record = ReadRecord(programFolder, fileName);
  if (!record) return std::nullopt;
  return std::move(record->history);
}

bool ContinueHistoryFromFile(GameHistory& history, const QString& programFolder, const QString& fileName,
                             const QString& saveFileName) {
  const std::optional<Record> earlier = ReadRecord(programFolder, fileName);
  if (!earlier) return false;
  // A record written with another save (an earlier game on the same map, or a save whose record was
  // never written) is no part of this one. A version 1 record names no save and is taken on its game.
  if (earlier->save && *earlier->save != SaveMark(programFolder, saveFileName)) return false;
  return history.Continue(earlier->history);
}

}  // namespace quorvane
