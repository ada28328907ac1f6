/*
 * Builds the lines of the turn report from one turn and, if given, its comparison with an older
 * turn. turnReportHead writes the items that need a look, each worded by lookLine, and ends with
 * either a hint on how to start with an older turn or the title of the changes. turnReportLines
 * adds the changes under that title. The comparison arrives as a pointer, and null means that
 * there is no older turn.
 */
#include "rules/turn_report.hpp"

#include <cmath>

#include "data/reference_lookup.hpp"
#include "rules/needs_a_look_since.hpp"
#include "rules/planet_formulas.hpp"
#include "rules/record_names.hpp"
#include "rules/text.hpp"

namespace quellmar {

namespace {

// Puts the number before the name, as in "12 Name"; a name that is null becomes "?", so the number
// still identifies the record.
std::string named(std::uint32_t key, const std::optional<std::string>& name) {
  std::string text;
  appendNumber(text, key);
  text += ' ';
  text += name.value_or("?");
  return text;
}

std::string planetNamed(const ReferenceData& reference, std::uint32_t planetId) {
  return named(planetId, nameOrNull(findPlanetName(reference, planetId)));
}

// Phrases that end in a blank are unfinished: lookLine appends a number, a name or a happiness
// word to them. The others are complete as they stand. A new reason needs its words here, its
// section in lookLine and, if its phrase ends in a blank, a branch there that completes it.
std::string_view reasonWords(LookReason reason) {
  switch (reason) {
    case LookReason::structureOverMaximum:
      return "more structures than its colonists support";
    case LookReason::colonistsUnhappy:
      return "colonists ";
    case LookReason::nativesUnhappy:
      return "natives ";
    case LookReason::colonistsShrink:
      return "colonists shrink";
    case LookReason::nativesShrink:
      return "natives shrink";
    case LookReason::shipDamaged:
    case LookReason::starbaseDamaged:
      return "damage ";
    case LookReason::shipIdle:
      return "at warp 0, its destination where it is";
    case LookReason::shipWillNotMove:
      return "will not move: at warp 0, its destination ";
    case LookReason::towsMissingShip:
      return "tows ship ";
    case LookReason::interceptsMissingShip:
      return "intercepts ship ";
    case LookReason::targetInReach:
      return "reaches planet ";
  }
  return {};
}

}  // namespace

// Writes one item in three steps: the reason selects the section and the record that is named,
// then its phrase is added, then the details that complete the phrase.
ReportLine lookLine(const LookItem& item, const ResultData& result,
                    const ReferenceData& reference) {
  ReportLine line;
  line.position = item.position;
  std::string& text = line.text;
  // item.position counts within the table that belongs to the reason, so the same number may mean
  // a planet, a ship, a starbase or a target. The reason has to be sorted out before any table is
  // indexed.
  switch (item.reason) {
    case LookReason::structureOverMaximum:
    case LookReason::colonistsUnhappy:
    case LookReason::nativesUnhappy:
    case LookReason::colonistsShrink:
    case LookReason::nativesShrink:
      line.section = ReportSection::planets;
      text = "  planet " + planetNamed(reference, result.planetRecords[item.position].planetId);
      break;
    case LookReason::shipDamaged:
    case LookReason::shipIdle:
    case LookReason::shipWillNotMove:
    case LookReason::towsMissingShip:
    case LookReason::interceptsMissingShip: {
      line.section = ReportSection::ships;
      const ShipRecord& ship = result.shipRecords[item.position];
      text = "  ship " + named(ship.id, trimmedText(ship.name));
      break;
    }
    case LookReason::starbaseDamaged:
      line.section = ReportSection::starbases;
      text = "  starbase " + planetNamed(reference, result.starbaseRecords[item.position].planetId);
      break;
    case LookReason::targetInReach: {
      line.section = ReportSection::targets;
      const TargetRecord& target = result.targetRecords[item.position];
      text = "  target " + named(target.id, trimmedText(target.name));
      break;
    }
  }
  text += ": ";
  // Remembers where the phrase begins, after the name and the colon, so that the tone set at the
  // end leaves the name out.
  const std::size_t start = text.size();
  text += reasonWords(item.reason);
  // The happiness in the planet page's words, with the number.
  const auto happiness = [&](std::uint16_t stored) {
    // The field is an unsigned word, but happiness can be negative; both the word for it and the
    // printed number come from the signed value.
    const std::int16_t value = signedWord(stored);
    text += trimmedName(happinessName(value).view());
    text += " (";
    appendNumber(text, value);
    text += ")";
  };
  if (item.reason == LookReason::colonistsUnhappy) {
    happiness(result.planetRecords[item.position].colonistHappiness);
  } else if (item.reason == LookReason::nativesUnhappy) {
    happiness(result.planetRecords[item.position].nativeHappiness);
  } else if (item.reason == LookReason::shipWillNotMove) {
    // Rounded to the nearest whole light year, halves away from zero: 12.5 is shown as 13 and 12.4
    // as 12. A distance under one half is shown as 0.
    appendNumber(text, std::lround(item.distance));
    text += " LY away";
  } else if (item.reason == LookReason::towsMissingShip ||
             item.reason == LookReason::interceptsMissingShip) {
    // The number of the ship that is towed or intercepted, not of the ship the line is about. It
    // is given without a name because this turn has no record of it.
    appendNumber(text, item.shipId);
    text += ", not in this turn";
  } else if (item.reason == LookReason::shipDamaged) {
    appendNumber(text, result.shipRecords[item.position].damage);
    text += " %";
  } else if (item.reason == LookReason::starbaseDamaged) {
    appendNumber(text, result.starbaseRecords[item.position].damage);
    text += " %";
  } else if (item.reason == LookReason::targetInReach) {
    text += planetNamed(reference, item.planetId) + ", ";
    appendNumber(text, std::lround(item.distance));
    text += " LY";
  }
  // For "  ship 12 X: damage 30 %" the tone starts at 13 and covers 11 characters, "damage 30 %".
  line.tones.push_back({start, text.size() - start, Tone::loss});
  return line;
}

std::vector<ReportLine> turnReportHead(const ResultData& result, const ReferenceData& reference,
                                       const TurnDiff* diff) {
  std::vector<ReportLine> lines;
  lines.push_back({std::string(needsALookTitle)});
  // The count after the title, compared again further down: if it is still the same, neither the
  // standing, the losses nor the items added a line, and "nothing" is written.
  const std::size_t first = lines.size();
  // With an older turn, the player's score and what was lost come first, the
  // rivals' scores last.
  Standing standing;
  if (diff != nullptr) {
    standing = standingSince(*diff);
    if (standing.player) lines.push_back(*standing.player);
    const std::vector<ReportLine> lost = lostSinceLines(*diff);
    lines.insert(lines.end(), lost.begin(), lost.end());
  }
  for (const LookItem& item : needsALook(result, reference))
    lines.push_back(lookLine(item, result, reference));
  // Without an older turn the standing was never filled, so this adds no line.
  lines.insert(lines.end(), standing.rivals.begin(), standing.rivals.end());
  if (lines.size() == first) lines.push_back({"  nothing"});
  lines.push_back({});
  if (diff == nullptr) {
    lines.push_back({"To see what changed since an earlier turn, start Quellmar with"});
    lines.push_back({"  quellmar --since OLD.rst " + std::string("RST")});
    // The hint takes the place of the title for the changes, so without an older turn the head is
    // the whole report.
    return lines;
  }
  std::string title = "Changes since turn ";
  appendNumber(title, diff->oldTurn.turn);
  lines.push_back({title});
  return lines;
}

ReportLine nothingChangedLine() {
  return {"  nothing"};
}

std::vector<ReportLine> turnReportLines(const ResultData& result, const ReferenceData& reference,
                                        const TurnDiff* diff) {
  std::vector<ReportLine> lines = turnReportHead(result, reference, diff);
  // The head has already closed with the hint in this case, and there is no comparison to read
  // below.
  if (diff == nullptr) return lines;
  std::vector<ReportLine> changes = changeReportLines(*diff, {});
  // Tested before the loop moves the lines out, so that the title for the changes is never left
  // with nothing under it.
  if (changes.empty()) lines.push_back(nothingChangedLine());
  for (ReportLine& line : changes) lines.push_back(std::move(line));
  return lines;
}

}  // namespace quellmar
