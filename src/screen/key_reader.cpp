#include "screen/key_reader.hpp"

#include <string_view>

#include "rules/code_page.hpp"
#include "screen/keyboard.hpp"

namespace quellmar {
namespace {

using State = KeyReader::State;

constexpr std::uint8_t ctrlC = 3;
constexpr std::uint8_t bell = 7;
constexpr std::uint8_t cancel = 0x18;  // CAN and SUB end any sequence unfinished
constexpr std::uint8_t substitute = 0x1A;
constexpr std::uint8_t deleteByte = 0x7F;

// Scan codes of the keys the browse loop has no use for, so that none looks like
// a character (they end the storage page as any key does).
constexpr std::uint8_t keypadMiddle = 76;
constexpr std::uint8_t insertKey = 82;
constexpr std::uint8_t deleteKey = 83;
constexpr std::uint8_t backTab = 15;

// F1 to F10 are 59 to 68 on a PC keyboard, F11 and F12 are 133 and 134.
constexpr std::uint8_t functionKey(int number) {
  return static_cast<std::uint8_t>(number <= 10 ? 58 + number : 122 + number);
}

bool isFinal(std::uint8_t byte) {
  return byte >= 0x40 && byte <= 0x7E;
}

// Bracketed paste: what comes between these two is text.
constexpr int pasteStart = 200;
constexpr int pasteEnd = 201;

constexpr int mouseReportBytes = 3;  // button, column, row after ESC [ M

void pushScanCode(KeyReader& reader, std::uint8_t code) {
  if (code == 0 || reader.pasting) return;
  reader.keys.push_back(0);
  reader.keys.push_back(code);
}

// A character, or in a paste a printable one as pasted text (a control there is
// part of the text, never a key).
void pushCharacter(KeyReader& reader, std::uint8_t code) {
  if (!reader.pasting) {
    reader.keys.push_back(code);
  } else if (code >= 0x20 && code != deleteByte) {
    reader.keys.push_back(0);
    reader.keys.push_back(scan::pasted);
    reader.keys.push_back(code);
  }
}

// The key a CSI or SS3 sequence ends in when it names one by its final letter.
std::uint8_t letterKey(std::uint8_t final) {
  switch (final) {
    case 'A':
      return scan::up;
    case 'B':
      return scan::down;
    case 'C':
      return scan::right;
    case 'D':
      return scan::left;
    case 'H':
      return scan::home;
    case 'F':
      return scan::end;
    case 'E':
    case 'G':
      return keypadMiddle;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return functionKey(final - 'P' + 1);
    case 'Z':
      return backTab;
    default:
      return 0;
  }
}

// The key of `ESC [ number ~` (the vt220 and PC forms).
std::uint8_t numberedKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return scan::home;
    case 4:
    case 8:
      return scan::end;
    case 2:
      return insertKey;
    case 3:
      return deleteKey;
    case 5:
      return scan::pageUp;
    case 6:
      return scan::pageDown;
    default:
      break;
  }
  if (number >= 11 && number <= 15) return functionKey(number - 10);
  if (number >= 17 && number <= 21) return functionKey(number - 11);
  if (number == 23 || number == 24) return functionKey(number - 12);
  return 0;
}

// The parameters of a key's CSI: at most a number, and a modifier that must be
// 1 (none). Anything else (a private marker, intermediates, a Ctrl or Shift
// combination) is no key of the program's; then -1.
int plainNumber(std::string_view parameters) {
  int numbers[2] = {0, 1};
  int count = 0;
  for (char byte : parameters) {
    if (byte >= '0' && byte <= '9') {
      if (count >= 2) return -1;
      numbers[count] = numbers[count] * 10 + (byte - '0');
      if (numbers[count] > 999) return -1;
    } else if (byte == ';') {
      if (++count >= 2) return -1;
      if (count == 1) numbers[1] = 0;
    } else {
      return -1;
    }
  }
  if (count == 1 && numbers[1] != 1) return -1;
  return numbers[0];
}

