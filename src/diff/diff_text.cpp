// The text report: a header naming both turns, then the comparison's lines as
// change_report.hpp words them. Every text from a file arrives here as code page
// 437 glyphs in UTF-8, so no byte of a file is a control character.
#include <string>

#include "diff/diff_output.hpp"
#include "rules/change_report.hpp"
#include "rules/needs_a_look_since.hpp"
#include "rules/text.hpp"

namespace quellmar {

namespace {

constexpr std::string_view green = "\x1b[32m";
constexpr std::string_view red = "\x1b[31m";
constexpr std::string_view plain = "\x1b[0m";

// A line with its gains in green and its losses in red when `colour` is set.
void appendLine(std::string& out, const ReportLine& line, bool colour) {
  std::size_t at = 0;
  for (const ToneSpan& span : colour ? line.tones : std::vector<ToneSpan>{}) {
    out.append(line.text, at, span.start - at);
    out += span.tone == Tone::gain ? green : red;
    out.append(line.text, span.start, span.length);
    out += plain;
    at = span.start + span.length;
  }
  out.append(line.text, at);
  out += '\n';
}

void appendHeader(std::string& out, std::string_view label, const TurnHeader& turn) {
  out += label;
  out += " turn ";
  appendNumber(out, turn.turn);
  out += ", ";
  out += turn.timestamp;
  out += ", ";
  out += turn.fileName;
  out += '\n';
}

}  // namespace

bool useColour(bool outputIsTerminal, const char* noColor, const char* term) {
  if (!outputIsTerminal || noColor != nullptr) return false;
  return term == nullptr || std::string_view(term) != "dumb";
}

void writeDiffText(std::ostream& out, const TurnDiff& diff, bool colour, bool all) {
  // The whole report is formed in one text and written at once.
  std::string report;
  report.reserve(1 << 16);
  report += "Player ";
  appendNumber(report, diff.newTurn.player);
  report += ", ";
  report += diff.newTurn.playerName.value_or("?");
  report += '\n';
  appendHeader(report, "Old", diff.oldTurn);
  appendHeader(report, "New", diff.newTurn);
  // Whether the player gains comes first.
  const Standing standing = standingSince(diff);
  if (standing.player || !standing.rivals.empty()) report += "Standing\n";
  if (standing.player) appendLine(report, *standing.player, colour);
  for (const ReportLine& line : standing.rivals) appendLine(report, line, colour);
  for (const ReportLine& line : changeReportLines(diff, {all})) appendLine(report, line, colour);
  out << report;
}

}  // namespace quellmar
