/*
 * Maps line numbers of the report page to the records they come from, so that only the lines asked
 * for are worded. reportLines walks the comparison once and lists a piece per record with its
 * first line, using line counts alone; reportLinesFrom finds the piece that holds a line and words
 * it and those after it. This holds together only while the counts here equal the number of lines
 * changeReportLines gives for the same record.
 */
#include "shell/report_lines.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "rules/turn_report.hpp"

namespace quellmar {
namespace {

using Part = ReportPiece::Part;

// In page order. The scores are left out because reportLines adds them after the messages' and
// combat recordings' counts.
constexpr ReportSection recordSections[] = {ReportSection::ships, ReportSection::planets,
                                            ReportSection::starbases, ReportSection::targets};

const SectionDiff& sectionDiff(const TurnDiff& diff, ReportSection section) {
  switch (section) {
    case ReportSection::ships:
      return diff.ships;
    case ReportSection::planets:
      return diff.planets;
    case ReportSection::starbases:
      return diff.starbases;
    case ReportSection::targets:
      return diff.targets;
    case ReportSection::scores:
    case ReportSection::none:
      break;
  }
  return diff.scores;
}

SectionDiff& sectionDiff(TurnDiff& diff, ReportSection section) {
  // The cast is sound because the comparison passed in is itself not const; it saves a second
  // switch.
  return const_cast<SectionDiff&>(sectionDiff(std::as_const(diff), section));
}

// How many lines changeReportLines gives a changed record: its own, and one for
// each changed value but the computed ones.
std::size_t changedRecordLines(const ChangedRecord& record) {
  // A record with three changes, one of them computed, takes 1 + 2 = 3 lines.
  return 1 + static_cast<std::size_t>(
                 std::count_if(record.changes.begin(), record.changes.end(),
                               [](const FieldChange& change) { return !change.computed; }));
}

// Refers to the pieces and the line count of the ReportLines being built, so the count is the
// first line of the next piece at every step and the total at the end.
struct PieceList {
  std::vector<ReportPiece>& pieces;
  std::size_t& next;  // the next piece's first line
  void add(ReportPiece piece, std::size_t lines) {
    piece.firstLine = next;
    pieces.push_back(piece);
    next += lines;
  }
};

void addSection(PieceList& list, const SectionDiff& diff, ReportSection section) {
  bool title = true;
  const auto add = [&](Part part, std::uint32_t index, std::size_t lines) {
    list.add({section, part, index, title}, lines + (title ? 1 : 0));
    title = false;
  };
  for (std::uint32_t k = 0; k < diff.added.size(); ++k) add(Part::added, k, 1);
  for (std::uint32_t k = 0; k < diff.gone.size(); ++k) add(Part::gone, k, 1);
  for (std::uint32_t k = 0; k < diff.changed.size(); ++k)
    add(Part::changed, k, changedRecordLines(diff.changed[k]));
}

// The piece's lines, worded by changeReportLines from a comparison that holds the
// piece alone.
std::vector<ReportLine> pieceLines(const TurnDiff& diff, const ReportPiece& piece) {
  TurnDiff alone;
  alone.newTurn.player = diff.newTurn.player;  // the rivals' score rows keep their tone
  if (piece.part == Part::counts) {
    alone.messages = diff.messages;
    alone.combat = diff.combat;
    return changeReportLines(alone, {});
  }
  const SectionDiff& from = sectionDiff(diff, piece.section);
  SectionDiff& to = sectionDiff(alone, piece.section);
  if (piece.part == Part::added) to.added.push_back(from.added.at(piece.index));
  if (piece.part == Part::gone) to.gone.push_back(from.gone.at(piece.index));
  if (piece.part == Part::changed) to.changed.push_back(from.changed.at(piece.index));
  std::vector<ReportLine> lines = changeReportLines(alone, {});
  // Worded alone, a record comes with its section's title in front; only the section's first piece
  // keeps it.
  if (!piece.sectionTitle && !lines.empty()) lines.erase(lines.begin());
  return lines;
}

}  // namespace

ReportLines reportLines(std::vector<ReportLine> head, std::shared_ptr<const TurnDiff> diff) {
  ReportLines lines;
  lines.head = std::move(head);
  lines.count = lines.head.size();
  if (diff == nullptr) return lines;
  PieceList list{lines.pieces, lines.count};
  for (ReportSection section : recordSections)
    addSection(list, sectionDiff(*diff, section), section);
  // One line for the messages and one more for each added message, then one for the combat
  // recordings; these must match what pieceLines gets for the counts.
  const std::size_t counts = (isEmpty(diff->messages) ? 0 : 1 + diff->messages.added.size()) +
                             (isEmpty(diff->combat) ? 0 : 1);
  if (counts != 0) list.add({}, counts);
  addSection(list, diff->scores, ReportSection::scores);
  // The line goes into the head, so with no pieces the head holds all the lines and
  // reportLinesFrom returns before it searches the pieces.
  if (lines.pieces.empty()) {
    lines.head.push_back(nothingChangedLine());
    ++lines.count;
  }
  // Moved last, as the sections above are still read through it. Pieces hold indexes into this
  // comparison, so both must stay together.
  lines.diff = std::move(diff);
  return lines;
}

std::vector<ReportLine> reportLinesFrom(const ReportLines& lines, std::size_t first,
                                        std::size_t count) {
  std::vector<ReportLine> shown;
  // Capping `count` first keeps the sum from overflowing when a caller asks for a huge number of
  // lines.
  const std::size_t end = std::min(lines.count, first + std::min(count, lines.count));
  for (std::size_t at = first; at < end && at < lines.head.size(); ++at)
    shown.push_back(lines.head[at]);
  if (end <= lines.head.size() || lines.diff == nullptr) return shown;
  // The piece that holds the first line still wanted, then those after it.
  std::size_t at = std::max(first, lines.head.size());
  auto piece = std::prev(
      std::upper_bound(lines.pieces.begin(), lines.pieces.end(), at,
                       [](std::size_t line, const ReportPiece& p) { return line < p.firstLine; }));
  for (; at < end && piece != lines.pieces.end(); ++piece) {
    std::vector<ReportLine> worded = pieceLines(*lines.diff, *piece);
    for (std::size_t k = at - piece->firstLine; k < worded.size() && at < end; ++k, ++at)
      shown.push_back(std::move(worded[k]));
  }
  return shown;
}

}  // namespace quellmar
