#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace quorvane {

// A fixed array of plain records on the heap that starts all zero, as a value: copies copy the
// records, moves swap the blocks (an array moved from into a new one is all zero again). Its block
// comes zeroed from the allocator (fresh pages for a large one), so making one costs nothing until
// its records are used: a new game state holds megabytes of fleet paths that the editor and the
// menu never touch.
template <typename T, std::size_t N>
class ZeroedArray {
  static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_copyable_v<T>,
                "all-zero bytes must be a valid record and copies plain copies of bytes");
  using Block = std::array<T, N>;

 public:
  ZeroedArray() : block_(Allocate()) {}
  ZeroedArray(const ZeroedArray& other) : block_(Allocate()) { *block_ = *other.block_; }
  ZeroedArray(ZeroedArray&& other) : block_(Allocate()) { block_.swap(other.block_); }
  ZeroedArray& operator=(const ZeroedArray& other) {
    *block_ = *other.block_;
    return *this;
  }
  ZeroedArray& operator=(ZeroedArray&& other) noexcept {
    block_.swap(other.block_);
    return *this;
  }
  ~ZeroedArray() = default;

  T& operator[](std::size_t i) { return (*block_)[i]; }
  const T& operator[](std::size_t i) const { return (*block_)[i]; }
  T* begin() { return block_->data(); }
  T* end() { return block_->data() + N; }
  const T* begin() const { return block_->data(); }
  const T* end() const { return block_->data() + N; }
  static constexpr std::size_t size() { return N; }

 private:
  struct Free {
    void operator()(Block* block) const { std::free(block); }
  };

  // calloc's zero bytes are the records' value-initialised state, and the block an array of
  // implicit-lifetime records.
  static std::unique_ptr<Block, Free> Allocate() {
    void* memory = std::calloc(1, sizeof(Block));
    if (memory == nullptr) throw std::bad_alloc();
    return std::unique_ptr<Block, Free>(static_cast<Block*>(memory));
  }

  std::unique_ptr<Block, Free> block_;
};

}  // namespace quorvane
