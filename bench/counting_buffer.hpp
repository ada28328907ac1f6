// Standard output in a pipe, as far as a program writing a report can tell: the
// bytes are counted, not kept, so a benchmark times the writing and not a copy.
#pragma once

#include <cstddef>
#include <streambuf>

namespace quellmar::bench {

struct CountingBuffer : std::streambuf {
  std::size_t count = 0;
  int overflow(int c) override {
    ++count;
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    count += static_cast<std::size_t>(n);
    return n;
  }
};

}  // namespace quellmar::bench
