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

// The bytes are only viewed, so the text behind them must outlive the read. Times are milliseconds
// and must not go down within a case.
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
    // The timeout comes before the new bytes, or late bytes would join an old sequence. With ESC [
    // 1 at 0 and q at 100, the unfinished sequence is dropped first and q is then typed; with ESC
    // at 0 and [C at 20, nothing has expired and the two make one Right.
    readKeyTimeout(reader, KeyTime{read.atMs});
    for (char byte : read.bytes)
      readKeyByte(reader, static_cast<std::uint8_t>(byte), KeyTime{read.atMs});
    last = read.atMs;
  }
  // A second after the last read everything pending has run out, so a lone Esc at the end still
  // comes out as a key.
  readKeyTimeout(reader, KeyTime{last + 1000});
  EXPECT_FALSE(reader.interrupted);
  return Keys(reader.keys.begin(), reader.keys.end());
}

// Reads and the keys they make, for a table of cases.
struct ReadCase {
  const char* what;
  // An initializer_list does not own its elements. They live as long as the table the case is
  // written in, so a case must not be kept beyond it.
  std::initializer_list<Read> reads;
  Keys keys;
};

// Taking the array by reference lets its length be deduced. All these cases run with UTF-8 on.
template <std::size_t count>
void expectKeys(const ReadCase (&cases)[count]) {
  for (const ReadCase& c : cases) EXPECT_EQ(keysOf(c.reads), c.keys) << c.what;
}

constexpr std::uint8_t esc = escapeKey;
// An extended key comes out as two bytes, 0 and then its scan code, so F1 is 0, 59.
constexpr std::uint8_t f1 = 59;

TEST(KeyReader, SequencesAreReadToTheirEnd) {
  // ESC [, 36 zeros and 1~ make 40 bytes. A named variable is needed because the read below only
  // views the text.
  const std::string longCsi = "\x1b[" + std::string(36, '0') + "1~";
  const ReadCase cases[] = {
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
  expectKeys(cases);
}

// An Esc that turns out to start no sequence is given out as a key, and the byte after it is read
// afresh. In ESC ESC [ B the first is therefore a key of its own while the second begins the Down
// arrow.
TEST(KeyReader, EachEscIsOneEsc) {
  const ReadCase cases[] = {
      {"a lone Esc", {{"\x1b", 0}}, {esc}},
      {"Esc Esc in one read", {{"\x1b\x1b", 0}}, {esc, esc}},
      {"Esc Esc within the delay", {{"\x1b", 0}, {"\x1b", 10}}, {esc, esc}},
      {"three Escs", {{"\x1b\x1b\x1b", 0}}, {esc, esc, esc}},
      {"Esc then q within the delay", {{"\x1b", 0}, {"q", 10}}, {esc, 'q'}},
      {"Esc q in one read", {{"\x1bq", 0}}, {esc, 'q'}},
      {"Esc then an arrow", {{"\x1b\x1b[B", 0}}, {esc, 0, scan::down}},
      {"Esc then Enter", {{"\x1b\r", 0}}, {esc, enterKey}},
  };
  expectKeys(cases);
}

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
    // The message skips the first byte, the Esc, so that a failure prints the sequence as text
    // instead of sending it to the terminal.
    EXPECT_EQ(keysOf({{c.bytes, 0}}), (Keys{0, c.scanCode})) << c.bytes + 1;
  }
  EXPECT_EQ(keysOf({{"\x1bOM\x1bOq", 0}}), (Keys{enterKey, '1'}));  // the keypad's Enter and 1
}