void finishCsi(KeyReader& reader, std::uint8_t final) {
  const int number =
      reader.overLong
          ? -1
          : plainNumber({reader.parameters, static_cast<std::size_t>(reader.parameterLength)});
  if (number < 0) return;
  if (final == '~' && (number == pasteStart || number == pasteEnd)) {
    reader.pasting = number == pasteStart;
  } else if (final == 'M' && reader.parameterLength == 0) {
    reader.state = State::mouse;
    reader.mouseBytesLeft = mouseReportBytes;
    reader.mouseLeadSeen = false;
  } else if (final == '~') {
    pushScanCode(reader, numberedKey(number));
  } else if (number <= 1) {
    pushScanCode(reader, letterKey(final));
  }
}

// SS3 keys: the cursor keys and F1 to F4, and the keypad's keys in its
// application mode as the characters printed on them.
void finishSs3(KeyReader& reader, std::uint8_t final) {
  if (reader.overLong || reader.parameterLength != 0 || reader.pasting) return;
  constexpr std::string_view keypad = "*+,-./0123456789";
  if (final >= 'j' && final <= 'y') {
    pushCharacter(reader, static_cast<std::uint8_t>(keypad[final - 'j']));
  } else if (final == 'M') {
    pushCharacter(reader, enterKey);
  } else if (final == 'X') {
    pushCharacter(reader, '=');
  } else {
    pushScanCode(reader, letterKey(final));
  }
}

void startSequence(KeyReader& reader, State state) {
  reader.state = state;
  reader.parameterLength = 0;
  reader.overLong = false;
}

void keepParameter(KeyReader& reader, std::uint8_t byte) {
  if (reader.parameterLength == static_cast<int>(sizeof reader.parameters)) {
    reader.overLong = true;
  } else {
    reader.parameters[reader.parameterLength++] = static_cast<char>(byte);
  }
}

void startCharacter(KeyReader& reader, std::uint8_t lead) {
  if (!reader.utf8) return;
  if (lead >= 0xC2 && lead <= 0xDF) {
    reader.character = lead & 0x1F;
    reader.continuationsLeft = 1;
    reader.smallestCharacter = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    reader.character = lead & 0x0F;
    reader.continuationsLeft = 2;
    reader.smallestCharacter = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    reader.character = lead & 0x07;
    reader.continuationsLeft = 3;
    reader.smallestCharacter = 0x10000;
  } else {
    return;  // no lead byte: dropped
  }
  reader.state = State::character;
}

void readInGround(KeyReader& reader, std::uint8_t byte);

void finishCharacter(KeyReader& reader) {
  const char32_t character = reader.character;
  reader.state = State::ground;
  if (character < reader.smallestCharacter || character > 0x10FFFF ||
      (character >= 0xD800 && character <= 0xDFFF))
    return;
  if (character <= 0x9F) {
    readInGround(reader, static_cast<std::uint8_t>(character));  // a C1 control
  } else if (const std::uint8_t code = codePageByte(character); code != 0) {
    pushCharacter(reader, code);
  }
}

void readInGround(KeyReader& reader, std::uint8_t byte) {
  switch (byte) {
    case escapeKey:
      reader.state = State::escape;
      return;
    // The 8-bit forms of the introducers, as a terminal in that mode sends them.
    case 0x9B:
      startSequence(reader, State::csi);
      return;
    case 0x8F:
      startSequence(reader, State::ss3);
      return;
    case 0x90:
    case 0x98:
    case 0x9D:
    case 0x9E:
    case 0x9F:
      reader.state = State::text;
      return;
    default:
      break;
  }
  if (byte < 0x80) {
    pushCharacter(reader, byte);
  } else {
    startCharacter(reader, byte);
  }
}

void readAfterEscape(KeyReader& reader, std::uint8_t byte) {
  switch (byte) {
    case '[':
      startSequence(reader, State::csi);
      return;
    case 'O':
      startSequence(reader, State::ss3);
      return;
    case ']':
    case 'P':
    case '_':
    case '^':
    case 'X':
      reader.state = State::text;
      return;
    case escapeKey:
      pushCharacter(reader, escapeKey);  // the one before; this one waits in turn
      return;
    default:
      // An Alt combination or keys bunched together: Esc, then the byte as itself.
      pushCharacter(reader, escapeKey);
      reader.state = State::ground;
      readInGround(reader, byte);
      return;
  }
}

