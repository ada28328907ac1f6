// Reading a file whole into memory, and finding a reference file whose name differs
// only in case (files copied from a DOS machine are often lower case).
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace quellmar {

// Leaves new bytes uninitialised: the read fills them straight away.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  template <typename U>
  void construct(U* place) noexcept {
    ::new (static_cast<void*>(place)) U;
  }
  template <typename U, typename... Arguments>
  void construct(U* place, Arguments&&... arguments) {
    ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
  }
};

struct FileContents {
  enum class Status { read, cannotOpen, readFailed } status = Status::read;
  std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>> bytes;
  std::string systemMessage;  // for readFailed
};

// Reads at most `limit` bytes from the start. A directory cannot be opened.
FileContents readFileBytes(const std::string& path,
                           std::size_t limit = std::numeric_limits<std::size_t>::max());

// `name` if it exists; otherwise, for a bare name, the one entry of the current
// directory that matches it ignoring case (the first in name order); else `name`.
std::string findIgnoringCase(const std::string& name);

}  // namespace quellmar
