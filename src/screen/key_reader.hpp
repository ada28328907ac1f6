// The terminal's bytes as the program's keys: a character, or 0 and a PC scan
// code. Bytes go in with the time each was read, keys come out; nothing here
// reads a terminal, so every form a terminal, SSH or a paste sends is testable.
//
// Escape sequences are read to their end and give a key only when they are one
// the program knows: CSI and SS3 to their final byte (one too long is dropped
// whole), OSC, DCS, APC, PM and SOS strings to BEL or ESC \. An Esc is a lone
// Esc when nothing that continues a sequence follows it within the Esc delay;
// Esc and any other byte are two keys. Typed UTF-8 characters become the code
// page's byte for them, or nothing when it has none; a C1 control that comes
// UTF-8 encoded (U+0080 to U+009F) is read as its raw byte would be, so that the
// string it begins is never typed.
//
// A paste (between ESC [ 200 ~ and ESC [ 201 ~, the terminal's bracketed paste)
// is text, not keys: each printable character comes as 0, `scan::pasted` and the
// character, and its controls and escape sequences give nothing. Ctrl-C still
// ends browsing inside one. A mouse report (ESC [ M and three bytes; the other
// forms are CSIs) is read whole and ignored: the program asks for none.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

namespace quellmar {

using KeyTime = std::chrono::milliseconds;  // since any fixed moment

struct KeyReader {
  KeyTime escapeDelay{25};
  bool utf8 = true;  // false: bytes above 127 type nothing (the locale's are unknown)

  std::deque<std::uint8_t> keys;  // decided, oldest first, as the keyboard hands them out
  bool interrupted = false;       // Ctrl-C came: browsing ends at once

  // What is begun and not yet decided.
  enum class State { ground, escape, csi, linuxFunction, ss3, text, textEscape, character, mouse };
  State state = State::ground;
  KeyTime lastByteAt{0};
  char parameters[16] = {};  // a CSI's or SS3's bytes before its final one
  int parameterLength = 0;
  bool overLong = false;
  char32_t character = 0;  // the UTF-8 character so far
  int continuationsLeft = 0;
  char32_t smallestCharacter = 0;  // below it the encoding was over-long
  bool pasting = false;            // inside a bracketed paste, whatever the state
  int mouseBytesLeft = 0;          // of a mouse report's three
  bool mouseLeadSeen = false;      // a UTF-8 lead byte: its continuation counts with it
};

void readKeyByte(KeyReader& reader, std::uint8_t byte, KeyTime now);

// Decides what has waited the Esc delay since its last byte: a lone Esc is Esc,
// a sequence or character cut short is dropped.
void readKeyTimeout(KeyReader& reader, KeyTime now);

// How much longer the reader waits for the rest of what it has begun; nothing
// when it waits for nothing.
std::optional<KeyTime> keyWaitLeft(const KeyReader& reader, KeyTime now);

}  // namespace quellmar