// A byte that cannot belong to the CSI or SS3 begun: the sequence is dropped.
// Controls inside a sequence are ignored; Esc begins another; a byte above 127
// is read afresh.
void readInSequence(KeyReader& reader, std::uint8_t byte) {
  const bool csi = reader.state != State::ss3;
  if (reader.state == State::csi && reader.parameterLength == 0 && !reader.overLong &&
      byte == '[') {
    reader.state = State::linuxFunction;  // the Linux console's F1 to F5: ESC [ [ A to E
    return;
  }
  if (isFinal(byte)) {
    const State begun = reader.state;
    reader.state = State::ground;  // unless the sequence goes on (a mouse report)
    if (begun == State::linuxFunction) {
      if (byte >= 'A' && byte <= 'E') pushScanCode(reader, functionKey(byte - 'A' + 1));
    } else if (csi) {
      finishCsi(reader, byte);
    } else {
      finishSs3(reader, byte);
    }
  } else if (byte >= 0x20 && byte <= 0x3F && reader.state != State::linuxFunction) {
    keepParameter(reader, byte);
  } else if (byte == escapeKey) {
    reader.state = State::escape;
  } else if (byte == cancel || byte == substitute || byte >= 0x80 ||
             reader.state == State::linuxFunction) {
    reader.state = State::ground;
    if (byte >= 0x80) readInGround(reader, byte);
  }
  // Other controls and DEL: ignored, as a terminal ignores them there.
}

void readInText(KeyReader& reader, std::uint8_t byte) {
  if (reader.state == State::textEscape) {
    if (byte == '\\') {
      reader.state = State::ground;
    } else {
      reader.state = State::escape;  // the Esc ended the string and begins anew
      readAfterEscape(reader, byte);
    }
    return;
  }
  if (byte == bell || byte == cancel || byte == substitute) {
    reader.state = State::ground;
  } else if (byte == escapeKey) {
    reader.state = State::textEscape;
  }
}

void readInCharacter(KeyReader& reader, std::uint8_t byte) {
  if ((byte & 0xC0) != 0x80) {
    reader.state = State::ground;  // half a character is no character
    readInGround(reader, byte);
    return;
  }
  reader.character = (reader.character << 6) | (byte & 0x3F);
  if (--reader.continuationsLeft == 0) finishCharacter(reader);
}

// A mouse report's bytes: each a button or a coordinate plus 32, or, in the
// terminal's UTF-8 mouse mode, a coordinate as a UTF-8 character of two bytes.
void readInMouse(KeyReader& reader, std::uint8_t byte) {
  if (reader.utf8 && !reader.mouseLeadSeen && byte >= 0xC2 && byte <= 0xDF) {
    reader.mouseLeadSeen = true;
    return;
  }
  reader.mouseLeadSeen = false;
  if (--reader.mouseBytesLeft == 0) reader.state = State::ground;
}

}  // namespace

void readKeyByte(KeyReader& reader, std::uint8_t byte, KeyTime now) {
  reader.lastByteAt = now;
  if (byte == ctrlC) {
    reader.interrupted = true;
    reader.state = State::ground;
    return;
  }
  switch (reader.state) {
    case State::ground:
      readInGround(reader, byte);
      return;
    case State::escape:
      readAfterEscape(reader, byte);
      return;
    case State::csi:
    case State::linuxFunction:
    case State::ss3:
      if (byte == deleteByte) return;
      readInSequence(reader, byte);
      return;
    case State::text:
    case State::textEscape:
      readInText(reader, byte);
      return;
    case State::character:
      readInCharacter(reader, byte);
      return;
    case State::mouse:
      readInMouse(reader, byte);
      return;
  }
}

void readKeyTimeout(KeyReader& reader, KeyTime now) {
  if (reader.state == State::ground || now - reader.lastByteAt < reader.escapeDelay) return;
  if (reader.state == State::escape) pushCharacter(reader, escapeKey);
  reader.state = State::ground;
}

std::optional<KeyTime> keyWaitLeft(const KeyReader& reader, KeyTime now) {
  if (reader.state == State::ground) return std::nullopt;
  const KeyTime left = reader.lastByteAt + reader.escapeDelay - now;
  return left > KeyTime{0} ? left : KeyTime{0};
}

}  // namespace quellmar
