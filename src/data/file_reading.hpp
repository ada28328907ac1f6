// Reading a file into memory as far as its reader needs, and finding a reference file
// whose name differs only in case (files copied from a DOS machine are often lower case).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "data/byte_reader.hpp"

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
  // The reader wanted more than the limit allows and was given every byte up to it.
  bool stoppedAtLimit = false;
};

// How many bytes from the start the reader wants, given those read so far; asked
// again after each stage until the file gives no more or the answer is reached.
using WantedBytes = std::function<std::size_t(Bytes readSoFar)>;

// Reads from the start as far as `wanted` says, never beyond `limit` bytes. Opening
// never blocks, so a FIFO without a writer reads as empty; once open, reads wait for
// data as usual. A directory cannot be opened.
FileContents readFileBytes(const std::string& path, std::size_t limit, const WantedBytes& wanted);

// The first `limit` bytes, or the whole file when shorter.
FileContents readFileBytes(const std::string& path, std::size_t limit);

// `name` if it exists; otherwise, for a bare name, the one entry of the current
// directory that matches it ignoring case (the first in name order); else `name`.
std::string findIgnoringCase(const std::string& name);

}  // namespace quellmar
