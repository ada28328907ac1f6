/*
 * Turns the key tables of the frame, the chart, the list and the report page into help page lines,
 * Markdown tables and troff entries. All three forms walk the tables in their own order, so a key
 * added to a table turns up in each. The find prompt has help lines only and so goes to the help
 * page alone. The two functions that put the text into an existing page return an empty string
 * when its place is not found, which a caller must check before writing a file.
 */
#include "shell/key_reference.hpp"

#include <sstream>

#include "shell/chart_page.hpp"
#include "shell/find_keys.hpp"
#include "shell/frame_keys.hpp"
#include "shell/list_page.hpp"
#include "shell/report_page.hpp"

namespace quellmar {
namespace {

std::vector<KeyHelp> frameKeyHelp() {
  std::vector<KeyHelp> help;
  for (const FrameKeyLine& line : frameKeys()) help.push_back(line.help);
  return help;
}

void writeReadmeTable(std::ostream& out, std::string_view where, const std::vector<KeyHelp>& keys) {
  out << "| Key | " << where << " |\n|---|---|\n";
  for (const KeyHelp& key : keys) out << "| " << key.named << " | " << key.readme << " |\n";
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

void writeManualEntries(std::ostream& out, const std::vector<KeyHelp>& keys) {
  for (const KeyHelp& key : keys) {
    out << ".TP\n" << manualKeyNames(key.named) << '\n' << key.manual << '\n';
  }
}

}  // namespace

std::vector<HelpLine> helpLines() {
  std::vector<HelpLine> lines{{"Summary frame", ""}};
  for (const KeyHelp& key : frameKeyHelp()) lines.push_back(key.line);
  lines.push_back({"Find prompt", ""});
  for (const HelpLine& line : promptKeyHelp()) lines.push_back(line);
  lines.push_back({"Star chart", ""});
  for (const KeyHelp& key : chartKeyHelp()) lines.push_back(key.line);
  lines.push_back({"List", ""});
  for (const KeyHelp& key : listKeyHelp()) lines.push_back(key.line);
  lines.push_back({"Report page", ""});
  for (const KeyHelp& key : reportKeyHelp()) lines.push_back(key.line);
  return lines;
}

std::string readmeKeys() {
  std::ostringstream out;
  writeReadmeTable(out, "In the summary frame", frameKeyHelp());
  out << '\n';
  writeReadmeTable(out, "On the star chart", chartKeyHelp());
  out << '\n';
  writeReadmeTable(out, "In a list", listKeyHelp());
  out << '\n';
  writeReadmeTable(out, "On the report page", reportKeyHelp());
  return out.str();
}

std::string manualKeys() {
  std::ostringstream out;
  out << ".SH KEYS\n";
  writeManualEntries(out, frameKeyHelp());
  out << ".PP\nThe arrow keys, Home, End, PgUp, PgDn and F1 work in every form that common\n"
         "terminals send them, under any\n.BR TERM .\n"
         "Any other key, and any unknown escape sequence, does nothing.\n"
         ".SS Keys on the star chart\n";
  writeManualEntries(out, chartKeyHelp());
  out << ".PP\nAny other key does nothing on the chart.\n"
         ".SS Keys in a list\n";
  writeManualEntries(out, listKeyHelp());
  out << ".PP\nOn the filter prompt the keys are those of the find prompt.\n"
         "Any other key does nothing in a list.\n"
         ".SS Keys on the report page\n";
  writeManualEntries(out, reportKeyHelp());
  out << ".PP\nAny other key does nothing on the report page.\n";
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
