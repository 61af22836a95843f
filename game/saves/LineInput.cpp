/*
 * Cuts a device's bytes into lines through one fixed buffer. Next scans from position_ to end_ for
 * a CR and calls Fill when the buffer is used up, so a line may span several reads.
 */
#include "LineInput.h"

#include <algorithm>
#include <cstring>

namespace quorvane {

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

LineInput::LineInput(QIODevice& device) : device_(device), buffer_(kBufferSize) {}

bool LineInput::Fill() {
  if (failed_) return false;
  const qint64 got = device_.read(buffer_.data(), static_cast<qint64>(buffer_.size()));
  if (got < 0) failed_ = true;
  position_ = 0;
  end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
  return end_ > 0;
}

bool LineInput::Next() {
  line_.clear();
  fullLength_ = 0;
  bool any = false;
  for (;;) {
    // A last line without a CR still counts, but a read error discards the part gathered so far.
    if (position_ == end_ && !Fill()) return any && !failed_;
    // The flag outlives both the call and the buffer, so a CR LF split between two reads is still
    // one line end.
    if (skipLineFeed_) {
      skipLineFeed_ = false;
      if (buffer_[position_] == '\n') {
        ++position_;
        continue;
      }
    }
    any = true;
    const char* start = buffer_.data() + position_;
    const std::size_t available = end_ - position_;
    const void* found = std::memchr(start, '\r', available);
    const std::size_t taken =
        found ? static_cast<std::size_t>(static_cast<const char*>(found) - start) : available;
    // Once 65536 characters are kept the room is 0, yet fullLength_ goes on counting.
    const std::size_t room = kKeptLength - line_.size();
    line_.append(start, std::min(taken, room));
    fullLength_ += taken;
    position_ += taken;
    if (found) {
      ++position_;  // the CR
      skipLineFeed_ = true;
      return true;
    }
  }
}

}  // namespace quorvane
