// The comparison as one JSON document: the two turns, then per section the new,
// gone and changed records, each change {"field", "old", "new"} with the export's
// field names and value types. Written through the export's own JSON writer, so
// texts are quoted and laid out exactly as the export's.
#include "diff/diff_output.hpp"
#include "export/computed_fields.hpp"
#include "export/record_sink.hpp"

namespace quellmar {

namespace {

// The keys that name a record in the export's section.
struct SectionKeys {
  std::string_view key;
  std::string_view name;
  // hull, distance and differences each add a key to what the section writes; where one is false
  // the key is left out altogether, not written as null.
  bool hull;
  bool distance;
  bool differences;
};

void putIdentity(JsonSink& sink, const RecordIdentity& record, const SectionKeys& keys) {
  putNumber(sink, keys.key, record.key);
  putText(sink, keys.name, record.name);
  if (keys.hull) putText(sink, "hullName", record.hullName);
}

void putRecords(JsonSink& sink, std::string_view list, const std::vector<RecordIdentity>& records,
                const SectionKeys& keys) {
  openList(sink, list);
  for (const RecordIdentity& record : records) {
    // Elements of a list have no key of their own, hence the empty one.
    openObject(sink, {});
    putIdentity(sink, record, keys);
    closeObject(sink);
  }
  closeList(sink);
}

// Writes one section as an object holding "changed" and, with withLists, "new" and "gone" before
// it. Scores go without those two lists, as compareScores fills only the changed records. A
// section without differences still gets its lists, empty, so a script finds the same keys in each
// document.
void putSection(JsonSink& sink, std::string_view section, const SectionDiff& diff,
                const SectionKeys& keys, bool withLists) {
  openObject(sink, section);
  if (withLists) {
    putRecords(sink, "new", diff.added, keys);
    putRecords(sink, "gone", diff.gone, keys);
  }
  openList(sink, "changed");
  for (const ChangedRecord& record : diff.changed) {
    openObject(sink, {});
    putIdentity(sink, record.record, keys);
    if (keys.distance) {
      // A target listed for other changes than its place has no distance; the key stays, with
      // null.
      if (record.distance) {
        putReal(sink, "distance", *record.distance);
      } else {
        putNull(sink, "distance");
      }
    }
    openList(sink, "changes");
    for (const FieldChange& change : record.changes) {
      openObject(sink, {});
      putText(sink, "field", change.field);
      putValue(sink, "old", change.oldValue);
      putValue(sink, "new", change.newValue);
      // The difference is signed, 40 to 25 giving -15, and is written for each change of a score:
      // numberDifference gives 0 unless both values are numbers.
      if (keys.differences)
        putNumber(sink, "difference", numberDifference(change.oldValue, change.newValue));
      closeObject(sink);
    }
    closeList(sink);
    closeObject(sink);
  }
  closeList(sink);
  closeObject(sink);
}

void putTurn(JsonSink& sink, std::string_view key, const TurnHeader& turn) {
  openObject(sink, key);
  // Typed on the command line: escaped as the export escapes the star chart's name.
  putForeignText(sink, "file", turn.fileName);
  putNumber(sink, "player", turn.player);
  putText(sink, "playerName", turn.playerName);
  putNumber(sink, "turn", turn.turn);
  putText(sink, "timestamp", turn.timestamp);
  closeObject(sink);
}

void putCounts(JsonSink& sink, std::uint32_t oldCount, std::uint32_t newCount) {
  putNumber(sink, "oldCount", oldCount);
  putNumber(sink, "newCount", newCount);
}

}  // namespace

// Builds the whole document in sink.text and hands it to the stream once at the end. Each open
// call needs its close, the innermost first, since whatever is written between them belongs to
// that object or list. The order of the calls is the order of the keys in the document.
void writeDiffJson(std::ostream& out, const TurnDiff& diff) {
  JsonSink sink;
  sink.text.reserve(1 << 16);
  openObject(sink, {});
  putTurn(sink, "old", diff.oldTurn);
  putTurn(sink, "new", diff.newTurn);
  if (diff.starChart) {
    putForeignText(sink, "starChart", *diff.starChart);
  } else {
    putNull(sink, "starChart");
  }
  putSection(sink, "ships", diff.ships, {"id", "name", true, false, false}, true);
  putSection(sink, "planets", diff.planets, {"planetId", "name", false, false, false}, true);
  putSection(sink, "starbases", diff.starbases, {"planetId", "planetName", false, false, false},
             true);
  putSection(sink, "targets", diff.targets, {"id", "name", true, true, false}, true);
  openObject(sink, "messages");
  // The counts are those of the two turns, not of the list below: with 5 old and 6 new messages, 2
  // of them with new texts, the list holds 2.
  putCounts(sink, diff.messages.oldCount, diff.messages.newCount);
  openList(sink, "new");
  for (const NewMessage& message : diff.messages.added) {
    openObject(sink, {});
    putNumber(sink, "message", message.number);
    putText(sink, "firstLine", message.firstLine);
    closeObject(sink);
  }
  closeList(sink);
  closeObject(sink);
  openObject(sink, "combat");
  putCounts(sink, diff.combat.oldCount, diff.combat.newCount);
  openList(sink, "new");
  // The list holds bare record numbers, counted from 1 as compareCombat gives them.
  for (std::uint32_t record : diff.combat.added) putNumber(sink, {}, record);
  closeList(sink);
  closeObject(sink);
  putSection(sink, "scores", diff.scores, {"race", "name", false, false, true}, false);
  closeObject(sink);
  sink.text += '\n';
  out << sink.text;
}

}  // namespace quellmar
