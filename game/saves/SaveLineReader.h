#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Windows1251.h"
#include "rules/GameState.h"

namespace quorvane {

// Lines of at most this many characters in an order or fleet section name an idle slot.
inline constexpr std::size_t kIdleEntryLength = 3;

// Whether a line of the "Game Set" section is the Set line: its tag reads "set" in any case.
bool IsSetLine(std::string_view line);

// The lines of a fleet group in use, told apart by their tags.
enum class FleetTag { SC, EC, CC, CEC, NKK, CX, CY };
struct FleetLine {
  FleetTag tag;
  std::size_t firstPosition;  // of the slot, the first value behind the tag
};
// A fleet section's line longer than an idle slot, by its tag; nothing for a tag the format lacks.
std::optional<FleetLine> FleetLineOf(std::string_view line);

// The line rules of the save format, shared by the game's reader and the editor's.
class SaveLineReader {
 public:
  enum class Dialect {
    Game,  // all seventeen headers in any letter case; counters, orders and fleets are read
    Map    // the editor: four headers in their exact case; Set line and Planet lines only
  };

  SaveLineReader(GameState& state, Dialect dialect) : state_(state), dialect_(dialect) {}

  // Handles one line of the file; fullLength is its length before any cut.
  void ReadLine(std::string_view line, std::size_t fullLength);

 private:
  enum class SectionKind { None, GameSet, Planet, Works, MoveShip };
  struct Section {
    SectionKind kind = SectionKind::None;
    Side side = Side::Player;
  };

  bool ReadHeader(std::string_view line);
  void ReadGameSetLine(std::string_view line);
  void ReadPlanetLine(std::string_view line);
  void ReadOrderEntry(std::string_view line, std::size_t fullLength, Side side);
  void ReadFleetEntry(std::string_view line, std::size_t fullLength, Side side);

  GameState& state_;
  const Dialect dialect_;
  bool readingOn_ = false;
  Section section_;
  std::vector<std::string_view> values_;
  Windows1251 codec_;
};

}  // namespace quorvane
