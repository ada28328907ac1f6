/*
 * Keeps the files that programs open by name in one directory for the process, and runs code from
 * inside it. Each path is built on directory(), which makes the directory and registers its
 * removal on the first call. Files a run opens by bare name must be written before
 * inScratchDirectory() starts it.
 */
#include "support/scratch_directory.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/load_input.hpp"
#include "support/output_checks.hpp"

namespace quellmar::fuzzing {
namespace {

void removeDirectory();

const std::filesystem::path& directory() {
  static const std::filesystem::path path = [] {
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path parent =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    // Of one length whatever the process, since the names reach the pages.
    char name[32];
    // Process 4321 gives quellmar-fuzz-0004321, 21 characters.
    std::snprintf(name, sizeof name, "quellmar-fuzz-%07d", static_cast<int>(::getpid()));
    std::filesystem::create_directories(parent / name);
    return parent / name;
  }();
  // Registered after the path is made, so that it runs before the path is freed.
  static const bool cleanedAtExit = std::atexit(removeDirectory) == 0;
  (void)cleanedAtExit;
  return path;
}

void removeDirectory() {
  // Taking the error code keeps a failed removal from throwing, which in an exit handler would end
  // in std::terminate.
  std::error_code ignored;
  std::filesystem::remove_all(directory(), ignored);
}

}  // namespace

std::string scratchPath(const std::string& name) {
  return (directory() / name).string();
}

std::string freshDatabase(const std::string& name) {
  const std::filesystem::path path = directory() / name;
  // Removing a file that is not there is no error, so the first input passes here too.
  std::filesystem::remove(path);
  std::filesystem::remove(path.string() + "-journal");
  return path.string();
}

void writeScratchFile(const std::string& name, Bytes bytes) {
  std::ofstream file(directory() / name, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // The flush brings out a failed write, such as on a full disk, while it can still be reported;
  // the destructor would drop it.
  if (!file.flush()) fail("scratch directory", "a file not written", bytes.size());
}

void writeReferenceFiles(const ProgramInput& input) {
  for (std::size_t n = 0; n < referenceFileCount; ++n)
    writeScratchFile(referenceFileNames[n], wholeReferenceFile(input.referenceFiles[n], n));
}

void inScratchDirectory(const std::function<void()>& run) {
  // Opened once, before the first chdir below, so it stays the directory the process was in at the
  // first call.
  static const int home = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (home < 0 || ::chdir(directory().c_str()) != 0) fail("scratch directory", "no way in", 0);
  run();
  if (::fchdir(home) != 0) fail("scratch directory", "no way back", 0);
}

}  // namespace quellmar::fuzzing
