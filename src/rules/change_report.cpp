#include "rules/change_report.hpp"

#include <cmath>
#include <string_view>

#include "rules/field_value.hpp"
#include "rules/text.hpp"

namespace quellmar {

namespace {

// A line formed part by part, each part with its tone.
struct LineBuilder {
  ReportLine line;

  // The span is recorded before the text is appended, because its start is the length the line has
  // so far. Neutral or empty parts leave no span, so text outside the spans is neutral.
  LineBuilder& add(std::string_view text, Tone tone = Tone::neutral) {
    if (tone != Tone::neutral && !text.empty())
      line.tones.push_back({line.text.size(), text.size(), tone});
    line.text += text;
    return *this;
  }
  LineBuilder& number(std::int64_t value, Tone tone = Tone::neutral) {
    std::string digits;
    appendNumber(digits, value);
    return add(digits, tone);
  }
  LineBuilder& value(const FieldValue& field, Tone tone = Tone::neutral) {
    std::string text;
    appendValueText(text, field);
    return add(text, tone);
  }
};

// The name quoted, as names come from the other players; "?" without one.
void addIdentity(LineBuilder& line, const RecordIdentity& record) {
  line.number(record.key).add(" ");
  std::string name = "?";
  if (record.name) {
    name.clear();
    appendQuoted(name, *record.name);
  }
  line.add(name);
  if (record.hullName) line.add(" (").add(*record.hullName).add(")");
}

// Filled in by position in changeReportLines, so the order of the fields matters, above all for
// the two flags at the end.
struct SectionWords {
  ReportSection section;
  std::string_view title;
  std::string_view added;
  std::string_view gone;
  bool own;          // the player's own records: changes have a tone
  bool differences;  // numbers followed by their difference
};

}  // namespace

bool isAmount(std::string_view field) {
  // Where a record is, where it goes, what it is and how it is set are no amounts.
  static constexpr std::string_view notAmounts[] = {
      // where it is and where it goes
      "x", "y", "destinationDx", "destinationDy", "destinationX", "destinationY", "course", "warp",
      // what it is and whose
      "id", "owner", "planetId", "hullType", "engineType", "beamType", "torpedoType", "nativeRace",
      // how it is set, and its climate
      "mission", "towTarget", "interceptTarget", "colonistTax", "nativeTax", "temperature"};
  for (std::string_view name : notAmounts) {
    if (field == name) return false;
  }
  return true;
}

namespace {

// More is a gain, less a loss, but for damage; the player's own records only. A
// score row is everyone's: a rise is the player's gain, a rival's rise a loss.
Tone changeTone(const FieldChange& change, const SectionWords& words, bool rival) {
  const std::int64_t difference = numberDifference(change.oldValue, change.newValue);
  if (!words.own || difference == 0 || !isAmount(change.field)) return Tone::neutral;
  const bool more = difference > 0;
  const bool gain = (more != (change.field == "damage")) != rival;
  return gain ? Tone::gain : Tone::loss;
}

// The unit a value is counted in where the pages show it otherwise: a planet's
// colonists and natives are clans, shown times 100 as people.
std::string_view unitBeside(ReportSection section, std::string_view field) {
  if (section == ReportSection::planets && (field == "colonists" || field == "natives"))
    return " clans";
  return {};
}

// The named flag is true for added records only: a gone record has no place in the new turn, so
// its line carries the section without a position.
void addRecordLines(std::vector<ReportLine>& lines, const std::vector<RecordIdentity>& records,
                    std::string_view word, Tone tone, ReportSection section, bool named) {
  for (const RecordIdentity& record : records) {
    LineBuilder line;
    line.line.section = section;
    if (named) line.line.position = record.position;
    const std::size_t start = line.line.text.size();
    line.add("  ").add(word).add(" ");
    addIdentity(line, record);
    // The whole line in the record's tone.
    line.line.tones.clear();
    // One span from start to the end replaces any spans of the parts, so the line is coloured
    // without gaps.
    if (tone != Tone::neutral) line.line.tones.push_back({start, line.line.text.size(), tone});
    lines.push_back(std::move(line.line));
  }
}

void addSection(std::vector<ReportLine>& lines, const SectionDiff& section,
                const SectionWords& words, const ReportWords& report, std::uint32_t player) {
  if (isEmpty(section)) return;
  // The title line keeps the default section none and no position, so it points at no record.
  lines.push_back({std::string(words.title)});
  addRecordLines(lines, section.added, words.added, words.own ? Tone::gain : Tone::neutral,
                 words.section, true);
  addRecordLines(lines, section.gone, words.gone, words.own ? Tone::loss : Tone::neutral,
                 words.section, false);
  for (const ChangedRecord& record : section.changed) {
    LineBuilder head;
    head.line.section = words.section;
    head.line.position = record.record.position;
    head.add("  ");
    addIdentity(head, record.record);
    if (record.distance)
      head.add(", moved ").number(std::int64_t{std::lround(*record.distance)}).add(" LY");
    // The head line goes out before the changes are filtered, so a record whose changes are all
    // computed still shows its identity, and its move if it has one.
    lines.push_back(std::move(head.line));
    // Score records are keyed by player number, which is why the key can be compared with the
    // player of the new turn.
    const bool rival = words.section == ReportSection::scores && record.record.key != player;
    for (const FieldChange& change : record.changes) {
      if (change.computed && !report.all) continue;
      const Tone tone = changeTone(change, words, rival);
      LineBuilder line;
      line.line.section = words.section;
      // Every value line repeats the position of its record, so it leads to the same record as the
      // head line.
      line.line.position = record.record.position;
      line.add("    ").add(change.field).add(" ").value(change.oldValue).add(" -> ");
      line.value(change.newValue, tone);
      if (words.differences) {
        const std::int64_t difference = numberDifference(change.oldValue, change.newValue);
        // A rise needs its plus sign put in front: 100 to 120 ends in " (+20)". Only the number
        // takes the tone; the brackets stay neutral.
        std::string signed_ = difference > 0 ? "+" : "";
        appendNumber(signed_, difference);
        line.add(" (").add(signed_, tone).add(")");
      }
      // Comes last, so the unit is written once for both values; for other fields it is empty and
      // adds nothing.
      line.add(unitBeside(words.section, change.field));
      lines.push_back(std::move(line.line));
    }
  }
}

}  // namespace

std::vector<ReportLine> changeReportLines(const TurnDiff& diff, const ReportWords& words) {
  std::vector<ReportLine> lines;
  const std::uint32_t player = diff.newTurn.player;
  addSection(lines, diff.ships, {ReportSection::ships, "Ships", "new", "gone", true, false}, words,
             player);
  addSection(lines, diff.planets, {ReportSection::planets, "Planets", "new", "gone", true, false},
             words, player);
  addSection(lines, diff.starbases,
             {ReportSection::starbases, "Starbases", "new", "gone", true, false}, words, player);
  addSection(lines, diff.targets,
             {ReportSection::targets, "Targets", "in sight", "out of sight", false, false}, words,
             player);
  // Yields a line such as "Messages 4 -> 6, 3 new". The number of new items is passed in
  // separately, since it need not equal the difference of the two counts.
  const auto counts = [&](std::string_view title, std::uint32_t before, std::uint32_t after,
                          std::size_t added) {
    LineBuilder line;
    line.add(title).add(" ").number(before).add(" -> ").number(after).add(", ");
    line.number(static_cast<std::int64_t>(added)).add(" new");
    lines.push_back(std::move(line.line));
  };
  if (!isEmpty(diff.messages)) {
    counts("Messages", diff.messages.oldCount, diff.messages.newCount, diff.messages.added.size());
    for (const NewMessage& message : diff.messages.added) {
      LineBuilder line;
      line.add("  ").number(message.number).add(" ").add(message.firstLine);
      lines.push_back(std::move(line.line));
    }
  }
  if (!isEmpty(diff.combat))
    counts("VCRs", diff.combat.oldCount, diff.combat.newCount, diff.combat.added.size());
  // The only section with differences switched on, and the only one where changes in other
  // players' records take a tone.
  addSection(lines, diff.scores, {ReportSection::scores, "Scores", "", "", true, true}, words,
             player);
  return lines;
}

}  // namespace quellmar
