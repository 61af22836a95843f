#include "SaveFileCheck.h"

#include <QBuffer>
#include <QFile>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LineInput.h"
#include "SaveFile.h"
#include "SaveLineReader.h"
#include "SaveValues.h"
#include "files/ProgramFile.h"
#include "files/RegularFile.h"

namespace quorvane {

namespace {

enum class SectionKind { GameSet, Planet, Works, MoveShip };

struct SectionShape {
  std::string header;  // in lower case, with its double quotes
  SectionKind kind;
};

std::string LowerHeader(std::string_view keyword) {
  std::string header = "\"";
  for (char c : keyword) header += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return header + "\"";
}

// The sections between "Begin Save" and "End Save", in the order the writer puts them.
const std::vector<SectionShape>& Sections() {
  static const std::vector<SectionShape> sections = [] {
    std::vector<SectionShape> list = {{LowerHeader("Game Set"), SectionKind::GameSet},
                                      {LowerHeader("Planet"), SectionKind::Planet},
                                      {LowerHeader("WorksPL"), SectionKind::Works},
                                      {LowerHeader("MoveShipPL"), SectionKind::MoveShip}};
    for (Side side : kAllSides) {
      if (side != Side::Player)
        list.push_back({LowerHeader("Works" + std::string(kSideTags[OwnerCode(side)])), SectionKind::Works});
    }
    for (int number = 1; number <= kOpponentCount; ++number) {
      list.push_back({LowerHeader("MoveShip" + std::string(kSideTags[OwnerCode(OpponentSide(number))])),
                      SectionKind::MoveShip});
    }
    return list;
  }();
  return sections;
}

const std::string kBeginSave = LowerHeader("Begin Save");
const std::string kEndSave = LowerHeader("End Save");

// Follows a file line by line and tells whether the reader takes a whole game from it: after
// "Begin Save" every section in the writer's order, the Set and SG lines, a line for every cell and
// an entry for every slot from 0 to 550 in turn, then "End Save" (what lies before and after is
// ignored by the reader, unless a later "Begin Save" would read on).
class GameShape {
 public:
  void Take(std::string_view line, std::size_t fullLength) {
    if (broken_) return;
    const bool header = fullLength == line.size() && IsHeader(line);
    switch (phase_) {
      case Phase::Before:
        if (header && EqualsLowerCase(line, kBeginSave)) phase_ = Phase::Inside;
        return;
      case Phase::After:
        if (header && EqualsLowerCase(line, kBeginSave)) broken_ = true;
        return;
      case Phase::Inside:
        return header ? TakeHeader(line) : TakeData(line, fullLength);
    }
  }

  bool Whole() const { return !broken_ && phase_ == Phase::After; }

 private:
  enum class Phase { Before, Inside, After };

  static bool IsHeader(std::string_view line) {
    if (EqualsLowerCase(line, kBeginSave) || EqualsLowerCase(line, kEndSave)) return true;
    for (const SectionShape& section : Sections()) {
      if (EqualsLowerCase(line, section.header)) return true;
    }
    return false;
  }

  bool SectionDone() const {
    if (section_ < 0) return false;
    const SectionKind kind = Sections()[static_cast<std::size_t>(section_)].kind;
    return records_ == (kind == SectionKind::GameSet ? 2 : kSlotCount);
  }

  void TakeHeader(std::string_view line) {
    const bool first = section_ < 0;
    if (!first && !SectionDone()) {
      broken_ = true;
      return;
    }
    const std::size_t next = static_cast<std::size_t>(section_ + 1);
    if (next == Sections().size()) {
      if (EqualsLowerCase(line, kEndSave)) {
        phase_ = Phase::After;
      } else {
        broken_ = true;
      }
      return;
    }
    if (!EqualsLowerCase(line, Sections()[next].header)) {
      broken_ = true;
      return;
    }
    section_ = static_cast<int>(next);
    records_ = 0;
    group_.reset();
  }

  // The record a data line fills is the next one in turn.
  bool Next(std::optional<int> index) {
    if (index != records_) return false;
    ++records_;
    return true;
  }

  void TakeData(std::string_view line, std::size_t fullLength) {
    if (section_ < 0 || (SectionDone() && !group_)) {
      broken_ = true;
      return;
    }
    switch (Sections()[static_cast<std::size_t>(section_)].kind) {
      case SectionKind::GameSet:
        // The Set line first, then the SG line, which any other tag is.
        broken_ = IsSetLine(line) != (records_ == 0);
        ++records_;
        return;
      case SectionKind::Planet:
        SplitValues(line, 1, values_);
        broken_ = !Next(IndexValue(values_[0]));
        return;
      case SectionKind::Works:
        if (fullLength <= kIdleEntryLength) {
          broken_ = !Next(IndexValue(line));
        } else {
          SplitValues(line, 1, values_);
          broken_ = !Next(IndexValue(values_[0]));
        }
        return;
      case SectionKind::MoveShip:
        return TakeFleetLine(line, fullLength);
    }
  }

  // A slot is an idle entry or a group in use: its "SC" line first, then its other lines.
  void TakeFleetLine(std::string_view line, std::size_t fullLength) {
    if (fullLength <= kIdleEntryLength) {
      group_.reset();
      broken_ = records_ == kSlotCount || !Next(IndexValue(line));
      return;
    }
    const std::optional<FleetLine> fleetLine = FleetLineOf(line);
    if (!fleetLine) {
      broken_ = true;
      return;
    }
    SplitValues(line, fleetLine->firstPosition, values_);
    const std::optional<int> slot = IndexValue(values_[0]);
    if (fleetLine->tag == FleetTag::SC) {
      broken_ = records_ == kSlotCount || !Next(slot);
      group_ = slot;
      return;
    }
    broken_ = !group_ || slot != group_;
  }

  Phase phase_ = Phase::Before;
  int section_ = -1;
  int records_ = 0;
  std::optional<int> group_;  // the slot whose fleet group is being read
  bool broken_ = false;
  std::vector<std::string_view> values_;
};

SaveFileState CheckLines(QIODevice& file) {
  GameShape shape;
  LineInput input(file);
  while (input.Next()) shape.Take(input.Line(), input.FullLength());
  if (input.Failed() || !shape.Whole()) return SaveFileState::Damaged;
  return SaveFileState::Complete;
}

}  // namespace

SaveFileState CheckSaveFile(const QString& programFolder, const QString& fileName) {
  const auto path = ProgramFile(programFolder, fileName);
  if (!path) return SaveFileState::Damaged;
  QFile file;
  switch (OpenRegularFile(file, *path, kSaveFileLimit)) {
    case RegularFileOpen::Missing:
      return SaveFileState::Missing;
    case RegularFileOpen::Refused:
      return SaveFileState::Damaged;
    case RegularFileOpen::Opened:
      break;
  }
  return CheckLines(file);
}

SaveFileState CheckSaveFile(const QByteArray& file) {
  QBuffer buffer;
  buffer.setData(file);
  buffer.open(QIODevice::ReadOnly);
  return CheckLines(buffer);
}

}  // namespace quorvane
