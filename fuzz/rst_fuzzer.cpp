// The turn file loader on arbitrary bytes: it loads within the tables' capacities,
// or refuses with an exit code of 1 or 100 and a report of one printable line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "data/load_error.hpp"
#include "data/result_loader.hpp"

namespace {

using namespace quellmar;

void fail(const char* what) {
  std::fprintf(stderr, "rst fuzzer: %s\n", what);
  std::abort();
}

void checkLoaded(const ResultData& result) {
  if (result.shipCount > shipCapacity || result.targetCount > targetCapacity ||
      result.planetCount > planetCapacity || result.starbaseCount > starbaseCapacity ||
      result.messageCount > messageCapacity || result.combatCount > combatCapacity)
    fail("a count above its capacity was accepted");
  for (std::size_t n = 0; n < result.messageCount; ++n) {
    const MessageEntry& entry = result.messageEntries[n];
    if (entry.textLength != std::min<std::size_t>(entry.length, messageTextCapacity))
      fail("a message text of the wrong length was kept");
  }
}

void checkRefused(const LoadError& error) {
  const int code = exitCodeOf(error);
  if (code != 1 && code != 100) fail("an exit code other than 1 or 100");
  for (char c : loadErrorText(error)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) fail("a control character in the report");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One object for every input, emptied each time: a fresh one of this size per input
  // costs more than the loading.
  static const auto empty = std::make_unique<ResultData>();
  static const auto result = std::make_unique<ResultData>();
  *result = *empty;
  const LoadStatus status = decodeResultFile(Bytes(data, size), "fuzz.rst", *result);
  if (status) {
    checkRefused(*status);
  } else {
    checkLoaded(*result);
  }
  return 0;
}
