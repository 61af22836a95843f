/*
 * Judges line by line whether a file has the layout of a whole saved game. Take moves through
 * three phases, before, inside and after the save, and sends inside lines to TakeHeader or
 * TakeData; these advance the section and its record count, which SectionDone compares with the
 * number due. Whole gives the verdict once the last line has been taken.
 */
#include "SaveFileShape.h"

#include <algorithm>
#include <string>

#include "SaveLineReader.h"
#include "SaveValues.h"
#include "rules/BoardGeometry.h"
#include "rules/Sides.h"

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

bool IsHeader(std::string_view line) {
  if (line.size() < 2 || line.front() != '"' || line.back() != '"') return false;
  if (EqualsLowerCase(line, kBeginSave) || EqualsLowerCase(line, kEndSave)) return true;
  for (const SectionShape& section : Sections()) {
    if (EqualsLowerCase(line, section.header)) return true;
  }
  return false;
}

// The first value of a data line from a 1-based character position on: the record's index.
std::optional<int> FirstIndex(std::string_view line, std::size_t firstPosition) {
  // substr throws when its start lies beyond the end, so the offset is capped at the line's length
  // and a short line yields an empty field.
  const std::string_view rest = line.substr(std::min(line.size(), firstPosition - 1));
  return IndexValue(rest.substr(0, rest.find(',')));
}

}  // namespace

void SaveFileShape::Take(std::string_view line, std::size_t fullLength) {
  // TakeData and TakeFleetLine may assign false to broken_ only because this return keeps a file
  // once found broken from reaching them.
  if (broken_) return;
  // An overlong line arrives with only its start, which could end in a quote by chance and must
  // not pass for a header.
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

bool SaveFileShape::Whole() const {
  return !broken_ && phase_ == Phase::After;
}

bool SaveFileShape::SectionDone() const {
  if (section_ < 0) return false;
  const SectionKind kind = Sections()[static_cast<std::size_t>(section_)].kind;
  return records_ == (kind == SectionKind::GameSet ? 2 : kSlotCount);
}

void SaveFileShape::TakeHeader(std::string_view line) {
  const bool first = section_ < 0;
  if (!first && !SectionDone()) {
    broken_ = true;
    return;
  }
  // Only the directly following section is accepted, so a repeated or skipped one breaks the file,
  // as does End Save before the last section.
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
bool SaveFileShape::Next(std::optional<int> index) {
  // Indexes count up from 0: with records_ at 5 only index 5 passes, while 4, 6 or an empty index
  // breaks the file.
  if (index != records_) return false;
  ++records_;
  return true;
}

void SaveFileShape::TakeData(std::string_view line, std::size_t fullLength) {
  // The SC line of the last slot already completes the section, so an open group must still let
  // its remaining lines in.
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
      broken_ = !Next(FirstIndex(line, 1));
      return;
    case SectionKind::Works:
      broken_ = !Next(fullLength <= kIdleEntryLength ? IndexValue(line) : FirstIndex(line, 1));
      return;
    case SectionKind::MoveShip:
      return TakeFleetLine(line, fullLength);
  }
}

// A slot is an idle entry or a group in use: its "SC" line first, then its other lines.
void SaveFileShape::TakeFleetLine(std::string_view line, std::size_t fullLength) {
  if (fullLength <= kIdleEntryLength) {
    group_.reset();
    // After the last slot's group records_ is 551 and TakeData still lets a line through; the
    // bound stops an entry numbered 551 from counting as a further slot.
    broken_ = records_ == kSlotCount || !Next(IndexValue(line));
    return;
  }
  const std::optional<FleetLine> fleetLine = FleetLineOf(line);
  if (!fleetLine) {
    broken_ = true;
    return;
  }
  const std::optional<int> slot = FirstIndex(line, fleetLine->firstPosition);
  if (fleetLine->tag == FleetTag::SC) {
    broken_ = records_ == kSlotCount || !Next(slot);
    group_ = slot;
    return;
  }
  // A group's later lines add no record; they must name the slot its SC line opened, and after an
  // idle entry no group is open to continue.
  broken_ = !group_ || slot != group_;
}

}  // namespace quorvane
