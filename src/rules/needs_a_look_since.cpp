/*
 * Turns the difference between two turns into toned report lines: one for each planet, starbase
 * and ship that is gone, and the change in scores for the player and the rivals. Lines are built
 * piece by piece through add, which grows the text and records which stretches of it carry a tone.
 * standingSince compares the scores of both turns first and returns an empty standing when none
 * differs.
 */
#include "rules/needs_a_look_since.hpp"

#include <algorithm>
#include <string_view>

#include "rules/score_table.hpp"
#include "rules/text.hpp"

namespace quellmar {

namespace {

// A part of a line in its tone.
void add(ReportLine& line, std::string_view text, Tone tone = Tone::neutral) {
  // The span starts at the text's length before the append, so it must be recorded first. After
  // "12 -> ", a toned "15" gets start 6 and length 2. Neutral or empty parts leave no span.
  if (tone != Tone::neutral && !text.empty())
    line.tones.push_back({line.text.size(), text.size(), tone});
  line.text += text;
}

std::string signedNumber(std::int64_t value) {
  std::string text = value > 0 ? "+" : "";
  appendNumber(text, value);
  return text;
}

std::string digits(std::int64_t value) {
  std::string text;
  appendNumber(text, value);
  return text;
}

// More is better; for a rival, more is the player's loss.
Tone toneOf(std::int64_t better) {
  if (better == 0) return Tone::neutral;
  return better > 0 ? Tone::gain : Tone::loss;
}

// "old -> new (+difference)", the new value and the difference in the tone.
void addChange(ReportLine& line, std::int64_t before, std::int64_t after, bool rival) {
  // The sign is turned for a rival: going from 100 to 120 still prints +20, but is toned as a
  // loss.
  const Tone tone = toneOf(rival ? before - after : after - before);
  add(line, digits(before) + " -> ");
  add(line, digits(after), tone);
  add(line, " (");
  add(line, signedNumber(after - before), tone);
  add(line, ")");
}

std::uint32_t rankOf(const std::array<ScoreEntry, raceCount>& scores, std::uint32_t race) {
  // scoreRanking takes a whole TurnInfo, so one is made with just the scores filled in. Ranks
  // count from 1.
  TurnInfo info;
  info.scores = scores;
  const auto ranking = scoreRanking(info);
  const auto at = std::find(ranking.begin(), ranking.end(), race);
  return static_cast<std::uint32_t>(at - ranking.begin()) + 1;
}

}  // namespace

std::vector<ReportLine> lostSinceLines(const TurnDiff& diff) {
  std::vector<ReportLine> lines;
  const std::pair<std::string_view, const SectionDiff*> sections[] = {
      {"planet", &diff.planets}, {"starbase", &diff.starbases}, {"ship", &diff.ships}};
  for (const auto& [word, section] : sections) {
    for (const RecordIdentity& record : section->gone) {
      ReportLine line;
      std::string text = "  ";
      text += word;
      text += ' ';
      appendNumber(text, record.key);
      text += ' ';
      text += record.name.value_or("?");
      text += ": ";
      add(line, text);
      add(line, "lost since the older turn", Tone::loss);
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

Standing standingSince(const TurnDiff& diff) {
  Standing standing;
  const auto score = [](const TurnHeader& turn, std::uint32_t race) {
    return std::int64_t{raceScore(turn.scores[race - 1])};
  };
  bool changed = false;
  for (std::uint32_t race = 1; race <= raceCount; ++race)
    changed = changed || score(diff.oldTurn, race) != score(diff.newTurn, race);
  if (!changed) return standing;
  const std::uint32_t player = diff.newTurn.player;
  // A player number outside the races gets no line of its own, and the loop below then treats
  // every race as a rival.
  if (player >= 1 && player <= raceCount) {
    ReportLine line;
    line.section = ReportSection::scores;
    line.position = player;
    add(line, "  your score ");
    addChange(line, score(diff.oldTurn, player), score(diff.newTurn, player), false);
    // Written whenever any score changed, even if the player's did not, because a rival's change
    // can move the player's rank.
    add(line, ", rank ");
    const std::int64_t before = rankOf(diff.oldTurn.scores, player);
    const std::int64_t after = rankOf(diff.newTurn.scores, player);
    add(line, digits(before) + " -> ");
    // A smaller rank is better, so the subtraction runs the other way: from 4 to 2 gives 2, a
    // gain.
    add(line, digits(after), toneOf(before - after));
    standing.player = std::move(line);
  }
  for (std::uint32_t race = 1; race <= raceCount; ++race) {
    if (race == player) continue;
    const std::int64_t before = score(diff.oldTurn, race);
    const std::int64_t after = score(diff.newTurn, race);
    // Unlike the player, a rival whose score stood still gets no line.
    if (before == after) continue;
    ReportLine line;
    line.section = ReportSection::scores;
    line.position = race;
    std::string text = "  race ";
    appendNumber(text, race);
    text += ' ';
    text += diff.raceNames[race - 1].value_or("?");
    text += ": score ";
    add(line, text);
    addChange(line, before, after, true);
    standing.rivals.push_back(std::move(line));
  }
  return standing;
}

}  // namespace quellmar
