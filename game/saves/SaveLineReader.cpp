/*
 * Reads a save file line by line into the GameState the reader was given. ReadLine tries a line as
 * a header first: headers switch reading on or off or choose the section, and section_ decides
 * which method takes the data lines that follow. Those methods split a line into values_ and store
 * them by position, with the record's number first for planets, orders and fleets. A missing
 * value, or a number too large for its field, leaves the field as it was.
 */
#include "SaveLineReader.h"

#include <array>
#include <string>

#include "SaveValues.h"

namespace quorvane {

namespace {

// The position right behind a tag of the given length, its quotes and the comma.
constexpr std::size_t PositionAfterTag(std::size_t tagLength) {
  // Adds two quotes, the comma and the step to the next character: in "Set",5 the tag has 3
  // letters and the 5 stands at position 7, counted from 1.
  return tagLength + 4;
}

// Planet lines hold thirteen values; the last eleven never hold a comma.
constexpr std::size_t kPlanetValues = 13;
constexpr std::size_t kValuesAfterName = 11;

bool TagIs(std::string_view line, std::string_view lowerTag) {
  // The size test ensures that substr can start behind the quote and yield as many characters as
  // the tag has.
  return line.size() > lowerTag.size() && EqualsLowerCase(line.substr(1, lowerTag.size()), lowerTag);
}

template <typename Field, std::size_t N>
void StoreNumbers(const std::vector<std::string_view>& values, std::size_t first,
                  std::array<Field, N>& fields) {
  // Stops at whichever ends first, so a short line leaves the remaining fields untouched.
  for (std::size_t k = 0; k < N && first + k < values.size(); ++k) StoreNumber(values[first + k], fields[k]);
}

}  // namespace

bool IsSetLine(std::string_view line) {
  return TagIs(line, "set");
}

std::optional<FleetLine> FleetLineOf(std::string_view line) {
  struct Known {
    std::string_view lowerTag;
    FleetTag tag;
  };
  // In the order the format compares them.
  static constexpr std::array<Known, 7> kTags = {{{"sc", FleetTag::SC},
                                                  {"ec", FleetTag::EC},
                                                  {"cc", FleetTag::CC},
                                                  {"cec", FleetTag::CEC},
                                                  {"nkk", FleetTag::NKK},
                                                  {"cx", FleetTag::CX},
                                                  {"cy", FleetTag::CY}}};
  // TagIs compares just the start of the line, so the first match wins. No tag here begins another
  // (a CEC line starts with CE, not CC); a new one that did would have to stand after the longer
  // tag.
  for (const Known& known : kTags) {
    if (TagIs(line, known.lowerTag)) return FleetLine{known.tag, PositionAfterTag(known.lowerTag.size())};
  }
  return std::nullopt;
}

// A cut line is not tried as a header, since its end is missing. Headers are tried even while
// reading is off, because Begin Save has to be found then; a section header ahead of it therefore
// already sets section_.
void SaveLineReader::ReadLine(std::string_view line, std::size_t fullLength) {
  if (fullLength == line.size() && ReadHeader(line)) return;
  if (!readingOn_) return;
  switch (section_.kind) {
    case SectionKind::None:
      return;
    case SectionKind::GameSet:
      return ReadGameSetLine(line);
    case SectionKind::Planet:
      return ReadPlanetLine(line);
    case SectionKind::Works:
      return ReadOrderEntry(line, fullLength, section_.side);
    case SectionKind::MoveShip:
      return ReadFleetEntry(line, fullLength, section_.side);
  }
}

bool SaveLineReader::ReadHeader(std::string_view line) {
  struct Header {
    std::string keyword;  // with its double quotes
    std::string lowerKeyword;
    SectionKind kind;
    Side side;
    bool editorKnows;
  };
  static const std::vector<Header> headers = [] {
    std::vector<Header> list = {{"\"Begin Save\"", "", SectionKind::None, Side::Player, true},
                                {"\"End Save\"", "", SectionKind::None, Side::Player, true},
                                {"\"Game Set\"", "", SectionKind::GameSet, Side::Player, true},
                                {"\"Planet\"", "", SectionKind::Planet, Side::Player, true}};
    for (Side side : kAllSides) {
      const std::string tag(kSideTags[OwnerCode(side)]);
      list.push_back({"\"Works" + tag + "\"", "", SectionKind::Works, side, false});
      if (side != Side::Independents) {
        list.push_back({"\"MoveShip" + tag + "\"", "", SectionKind::MoveShip, side, false});
      }
    }
    // EqualsLowerCase wants its keyword in lower case already, so that is done once for the whole
    // list.
    for (Header& header : list) {
      for (char c : header.keyword)
        header.lowerKeyword += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return list;
  }();
  if (line.size() < 2 || line.front() != '"' || line.back() != '"') return false;
  for (std::size_t h = 0; h < headers.size(); ++h) {
    const Header& header = headers[h];
    const bool matches = dialect_ == Dialect::Map ? header.editorKnows && line == header.keyword
                                                  : EqualsLowerCase(line, header.lowerKeyword);
    if (!matches) continue;
    // Begin Save and End Save are known by their place in the list and must stay first and second.
    // Neither touches section_, so data lines after Begin Save still go to the section chosen
    // before it.
    if (h == 0) {
      readingOn_ = true;
    } else if (h == 1) {
      readingOn_ = false;
    } else {
      section_ = {header.kind, header.side};
    }
    return true;
  }
  return false;
}

void SaveLineReader::ReadGameSetLine(std::string_view line) {
  GameState& s = state_;
  if (IsSetLine(line)) {
    SplitValues(line, PositionAfterTag(3), values_);
    StoreNumber(values_[0], s.ActiveSides);
    if (values_.size() > 1) StoreNumber(values_[1], s.Difficulty);
    if (values_.size() > 2) StoreNumber(values_[2], s.PlanetCount);
    StoreNumbers(values_, 3, s.StartShips);
    return;
  }
  // In the Game dialect a line that is not Set is read as the SG line, whose values follow the
  // order in WriteGameSet.
  if (dialect_ == Dialect::Map) return;
  SplitValues(line, PositionAfterTag(2), values_);
  StoreNumber(values_[0], s.TurnNumber);
  StoreNumbers(values_, 1, s.ProductionCount);
  StoreNumbers(values_, 1 + kSideCount, s.FleetCount);
  StoreNumbers(values_, 1 + kSideCount + kOpponentCount, s.ShipsInFlight);
}

void SaveLineReader::ReadPlanetLine(std::string_view line) {
  SplitValues(line, 1, values_);
  const auto cell = IndexValue(values_[0]);
  // The Map dialect has no headers for orders and fleets, so their bare slot numbers arrive here
  // while Planet is still the section. Such a line holds one value and must not touch the planet.
  if (!cell || values_.size() < 2) return;
  Planet& p = state_.Planets[*cell];

  // A name that held a comma was split by it: when the line has more than thirteen values, the
  // name opens with a quote and the value that leaves exactly eleven behind it closes with one,
  // the name runs up to that value.
  std::size_t nameEnd = 1;
  // For example 5,"A, B" and eleven more values make 14, so nameEnd becomes 14 - 11 - 1 = 2 and
  // the name spans values 1 and 2.
  const std::size_t count = values_.size();
  if (count > kPlanetValues && values_[1].starts_with('"') &&
      values_[count - kValuesAfterName - 1].ends_with('"')) {
    nameEnd = count - kValuesAfterName - 1;
  }
  // Joins the pieces by address, which relies on the values being views into the one line.
  const char* nameStart = values_[1].data();
  const std::string_view name(nameStart, values_[nameEnd].data() + values_[nameEnd].size() - nameStart);
  p.Name = codec_.ToUtf8(TextValue(name));

  // Counts from the end of the name, so a field keeps its number however many commas the name
  // held.
  const auto value = [&](std::size_t k) -> std::optional<std::string_view> {
    const std::size_t at = nameEnd + k;
    if (at >= count) return std::nullopt;
    return values_[at];
  };
  if (auto v = value(1)) StoreBoolean(*v, p.Present);
  if (auto v = value(2)) StoreNumber(*v, p.Picture);
  if (auto v = value(3)) StoreNumber(*v, p.X);
  if (auto v = value(4)) StoreNumber(*v, p.Y);
  if (auto v = value(5)) StoreNumber(*v, p.Development);
  if (auto v = value(6)) StoreNumber(*v, p.Resources);
  if (auto v = value(7)) StoreNumber(*v, p.Owner);
  if (auto v = value(8)) StoreNumber(*v, p.Ships);
  if (auto v = value(9)) StoreBoolean(*v, p.Reserved);
  if (auto v = value(10)) StoreBoolean(*v, p.FleetMark);
  if (auto v = value(11)) StoreBoolean(*v, p.Producing);
}

void SaveLineReader::ReadOrderEntry(std::string_view line, std::size_t fullLength, Side side) {
  // The length before the cut decides, so a long line cut to a few characters is not taken as
  // idle.
  if (fullLength <= kIdleEntryLength) {
    const auto i = IndexValue(line);
    if (!i) return;
    WorkOrder& order = state_.OrdersOf(side)[*i];
    order.Active = false;
    order.Cell = 0;
    order.TurnsLeft = 0;
    return;
  }
  SplitValues(line, 1, values_);
  const auto i = IndexValue(values_[0]);
  if (!i) return;
  WorkOrder& order = state_.OrdersOf(side)[*i];
  if (values_.size() > 1) StoreNumber(values_[1], order.Cell);
  if (values_.size() > 2) StoreNumber(values_[2], order.TurnsLeft);
  // Only a fourth value makes the order active: 12,40,3,5 gives slot 12 the Cell 40, TurnsLeft 3
  // and Amount 5, and for the player marks planet 12 as producing.
  if (values_.size() > 3) {
    StoreNumber(values_[3], order.Amount);
    order.Active = true;
    if (side == Side::Player) state_.Planets[*i].Producing = true;
  }
}

// A fleet is put together from several lines, each naming its slot. An idle slot only drops the
// flags; the coordinates and path stored earlier stay.
void SaveLineReader::ReadFleetEntry(std::string_view line, std::size_t fullLength, Side side) {
  if (fullLength <= kIdleEntryLength) {
    const auto i = IndexValue(line);
    if (!i) return;
    ShipMove& m = state_.FleetsOf(side)[*i];
    m.Active = false;
    m.Moved = false;
    m.Routed = false;
    state_.Planets[*i].FleetMark = false;
    return;
  }
  const std::optional<FleetLine> fleetLine = FleetLineOf(line);
  if (!fleetLine) return;
  SplitValues(line, fleetLine->firstPosition, values_);
  const auto i = IndexValue(values_[0]);
  if (!i) return;
  ShipMove& m = state_.FleetsOf(side)[*i];
  const std::size_t count = values_.size();
  const auto pair = [&](std::int16_t& first, std::int16_t& second) {
    if (count > 1) StoreNumber(values_[1], first);
    if (count > 2) StoreNumber(values_[2], second);
  };
  switch (fleetLine->tag) {
    case FleetTag::SC:
      pair(m.StartX, m.StartY);
      // Both coordinates must be there before the fleet counts as active.
      if (count > 2) {
        m.Active = true;
        m.Moved = false;
        m.Routed = true;
      }
      return;
    case FleetTag::EC:
      return pair(m.EndX, m.EndY);
    case FleetTag::CC:
      return pair(m.StepX, m.StepY);
    case FleetTag::CEC:
      return pair(m.LastX, m.LastY);
    case FleetTag::NKK:
      if (count > 1) StoreNumber(values_[1], m.Cell);
      if (count > 2) StoreNumber(values_[2], m.Turns);
      if (count > 3) StoreNumber(values_[3], m.Ships);
      return;
    case FleetTag::CX:
    case FleetTag::CY: {
      if (count < 3) return;
      // The second value is the place in the path: "CX",7,3,120 stores 120 in PathX[3] of slot 7.
      // IndexValue keeps that place within 0 to 550.
      const auto j = IndexValue(values_[1]);
      if (!j) return;
      StoreNumber(values_[2], (fleetLine->tag == FleetTag::CX ? m.PathX : m.PathY)[*j]);
      return;
    }
  }
}

}  // namespace quorvane
