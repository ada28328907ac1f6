// POSIX reading: a directory must fail like a missing file and a FIFO must not block
// in open(), neither of which a stream can promise.
#include "data/file_reading.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

namespace quellmar {
namespace {

struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// Opens for reading without waiting for a FIFO's writer (nor a device's carrier), then
// makes reads wait again, so a FIFO that has a writer is read whole. A regular file
// never blocks, so it keeps its flags (two calls fewer per file). `info` describes
// the open file.
int openWithoutBlocking(const std::string& path, struct stat& info) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return fd;
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return -1;
  }
  if (S_ISREG(info.st_mode)) return fd;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Room for `target` bytes. The bytes read so far move with one copy: the vector
// would move them one at a time, as its allocator constructs each element.
void makeRoom(FileContents& contents, std::size_t target) {
  if (contents.bytes.capacity() >= target) return;
  decltype(contents.bytes) room;
  room.reserve(target);
  room.resize(contents.bytes.size());
  if (!contents.bytes.empty())
    std::memcpy(room.data(), contents.bytes.data(), contents.bytes.size());
  contents.bytes.swap(room);
}

// Fills `contents.bytes` up to `target` bytes; false at the end of the file. The room
// is reserved at once, but grown only as data arrives, so a file shorter than its
// reader wants costs no more than it holds; a regular file of `size` bytes is read
// to its end in one step.
bool readUpTo(int fd, std::size_t target, std::size_t size, FileContents& contents) {
  std::size_t filled = contents.bytes.size();
  makeRoom(contents, target);
  bool more = true;
  while (filled < target) {
    if (size != 0 && filled >= size) {  // a regular file read to its end
      more = false;
      break;
    }
    const std::size_t step =
        std::max({filled, std::size_t{1} << 16, size > filled ? size - filled : 0});
    contents.bytes.resize(std::min(target, filled + step));
    const ssize_t got = ::read(fd, contents.bytes.data() + filled, contents.bytes.size() - filled);
    if (got == 0) {
      more = false;
      break;
    }
    if (got < 0) {
      if (errno == EINTR) continue;
      contents.status = FileContents::Status::readFailed;
      contents.systemMessage = std::strerror(errno);
      more = false;
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  contents.bytes.resize(filled);
  return more;
}

}  // namespace

FileContents readFileBytes(const std::string& path, std::size_t limit, const WantedBytes& wanted) {
  FileContents contents;
  struct stat info {};
  Descriptor file{openWithoutBlocking(path, info)};
  if (file.fd < 0 || S_ISDIR(info.st_mode)) {
    contents.status = FileContents::Status::cannotOpen;
    return contents;
  }
  // A file too large for the memory left is a file that cannot be read, not a crash.
  const std::size_t size = S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0;
  try {
    for (;;) {
      const std::size_t want = wanted(contents.bytes);
      const std::size_t target = std::min(want, limit);
      contents.stoppedAtLimit = want > limit && contents.bytes.size() == limit;
      if (contents.bytes.size() >= target || !readUpTo(file.fd, target, size, contents)) break;
    }
  } catch (const std::bad_alloc&) {
    contents = FileContents{};
    contents.status = FileContents::Status::readFailed;
    contents.systemMessage = "not enough memory";
  }
  return contents;
}

FileContents readFileBytes(const std::string& path, std::size_t limit) {
  return readFileBytes(path, limit, [limit](Bytes) { return limit; });
}

std::string findIgnoringCase(const std::string& name) {
  std::error_code error;
  if (name.empty() || name.find('/') != std::string::npos ||
      std::filesystem::exists(std::filesystem::symlink_status(name, error)))
    return name;
  std::string found;
  std::filesystem::directory_iterator entry(".", error), end;
  for (; !error && entry != end; entry.increment(error)) {
    const std::string candidate = entry->path().filename().string();
    if (sameIgnoringCase(candidate, name) && (found.empty() || candidate < found))
      found = candidate;
  }
  return found.empty() ? name : found;
}

}  // namespace quellmar