TEST(KeyReader, TypedCharactersAsTheCodePageHasThem) {
  struct Case {
    const char* what;
    std::initializer_list<Read> reads;
    bool utf8;
    Keys keys;
  };
  // Some literals are split because a hex escape takes in every hex digit after it: \xe9 followed
  // directly by a would be read as one escape, \xe9a. An unfinished character gives nothing, but
  // the byte that breaks it off still counts, so C3 and then q types q.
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

// A pasted character as the keyboard hands it out.
Keys pasted(std::string_view text) {
  Keys keys;
  for (char character : text) {
    // One push at a time: gcc 12 at -O3 takes an initializer list inserted at the
    // end for a write past the new block (-Wstringop-overflow).
    keys.push_back(0);
    // Three bytes for each character, so "ab" makes six. The prefix is what tells a pasted q from
    // a typed one, which is the single byte q.
    keys.push_back(scan::pasted);
    keys.push_back(static_cast<std::uint8_t>(character));
  }
  return keys;
}

Keys joined(Keys first, const Keys& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Between ESC [ 200~ and ESC [ 201~ only printable characters come through, each marked as pasted.
// The Esc delay may drop a pending Esc but does not end the paste: c arriving after 500 ms is
// still pasted text, and q is a key again only once the end marker has been read.
TEST(KeyReader, APasteIsTextNeverKeys) {
  const ReadCase cases[] = {
      {"a pasted q", {{"\x1b[200~q\x1b[201~", 0}}, pasted("q")},
      {"keys after the paste are keys",
       {{"\x1b[200~ab\x1b[201~q\x1b[A", 0}},
       joined(pasted("ab"), {'q', 0, scan::up})},
      {"its controls, Escs and sequences give nothing",
       {{"\x1b[200~a\r\n\t\x08\x7f\x1b\x1b[A\x1bOq\x1b[5~b\x1b[201~", 0}},
       pasted("ab")},
      {"a lone Esc at its end", {{"\x1b[200~a\x1b", 0}, {"\x1b[201~", 100}}, pasted("a")},
      {"UTF-8 in it as the code page's",
       {{"\x1b[200~\xc3\xa9\x1b[201~", 0}},
       {0, scan::pasted, 0x82}},
      {"slow over a link: still one paste",
       {{"\x1b[200~ab", 0}, {"c", 500}, {"\x1b[201~", 900}, {"q", 950}},
       joined(pasted("abc"), {'q'})},
      {"the 8-bit forms",
       {{"\x9b"
         "200~x\x9b"
         "201~",
         0}},
       pasted("x")},
      {"its end alone is nothing", {{"\x1b[201~q", 0}}, {'q'}},
  };
  expectKeys(cases);
}

// After ESC [ M come three values that must be swallowed whatever they look like: button, column
// and row, the last two sent as 32 plus the number. Column 81 is 113, the letter q, and row 1 is
// 33, an exclamation mark. In UTF-8 three characters are counted, not three bytes: the blank, C4
// 80 and C3 BF take five. The x after each report shows that reading resumes at the right byte.
TEST(KeyReader, MouseReportsAreIgnoredWhole) {
  const ReadCase cases[] = {
      {"a click at column 81, row 1: its bytes are no keys", {{"\x1b[M q!x", 0}}, {'x'}},
      {"a release", {{"\x1b[M#qqx", 0}}, {'x'}},
      {"split over reads", {{"\x1b[M", 0}, {" q", 10}, {"!", 20}, {"x", 30}}, {'x'}},
      {"UTF-8 coordinates", {{"\x1b[M \xc4\x80\xc3\xbfx", 0}}, {'x'}},
      {"8-bit CSI", {{"\x9bM q!x", 0}}, {'x'}},
      {"SGR form", {{"\x1b[<0;81;3M\x1b[<0;81;3mx", 0}}, {'x'}},
      {"urxvt form", {{"\x1b[32;81;3Mx", 0}}, {'x'}},
      {"cut short, then keys", {{"\x1b[M ", 0}, {"x", 100}}, {'x'}},
  };
  expectKeys(cases);
}

// U+0080 to U+009F arrive in UTF-8 as C2 followed by the control's own byte, so C2 9B must act as
// 9B does alone. In the CSI case the unknown 2J gives nothing and the second CSI, ended by C, is
// Right. From C2 A0 on, the pair is an ordinary character.
TEST(KeyReader, AC1ControlInUtf8IsReadAsItsByte) {
  struct Case {
    const char* what;
    std::string_view bytes;
    Keys keys;
  };
  const Case cases[] = {
      {"U+009D OSC to BEL",
       "\xc2\x9d"
       "0;quit\x07x",
       {'x'}},
      {"U+0090 DCS to ST", "\xc2\x90q\x1b\\x", {'x'}},
      {"U+0098 SOS, U+009E PM, U+009F APC", "\xc2\x98q\x07\xc2\x9eq\x07\xc2\x9fq\x07x", {'x'}},
      {"U+009B CSI: a CSI",
       "\xc2\x9b"
       "2J\xc2\x9b"
       "C",
       {0, scan::right}},
      {"U+008F SS3: an SS3",
       "\xc2\x8f"
       "P",
       {0, f1}},
      {"other C1 controls type nothing", "\xc2\x80\xc2\x85\xc2\x9cx", {'x'}},
      {"U+00A1 and on are characters", "\xc2\xa1", {0xAD}},
  };
  for (const Case& c : cases) EXPECT_EQ(keysOf({{c.bytes, 0}}), c.keys) << c.what;
}

TEST(KeyReader, WaitsTheEscDelayAfterTheLastByte) {
  KeyReader reader;
  EXPECT_EQ(keyWaitLeft(reader, KeyTime{0}), std::nullopt);
  readKeyByte(reader, escapeKey, KeyTime{100});
  // The Esc came at 100 and is due at 125, which leaves 15 ms at 110.
  EXPECT_EQ(keyWaitLeft(reader, KeyTime{110}), KeyTime{15});
  readKeyTimeout(reader, KeyTime{124});
  EXPECT_TRUE(reader.keys.empty());
  // Another byte starts the delay again: the sequence is now due at 149, so the timeout at 140
  // decides nothing.
  readKeyByte(reader, '[', KeyTime{124});
  readKeyTimeout(reader, KeyTime{140});
  EXPECT_TRUE(reader.keys.empty());
  // Long overdue, the wait is 0 and not negative. It becomes nullopt only when nothing is pending,
  // as after the timeout below.
  EXPECT_EQ(keyWaitLeft(reader, KeyTime{200}), KeyTime{0});
  // Exactly 25 ms after the last byte already counts as expired.
  readKeyTimeout(reader, KeyTime{149});
  EXPECT_TRUE(reader.keys.empty());  // ESC [ alone is no key, and no Esc
  EXPECT_EQ(keyWaitLeft(reader, KeyTime{200}), std::nullopt);
}

TEST(KeyReader, CtrlCInterruptsAnywhere) {
  // One case for each state the reader can be in when the byte comes: idle, inside a CSI, inside a
  // string, half-way through a UTF-8 character, in a paste and in a mouse report. None of them may
  // swallow it, and the unfinished input leaves no key behind.
  for (std::string_view bytes :
       {"\x03", "\x1b[1\x03", "\x1b]0;\x03", "\xc3\x03", "\x1b[200~\x03", "\x1b[M\x03"}) {
    KeyReader reader;
    for (char byte : bytes) readKeyByte(reader, static_cast<std::uint8_t>(byte), KeyTime{0});
    EXPECT_TRUE(reader.interrupted) << bytes.size();
    EXPECT_TRUE(reader.keys.empty());
  }
}

}  // namespace
}  // namespace quellmar
