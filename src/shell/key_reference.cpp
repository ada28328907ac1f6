#include "shell/key_reference.hpp"

#include <sstream>

#include "shell/program_pages.hpp"

namespace quellmar {
namespace {

void writeReadmeTable(std::ostream& out, const RegisteredKeyTable& table) {
  out << "| Key | " << table.readmeColumn << " |\n|---|---|\n";
  for (const ListedKeyLine& line : table.lines) {
    out << "| " << line.help.named << " | " << line.help.readme << " |\n";
  }
}

// The names of the keys in bold, what stands between them ("Up, Down (k, j)") in
// roman, as the manual pages write them.
std::string manualKeyNames(std::string_view named) {
  // No mark here is the beginning of another, so at most one matches at any position. "Up, Down
  // (k, j)" splits into Up | ", " | Down | " (" | k | ", " | j | ")".
  constexpr std::string_view between[] = {", ", " (", ")", " or "};
  // Starts with one empty part, so the first character already falls into a name at index 0.
  std::vector<std::string> parts(1);
  std::size_t at = 0;
  while (at < named.size()) {
    std::size_t taken = 0;
    for (std::string_view mark : between) {
      if (named.substr(at, mark.size()) == mark) taken = mark.size();
    }
    // Parts alternate: a name at an even index, what separates at an odd one.
    const bool inName = parts.size() % 2 == 1;
    // Two marks in a row, such as ")" and ", ", share one part, which keeps names at even indexes.
    if (taken != 0 && inName) parts.emplace_back();
    if (taken == 0 && !inName) parts.emplace_back();
    if (taken != 0) {
      parts.back() += named.substr(at, taken);
      at += taken;
    } else {
      parts.back() += named[at];
      ++at;
    }
  }
  // .BR sets its arguments in bold and roman by turns, which is why the parts must alternate. A
  // single name such as "Enter" needs only .B.
  std::string line = parts.size() == 1 ? ".B" : ".BR";
  for (const std::string& part : parts) {
    line += ' ';
    // troff needs the backslash to print a minus sign. Only a part that is "-" alone gets it;
    // "Ctrl-C" is left as it is.
    if (part == "-") {
      line += "\\-";
    } else if (part.find(' ') != std::string::npos) {
      // Without quotes troff would split the argument at the space, and the fonts after it would
      // change places.
      line += '"' + part + '"';
    } else {
      line += part;
    }
  }
  return line;
}

void writeManualEntries(std::ostream& out, const RegisteredKeyTable& table) {
  for (const ListedKeyLine& line : table.lines) {
    out << ".TP\n" << manualKeyNames(line.help.named) << '\n' << line.help.manual << '\n';
  }
}

}  // namespace

std::vector<HelpLine> helpLines() {
  std::vector<HelpLine> lines;
  for (const RegisteredKeyTable& table : keyTables()) {
    lines.push_back({table.heading, ""});
    for (const ListedKeyLine& line : table.lines) lines.push_back(line.help.line);
  }
  return lines;
}

// Only the tables with a README heading are in the README; the manual page, which
// has room, also holds those with a subsection title of their own.
std::string readmeKeys() {
  std::ostringstream out;
  bool first = true;
  for (const RegisteredKeyTable& table : keyTables()) {
    if (table.readmeColumn.empty()) continue;
    if (!first) out << '\n';
    first = false;
    writeReadmeTable(out, table);
  }
  return out.str();
}

std::string manualKeys() {
  std::ostringstream out;
  out << ".SH KEYS\n";
  for (const RegisteredKeyTable& table : keyTables()) {
    if (table.readmeColumn.empty() && table.manualTitle.empty()) continue;
    if (!table.manualTitle.empty()) out << ".SS " << table.manualTitle << '\n';
    writeManualEntries(out, table);
    out << table.manualClosing;
  }
  return out.str();
}

std::string withReadmeKeys(std::string_view readme) {
  const std::size_t start = readme.find(readmeKeysStart);
  if (start == std::string_view::npos) return {};
  const std::size_t from = start + readmeKeysStart.size();
  // Searched from behind the start line, so an end line further up is not taken. Both marker lines
  // stay in the result, and it can be filled again.
  const std::size_t end = readme.find(readmeKeysEnd, from);
  if (end == std::string_view::npos) return {};
  return std::string(readme.substr(0, from)) + readmeKeys() + std::string(readme.substr(end));
}

std::string withManualKeys(std::string_view manual) {
  const std::size_t start = manual.find(".SH KEYS\n");
  if (start == std::string_view::npos) return {};
  // The KEYS heading cannot match itself, since the line break before it lies ahead of `start`.
  // The .SS headings inside the section do not match either.
  const std::size_t end = manual.find("\n.SH ", start);
  if (end == std::string_view::npos) return {};
  // The + 1 skips the line break that was matched, as manualKeys ends with its own.
  return std::string(manual.substr(0, start)) + manualKeys() + std::string(manual.substr(end + 1));
}

}  // namespace quellmar
