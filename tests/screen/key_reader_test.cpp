// The key reader: bytes as terminals, SSH and pastes deliver them, in reads at
// given times, and the keys they make.
#include "screen/key_reader.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/keyboard.hpp"

namespace quellmar {
namespace {

using Keys = std::vector<std::uint8_t>;

// The bytes are only a view, so the string behind them must outlive the Read. Times count from the
// start of the case and must not go down from one read to the next.
struct Read {
  std::string_view bytes;
  int atMs;
};

// Each read's bytes at its time, as the backend does: what has waited the Esc
// delay (25 ms) is decided before the next read, and at the end.
Keys keysOf(std::initializer_list<Read> reads, bool utf8 = true) {
  KeyReader reader;
  reader.utf8 = utf8;
  int last = 0;
  for (const Read& read : reads) {
    // The timeout runs before the new bytes go in; otherwise a late byte would be joined to a
    // sequence that had already waited too long.
    readKeyTimeout(reader, KeyTime{read.atMs});
    for (char byte : read.bytes)
      readKeyByte(reader, static_cast<std::uint8_t>(byte), KeyTime{read.atMs});
    last = read.atMs;
  }
  // A second after the last read nothing can still be waiting, so a lone Esc at the end comes out
  // as a key.
  readKeyTimeout(reader, KeyTime{last + 1000});
  EXPECT_FALSE(reader.interrupted);
  return Keys(reader.keys.begin(), reader.keys.end());
}

constexpr std::uint8_t esc = escapeKey;
constexpr std::uint8_t f1 = 59;

// A key without a character comes out as two bytes, 0 and its scan code. A sequence that means no
// key is taken whole and gives nothing, so that none of its bytes turns up as typed text, such as
// the "quit" in a title.
TEST(KeyReader, SequencesAreReadToTheirEnd) {
  // 2 + 36 + 2 = 40 bytes. The zeros leave the parameter's value at 1, so only the length keeps
  // this from being Home. The string stands before the table because the table only views it.
  const std::string longCsi = "\x1b[" + std::string(36, '0') + "1~";
  struct Case {
    const char* what;
    // An initializer_list does not own its elements. They live as long as the table because Case
    // is an aggregate filled in with braces; a constructor would end that.
    std::initializer_list<Read> reads;
    Keys keys;
  };
  // Some literals are cut in two because a hex escape takes every hex digit after it: "\x9b" and
  // "C" written together would be one escape. In the split cases 20 ms is within the delay and the
  // halves join, while after 100 ms the first half is dropped and 'q' stands alone.
  const Case cases[] = {
      {"OSC ended by BEL", {{"\x1b]0;quit\x07", 0}}, {}},
      {"OSC ended by ST", {{"\x1b]0;quit\x1b\\", 0}}, {}},
      {"DCS, a terminal's reply", {{"\x1bP1$r0;1m\x1b\\", 0}}, {}},
      {"APC and PM", {{"\x1b_Gi=1;OK\x1b\\\x1b^q\x1b\\", 0}}, {}},
      {"8-bit OSC",
       {{"\x9d"
         "0;q\x07",
         0}},
       {}},
      {"40-byte CSI, Home but for its length", {{longCsi, 0}}, {}},
      {"unknown CSI split in two reads", {{"\x1b[12;3", 0}, {"4q", 10}}, {}},
      {"Right split after ESC [", {{"\x1b[", 0}, {"C", 20}}, {0, scan::right}},
      {"Right split after ESC", {{"\x1b", 0}, {"[C", 20}}, {0, scan::right}},
      {"a sequence cut short types nothing", {{"\x1b[1", 0}, {"q", 100}}, {'q'}},
      {"Ctrl-Up and Shift-F1", {{"\x1b[1;5A\x1b[1;2P\x1bO5A", 0}}, {}},
      {"focus reports and private replies", {{"\x1b[I\x1b[O\x1b[?1;2c\x1b[>0;95;0c", 0}}, {}},
      {"keys after a string", {{"\x1b]0;x\x07q", 0}}, {'q'}},
      {"an Esc ends a string and starts a key", {{"\x1b]0;x\x1b[A", 0}}, {0, scan::up}},
      {"a cancelled CSI", {{"\x1b[1\x18q", 0}}, {'q'}},
      {"controls inside a CSI do nothing", {{"\x1b[\r5~", 0}}, {0, scan::pageUp}},
      {"8-bit CSI",
       {{"\x9b"
         "C",
         0}},
       {0, scan::right}},
  };
  for (const Case& c : cases) EXPECT_EQ(keysOf(c.reads), c.keys) << c.what;
}

// An Esc followed by a letter is two keys, never one combined key, even in a single read. In Esc
// Esc [ B the first Esc is a key and the second starts the arrow's sequence.
TEST(KeyReader, EachEscIsOneEsc) {
  struct Case {
    const char* what;
    std::initializer_list<Read> reads;
    Keys keys;
  };
  const Case cases[] = {
      {"a lone Esc", {{"\x1b", 0}}, {esc}},
      {"Esc Esc in one read", {{"\x1b\x1b", 0}}, {esc, esc}},
      {"Esc Esc within the delay", {{"\x1b", 0}, {"\x1b", 10}}, {esc, esc}},
      {"three Escs", {{"\x1b\x1b\x1b", 0}}, {esc, esc, esc}},
      {"Esc then q within the delay", {{"\x1b", 0}, {"q", 10}}, {esc, 'q'}},
      {"Esc q in one read", {{"\x1bq", 0}}, {esc, 'q'}},
      {"Esc then an arrow", {{"\x1b\x1b[B", 0}}, {esc, 0, scan::down}},
      {"Esc then Enter", {{"\x1b\r", 0}}, {esc, enterKey}},
  };
  for (const Case& c : cases) EXPECT_EQ(keysOf(c.reads), c.keys) << c.what;
}

// Terminals differ in what they send for the same key, so several sequences share a scan code. The
// 1 in "[1;1H" means no modifier, so it is plain Home, whereas the 5 in the "[1;5A" of the test
// above makes that sequence no key.
TEST(KeyReader, KeysInTheirCommonForms) {
  struct Case {
    const char* bytes;
    std::uint8_t scanCode;
  };
  const Case cases[] = {
      {"\x1bOP", f1},          {"\x1b[11~", f1},          {"\x1b[[A", f1},
      {"\x1b[[E", 63},         {"\x1b[15~", 63},          {"\x1b[21~", 68},
      {"\x1b[24~", 134},       {"\x1b[1~", scan::home},   {"\x1b[7~", scan::home},
      {"\x1b[H", scan::home},  {"\x1bOH", scan::home},    {"\x1b[1;1H", scan::home},
      {"\x1b[4~", scan::end},  {"\x1b[8~", scan::end},    {"\x1b[F", scan::end},
      {"\x1bOF", scan::end},   {"\x1b[5~", scan::pageUp}, {"\x1b[6~", scan::pageDown},
      {"\x1b[A", scan::up},    {"\x1bOB", scan::down},    {"\x1b[D", scan::left},
      {"\x1bOC", scan::right}, {"\x1b[3~", 83},           {"\x1b[Z", 15},
  };
  for (const Case& c : cases) {
    // The message leaves out the leading Esc byte, which would garble the output.
    EXPECT_EQ(keysOf({{c.bytes, 0}}), (Keys{0, c.scanCode})) << c.bytes + 1;
  }
  EXPECT_EQ(keysOf({{"\x1bOM\x1bOq", 0}}), (Keys{enterKey, '1'}));  // the keypad's Enter and 1
}

// UTF-8 is gathered byte by byte and turned into the code page's byte: C3 A9 is U+00E9, which is
// 0x82 there. A character the page lacks types nothing, and a broken one is dropped without taking
// the next letter along.
TEST(KeyReader, TypedCharactersAsTheCodePageHasThem) {
  struct Case {
    const char* what;
    std::initializer_list<Read> reads;
    bool utf8;
    Keys keys;
  };
  const Case cases[] = {
      {"e acute", {{"\xc3\xa9lan", 0}}, true, {0x82, 'l', 'a', 'n'}},
      {"u umlaut, a box line, pi", {{"\xc3\xbc\xe2\x94\x80\xcf\x80", 0}}, true, {0x81, 0xC4, 0xE3}},
      {"split over two reads", {{"\xc3", 0}, {"\xa9", 5}}, true, {0x82}},
      {"the euro sign: not in the code page",
       {{"\xe2\x82\xac"
         "a",
         0}},
       true,
       {'a'}},
      {"arrows and faces never become controls", {{"\xe2\x86\x90\xe2\x98\xba", 0}}, true, {}},
      {"half a character, then a letter", {{"\xc3q", 0}}, true, {'q'}},
      {"half a character, then nothing", {{"\xe2\x94", 0}}, true, {}},
      {"over-long and stray bytes",
       {{"\xc0\xa9\xa9\xff"
         "a",
         0}},
       true,
       {'a'}},
      {"an emoji",
       {{"\xf0\x9f\x98\x80"
         "a",
         0}},
       true,
       {'a'}},
      {"no UTF-8: bytes above 127 type nothing",
       {{"\xe9"
         "a",
         0}},
       false,
       {'a'}},
  };
  for (const Case& c : cases) EXPECT_EQ(keysOf(c.reads, c.utf8), c.keys) << c.what;
}

TEST(KeyReader, WaitsTheEscDelayAfterTheLastByte) {
  KeyReader reader;
  EXPECT_EQ(keyWaitLeft(reader, KeyTime{0}), std::nullopt);
  readKeyByte(reader, escapeKey, KeyTime{100});
  // The delay runs from the last byte: 100 + 25 - 110 = 15 ms are left.
  EXPECT_EQ(keyWaitLeft(reader, KeyTime{110}), KeyTime{15});
  readKeyTimeout(reader, KeyTime{124});
  EXPECT_TRUE(reader.keys.empty());
  // This byte starts the delay afresh, so the limit moves from 125 to 149 and the timeout at 140
  // decides nothing.
  readKeyByte(reader, '[', KeyTime{124});
  readKeyTimeout(reader, KeyTime{140});
  EXPECT_TRUE(reader.keys.empty());
  // Long past the limit the wait is 0, not negative, and asking decides nothing: the bytes stay
  // pending until the timeout call.
  EXPECT_EQ(keyWaitLeft(reader, KeyTime{200}), KeyTime{0});
  // Exactly 25 ms after the last byte counts as expired.
  readKeyTimeout(reader, KeyTime{149});
  EXPECT_TRUE(reader.keys.empty());  // ESC [ alone is no key, and no Esc
  // No value means that nothing is pending and the caller may wait for a key without limit.
  EXPECT_EQ(keyWaitLeft(reader, KeyTime{200}), std::nullopt);
}

TEST(KeyReader, CtrlCInterruptsAnywhere) {
  // Ctrl-C comes alone, inside a CSI, inside an OSC string and after half a UTF-8 character. The
  // four lengths differ, so the size in the message tells which case failed.
  for (std::string_view bytes : {"\x03", "\x1b[1\x03", "\x1b]0;\x03", "\xc3\x03"}) {
    KeyReader reader;
    for (char byte : bytes) readKeyByte(reader, static_cast<std::uint8_t>(byte), KeyTime{0});
    EXPECT_TRUE(reader.interrupted) << bytes.size();
    EXPECT_TRUE(reader.keys.empty());
  }
}

}  // namespace
}  // namespace quellmar
