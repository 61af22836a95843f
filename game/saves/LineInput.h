#pragma once

#include <QIODevice>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// Reads a file line by line in fixed memory. A line ends at CR or at CR LF; a lone LF belongs to
// the line. Of a line longer than kKeptLength only its start is kept, but its full length is told.
class LineInput {
 public:
  static constexpr std::size_t kKeptLength = 64 * 1024;

  explicit LineInput(QIODevice& device);

  // Moves to the next line; false at the end of the file or when reading fails.
  bool Next();
  std::string_view Line() const { return line_; }
  std::size_t FullLength() const { return fullLength_; }
  bool Failed() const { return failed_; }

 private:
  bool Fill();

  QIODevice& device_;
  std::vector<char> buffer_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  std::string line_;
  std::size_t fullLength_ = 0;
  bool failed_ = false;
  bool skipLineFeed_ = false;
};

}  // namespace quorvane
