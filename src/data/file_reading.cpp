// POSIX reading: a directory must fail like a missing file, which a stream would not.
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

void readInto(int fd, std::size_t limit, bool regular, off_t size, FileContents& contents) {
  // A regular file is read straight into a buffer of its size; anything else, or a
  // file that grew meanwhile, in chunks until it ends.
  std::size_t filled = 0;
  if (regular) contents.bytes.resize(std::min<std::size_t>(limit, static_cast<std::size_t>(size)));
  std::uint8_t probe[4096];
  while (filled < limit) {
    const bool roomLeft = filled < contents.bytes.size();
    const std::size_t wanted =
        roomLeft ? contents.bytes.size() - filled : std::min(sizeof probe, limit - filled);
    const ssize_t got = ::read(fd, roomLeft ? contents.bytes.data() + filled : probe, wanted);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      contents.status = FileContents::Status::readFailed;
      contents.systemMessage = std::strerror(errno);
      return;
    }
    if (!roomLeft) contents.bytes.insert(contents.bytes.end(), probe, probe + got);
    filled += static_cast<std::size_t>(got);
  }
  contents.bytes.resize(filled);
}

}  // namespace

FileContents readFileBytes(const std::string& path, std::size_t limit) {
  FileContents contents;
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  struct stat info {};
  if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    contents.status = FileContents::Status::cannotOpen;
    return contents;
  }
  // A file too large for the memory left is a file that cannot be read, not a crash.
  try {
    readInto(file.fd, limit, S_ISREG(info.st_mode), info.st_size, contents);
  } catch (const std::bad_alloc&) {
    contents = FileContents{};
    contents.status = FileContents::Status::readFailed;
    contents.systemMessage = "not enough memory";
  }
  return contents;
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
