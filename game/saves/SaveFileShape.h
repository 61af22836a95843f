#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quorvane {

// Follows a file line by line and tells whether the reader takes a whole game from it: after
// "Begin Save" every section in the writer's order, the Set and SG lines, a line for every cell and
// an entry for every slot from 0 to 550 in turn, then "End Save" (what lies before and after is
// ignored by the reader, unless a later "Begin Save" would read on).
class SaveFileShape {
 public:
  // Takes the next line of the file; fullLength is its length before any cut.
  void Take(std::string_view line, std::size_t fullLength);
  bool Whole() const;

 private:
  enum class Phase { Before, Inside, After };

  bool SectionDone() const;
  void TakeHeader(std::string_view line);
  bool Next(std::optional<int> index);
  void TakeData(std::string_view line, std::size_t fullLength);
  void TakeFleetLine(std::string_view line, std::size_t fullLength);

  Phase phase_ = Phase::Before;
  int section_ = -1;
  int records_ = 0;
  std::optional<int> group_;  // the slot whose fleet group is being read
  bool broken_ = false;
};

}  // namespace quorvane
