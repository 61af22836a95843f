/*
 * Turns a game's statistics record into text and back. Writing goes from Text to ReplaceFile;
 * reading goes through OpenRegularFile with a size limit and then Parse, which accepts the whole
 * record or nothing. Text and Parse must agree on the form: a header with the game's number, then
 * lines that run through the sides in code order for each turn. ContinueHistoryFromFile joins a
 * record read this way to the one in memory.
 */
#include "HistoryFile.h"

#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "files/FileReplacement.h"
#include "files/ProgramFile.h"
#include "files/RegularFile.h"

namespace quorvane {

namespace {

constexpr std::string_view kHeader = "Quorvane history 1 ";
constexpr int kGameDigits = 16;
// The longest line a figure in range makes: turn, side, planets, forces, three blanks, CR LF.
constexpr qint64 kLongestLine = 10 + 1 + 3 + 5 + 3 + 2;
// The header line takes 19 characters of text, 16 digits and CR LF, 37 bytes in all; each further
// line takes at most 24. A change to the line form or to a figure's range must be carried into
// these sums, or a full record would be refused on reading.
constexpr qint64 kMostBytes = static_cast<qint64>(kHeader.size()) + kGameDigits + 2 +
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

// The game's number must fill exactly 16 hexadecimal digits with nothing after them; a shorter
// number without its leading zeros is refused.
std::optional<std::uint64_t> GameOf(std::string_view header) {
  if (header.substr(0, kHeader.size()) != kHeader) return std::nullopt;
  const std::string_view digits = header.substr(kHeader.size());
  std::uint64_t game = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), game, 16);
  if (digits.size() != kGameDigits || error != std::errc() || end != digits.data() + digits.size())
    return std::nullopt;
  return game;
}

// Walks the lines with `side` as the code expected next. Side 0 opens a new turn, the others fill
// in the turn opened last, and a single bad line discards the whole record.
std::optional<GameHistory> Parse(std::string_view text) {
  const auto game = GameOf(NextLine(text));
  if (!game) return std::nullopt;
  std::vector<HistoryTurn> turns;
  int side = 0;
  while (!text.empty()) {
    std::string_view line = NextLine(text);
    const auto turn = NumberIn(NextField(line), 0, std::numeric_limits<std::int32_t>::max());
    // The range holds one value, so a side that is missing, repeated or out of order fails here.
    const auto code = NumberIn(NextField(line), side, side);
    const auto planets = NumberIn(NextField(line), 0, kSlotCount);
    const auto forces = NumberIn(NextField(line), 0, std::numeric_limits<std::int16_t>::max());
    if (!turn || !code || !planets || !forces || !line.empty()) return std::nullopt;
    if (side == 0) {
      // Turn numbers must rise strictly but may leave gaps: 3 then 5 passes, 5 then 5 does not.
      // The count is checked before the push, so no more than kMostTurns turns are ever held.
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
  // A side other than 0 means that the text ended in the middle of a turn.
  if (turns.empty() || side != 0) return std::nullopt;
  return GameHistory::Read(*game, std::move(turns));
}

std::string Text(const GameHistory& history) {
  std::string text(kHeader);
  char digits[kGameDigits + 1];
  const auto end = std::to_chars(digits, digits + sizeof digits, history.Game(), 16).ptr;
  // to_chars writes no leading zeros, so they are added first: game 0x2a becomes fourteen zeros
  // and "2a", the fixed width that GameOf demands.
  text.append(static_cast<std::size_t>(kGameDigits - (end - digits)), '0').append(digits, end).append("\r\n");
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

}  // namespace

FileResult WriteHistoryFile(const GameHistory& history, const QString& programFolder,
                            const QString& fileName) {
  const auto path = ProgramFile(programFolder, fileName);
  if (!path) return FileResult::UnsafeName;
  const std::string text = Text(history);
  return ReplaceFile(*path, QByteArray(text.data(), static_cast<qsizetype>(text.size())))
             ? FileResult::Done
             : FileResult::WriteFailed;
}

std::optional<GameHistory> ReadHistoryFile(const QString& programFolder, const QString& fileName) {
  const auto path = ProgramFile(programFolder, fileName);
  if (!path) return std::nullopt;
  // A record is our own file beside the save, never one reached through a link.
  if (QFileInfo(*path).isSymLink()) return std::nullopt;
  QFile file(*path);
  if (OpenRegularFile(file, *path, kMostBytes) != RegularFileOpen::Opened) return std::nullopt;
  // The file may have grown since it was looked at.
  const QByteArray bytes = file.read(kMostBytes + 1);
  // The read asks for one byte more than the limit, so an oversized file shows itself here instead
  // of being parsed as a truncated record.
  if (bytes.size() > kMostBytes) return std::nullopt;
  return Parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool ContinueHistoryFromFile(GameHistory& history, const QString& programFolder, const QString& fileName) {
  const std::optional<GameHistory> earlier = ReadHistoryFile(programFolder, fileName);
  return earlier && history.Continue(*earlier);
}

}  // namespace quorvane
