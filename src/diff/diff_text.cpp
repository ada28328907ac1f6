// The text report: a header naming both turns, then one block per section with
// changes, in the order of the viewer's menu. Every text from a file arrives here
// as code page 437 glyphs in UTF-8, so no byte of a file is a control character.
#include <cmath>
#include <cstdlib>
#include <string>

#include "diff/diff_output.hpp"
#include "rules/field_value.hpp"

namespace quellmar {

namespace {

constexpr std::string_view green = "\x1b[32m";
constexpr std::string_view red = "\x1b[31m";
constexpr std::string_view plain = "\x1b[0m";

enum class Tone { neutral, gain, loss };

// The whole report is formed in one text and written at once.
struct Report {
  std::string out;
  bool colour;
};

Report& operator<<(Report& report, std::string_view text) {
  report.out += text;
  return report;
}
Report& operator<<(Report& report, char c) {
  report.out += c;
  return report;
}
Report& operator<<(Report& report, std::int64_t number) {
  report.out += std::to_string(number);
  return report;
}

// Starts and ends a coloured part; nothing without colour or for a neutral tone.
void startTone(Report& report, Tone tone) {
  if (report.colour && tone != Tone::neutral) report << (tone == Tone::gain ? green : red);
}
void endTone(Report& report, Tone tone) {
  if (report.colour && tone != Tone::neutral) report << plain;
}

// The name quoted, as names come from the other players; "?" without one.
void writeIdentity(Report& report, const RecordIdentity& record) {
  report << static_cast<std::int64_t>(record.key) << ' ';
  if (record.name) {
    appendQuoted(report.out, *record.name);
  } else {
    report << '?';
  }
  if (record.hullName) report << " (" << *record.hullName << ')';
}

void writeValue(Report& report, Tone tone, const FieldValue& value) {
  startTone(report, tone);
  appendValueText(report.out, value);
  endTone(report, tone);
}

// More is a gain, less a loss, but for damage; the player's own records only.
Tone changeTone(const FieldChange& change, bool own) {
  const std::int64_t difference = numberDifference(change.oldValue, change.newValue);
  if (!own || difference == 0) return Tone::neutral;
  const bool more = difference > 0;
  return more != (change.field == "damage") ? Tone::gain : Tone::loss;
}

struct SectionWords {
  std::string_view title;
  std::string_view added;
  std::string_view gone;
  bool own;          // the player's own records: changes have a tone
  bool differences;  // numbers followed by their difference
};

void writeRecordLines(Report& report, const std::vector<RecordIdentity>& records,
                      std::string_view word, Tone tone) {
  for (const RecordIdentity& record : records) {
    startTone(report, tone);
    report << "  " << word << ' ';
    writeIdentity(report, record);
    endTone(report, tone);
    report << '\n';
  }
}

void writeSection(Report& report, const SectionDiff& section, const SectionWords& words) {
  if (isEmpty(section)) return;
  report << words.title << '\n';
  writeRecordLines(report, section.added, words.added, words.own ? Tone::gain : Tone::neutral);
  writeRecordLines(report, section.gone, words.gone, words.own ? Tone::loss : Tone::neutral);
  for (const ChangedRecord& record : section.changed) {
    report << "  ";
    writeIdentity(report, record.record);
    if (record.distance)
      report << ", moved " << std::int64_t{std::lround(*record.distance)} << " LY";
    report << '\n';
    for (const FieldChange& change : record.changes) {
      report << "    " << change.field << ' ';
      appendValueText(report.out, change.oldValue);
      report << " -> ";
      const Tone tone = changeTone(change, words.own);
      writeValue(report, tone, change.newValue);
      if (words.differences) {
        const std::int64_t difference = numberDifference(change.oldValue, change.newValue);
        report << " (";
        startTone(report, tone);
        if (difference > 0) report << '+';
        report << difference;
        endTone(report, tone);
        report << ')';
      }
      report << '\n';
    }
  }
}

void writeHeader(Report& report, std::string_view label, const TurnHeader& turn) {
  report << label << " turn " << std::int64_t{turn.turn} << ", " << turn.timestamp << ", "
         << turn.fileName << '\n';
}

}  // namespace

bool useColour(bool outputIsTerminal, const char* noColor, const char* term) {
  if (!outputIsTerminal || noColor != nullptr) return false;
  return term == nullptr || std::string_view(term) != "dumb";
}

void writeDiffText(std::ostream& out, const TurnDiff& diff, bool colour) {
  Report report{{}, colour};
  report.out.reserve(1 << 16);
  report << "Player " << std::int64_t{diff.newTurn.player} << ", "
         << diff.newTurn.playerName.value_or("?") << '\n';
  writeHeader(report, "Old", diff.oldTurn);
  writeHeader(report, "New", diff.newTurn);
  writeSection(report, diff.ships, {"Ships", "new", "gone", true, false});
  writeSection(report, diff.planets, {"Planets", "new", "gone", true, false});
  writeSection(report, diff.starbases, {"Starbases", "new", "gone", true, false});
  writeSection(report, diff.targets, {"Targets", "in sight", "out of sight", false, false});
  const auto counts = [&](std::string_view title, std::uint32_t before, std::uint32_t after,
                          std::size_t added) {
    report << title << ' ' << std::int64_t{before} << " -> " << std::int64_t{after} << ", "
           << static_cast<std::int64_t>(added) << " new\n";
  };
  if (!isEmpty(diff.messages)) {
    counts("Messages", diff.messages.oldCount, diff.messages.newCount, diff.messages.added.size());
    for (const NewMessage& message : diff.messages.added)
      report << "  " << std::int64_t{message.number} << ' ' << message.firstLine << '\n';
  }
  if (!isEmpty(diff.combat))
    counts("VCRs", diff.combat.oldCount, diff.combat.newCount, diff.combat.added.size());
  writeSection(report, diff.scores, {"Scores", "", "", true, true});
  out << report.out;
}

}  // namespace quellmar
