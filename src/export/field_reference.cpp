// The raw fields come from the field lists and the values computed from one record
// from their own lists, so their units and meanings are written once, beside them;
// the other derived values are described here, in the order the export writes them.
#include "export/field_reference.hpp"

#include <initializer_list>
#include <span>

#include "data/result_data.hpp"
#include "export/computed_fields.hpp"

namespace quellmar {

namespace {

using Fields = std::vector<ReferenceField>;

// The entries of a record's list that `keep` accepts.
template <typename Record, typename Keep>
void addListed(Fields& fields, Keep keep) {
  // The fields keep the order of the record's own list, which is also the order in which
  // putListedFields visits them for the export.
  visitFieldInfos<Record>([&](const FieldInfo& info) {
    if (keep(info)) fields.push_back({info.name, info.unit, info.description});
  });
}

// Leaves out nested records, for which putField writes nothing either; their contents are
// described in a part of their own.
template <typename Record>
void addListed(Fields& fields) {
  addListed<Record>(fields, [](const FieldInfo& info) { return info.type != FieldType::records; });
}

// Appends at the end, so the order of the calls in the functions below is the order of the
// reference.
void add(Fields& fields, std::initializer_list<ReferenceField> derived) {
  fields.insert(fields.end(), derived.begin(), derived.end());
}

// The values computed beside a record's raw fields, described in their own list.
template <typename Record>
void addComputed(Fields& fields, std::span<const ComputedField<Record>> computed) {
  // Name, unit and description come from the list that also drives putComputedFields, so a
  // computed value added there turns up in the reference without a change here.
  for (const ComputedField<Record>& field : computed)
    fields.push_back({field.name, field.unit, field.description});
}

// Shared by the three point totals in fieldReference, so that their unit reads the same.
constexpr std::string_view points = "points";

Fields turnFields() {
  Fields fields;
  addListed<TurnInfo>(fields);
  // Follows writeTurn key by key: the two texts first, then the sections in the order they are
  // written. A section added there needs its line here and a part in fieldReference.
  add(fields, {
                  {"playerName", "", "race name of the player; null for a number above 11"},
                  {"starChart", "", "file name of the star chart read; null after ignore"},
                  {"ships", "", "the own ships"},
                  {"planets", "", "the own planets"},
                  {"starbases", "", "the own starbases"},
                  {"targets", "", "the foreign ships in sight"},
                  {"messages", "", "the messages of the turn"},
                  {"combat", "", "the combat recordings"},
                  {"scores", "", "the score table of all races and the player's point totals"},
              });
  return fields;
}

Fields shipFields() {
  Fields fields;
  addListed<ShipRecord>(fields);
  // These texts restate the conditions in writeShip and must change with them. A ship with 3
  // launchers and 2 fighter bays has a null torpedoName, since the bays are tested first.
  add(fields, {
                  {"hullName", "", "name of the hull; null for a hullType outside 1 to 105"},
                  {"engineName", "",
                   "name of the engine type, which the Ships page does not show; null for an "
                   "engineType outside 1 to 9"},
                  {"beamName", "",
                   "name of the beam type; null without beams or for a type outside 1 to 10"},
                  {"torpedoName", "",
                   "name of the torpedo type; null without launchers, with fighter bays (a carrier "
                   "shows its bays) or for a type outside 1 to 10"},
              });
  // Last, as writeShip puts the computed fields after the four names.
  addComputed(fields, shipComputedFields());
  return fields;
}

// The derived fields come in two groups with the computed ones between them, because writePlanet
// writes them in that order: names and formulas, computed fields, then starbases and chart
// position.
Fields planetFields() {
  Fields fields;
  addListed<PlanetRecord>(fields);
  // The limits in the climate text are upper ends that still belong to their word: 39 is cool and
  // 40 is warm. In the nativeTrend text a temperature of 150 gives sin(1.5 pi) = -1, hence "-",
  // while 50 gives 1, hence "+".
  add(fields,
      {
          {"name", "", "the planet's name; null for a planetId outside 1 to 500"},
          {"ownerName", "",
           "race name of the owner, \"unowned\" for 0; null for a number above 11"},
          {"climate", "",
           "the temperature in words: arctic (0 to 14), cool (to 39), warm (to 64), tropical "
           "(to 84), desert (to 100), \"unkown\" above 100"},
          {"colonistTrend", "",
           "growth of the colonists: + where temperature is 15 to 84 and happiness 70 or more, "
           "else =; null for a planet without owner"},
          {"colonistHappinessName", "",
           "the colonists' happiness in words: happy (90 or more), calm (70), unhappy (50), "
           "very angry (40), rioting (20), fighting; null for a planet without owner"},
          {"nativeRaceName", "", "name of the native race; null without natives or above 9"},
          {"nativeTrend", "",
           "growth of the natives with happiness 70 or more: the sign of sin(temperature x "
           "pi / 100), so + for 1 to 99, = for 0 and 100, - for 101 to 199; = with less "
           "happiness; null without natives"},
          {"nativeHappinessName", "",
           "the natives' happiness in words, as for the colonists; null without natives"},
      });
  addComputed(fields, planetComputedFields());
  // These need more than the planet's own record: the starbases are searched for in the turn, and
  // x and y come from the star chart.
  add(fields,
      {
          {"starbases", "", "record numbers (from 1) of the starbases at this planet"},
          {"x", "ly",
           "position x on the star chart; null after ignore or for a planetId outside 1 to 500"},
          {"y", "ly",
           "position y on the star chart; null after ignore or for a planetId outside 1 to 500"},
      });
  return fields;
}

Fields starbaseFields() {
  Fields fields;
  addListed<StarbaseRecord>(fields);
  // storage is an object of its own in the JSON, so only its key is named here; its lists and
  // their entries have parts of their own in fieldReference.
  add(fields, {
                  {"planetName", "", "name of the planet; null for a planetId outside 1 to 500"},
                  {"ownerName", "", "race name of the owner; null for a number above 11"},
                  {"storage", "", "what the base holds, the stocked kinds only"},
              });
  return fields;
}

Fields targetFields() {
  Fields fields;
  addListed<TargetRecord>(fields);
  // mass is looked up by the target's id in the turn's ship positions, not read from the target
  // record, so it stands with the derived values. It comes before the computed fields, as in
  // writeTarget.
  add(fields,
      {
          {"ownerName", "", "race name of the owner, \"unowned\" for 0; null above 11"},
          {"hullName", "", "name of the hull; null for a hullType outside 1 to 105"},
          {"mass", "kt",
           "mass of the ship, from the turn's ship positions; null for an id outside 1 to 500"},
      });
  addComputed(fields, targetComputedFields());
  return fields;
}

Fields messageFields() {
  Fields fields;
  addListed<MessageEntry>(fields);
  // One key with two shapes: a list of texts in the JSON, and a single text joined by line feeds
  // in a row. The note on the messages part in fieldReference tells of the second.
  add(fields, {{"lines", "", "the decoded text line by line, as the Messages page shows it"}});
  return fields;
}

Fields combatFields() {
  Fields fields;
  // Added ahead of the listed fields because its text explains when those that follow are null.
  add(fields, {{"stale", "",
                "true when side 2 has owner 0: the battle is no longer valid, and randomSeed "
                "and sides are null"}});
  // The record's list is split by type. Single words and nested records are described here, so
  // unlike the default filter this one keeps the records entry; the fields of type words are left
  // for combatSideFields.
  addListed<CombatRecord>(fields, [](const FieldInfo& info) {
    return info.type == FieldType::word || info.type == FieldType::records;
  });
  return fields;
}

Fields combatSideFields() {
  Fields fields;
  // The other half of the split in combatFields: the record's fields of type words are described
  // with the side, ahead of the side's own list. A change to one filter has to be matched in the
  // other, or a field is described twice or not at all.
  addListed<CombatRecord>(fields,
                          [](const FieldInfo& info) { return info.type == FieldType::words; });
  addListed<CombatSide>(fields);
  // fighters and torpedoes exclude each other: a side with bays has a number in the first and null
  // in the second, even if it has launchers too. A side with neither has null in both.
  add(fields,
      {
          {"kind", "", "planet or starship, from isPlanet"},
          {"ownerAdjective", "", "the owner race's adjective; null for 0 or above 11"},
          {"beamName", "", "name of the beam type; null without beams or outside 1 to 10"},
          {"torpedoName", "",
           "name of the torpedo type; null with fighter bays, without launchers or outside 1 "
           "to 10"},
          {"fighters", "", "fighters carried (ammunition) by a side with bays; else null"},
          {"torpedoes", "",
           "torpedoes carried (ammunition) by a side without bays but with launchers; else null"},
      });
  return fields;
}

// Follows writeScoreRow: the race's identity first, then the listed and the computed fields, and
// rank at the end.
Fields scoreRowFields() {
  Fields fields;
  add(fields, {
                  {"race", "", "race number 1 to 11"},
                  {"name", "", "race name; null where RACE.NM has none"},
                  {"isPlayer", "", "true for the player of the turn"},
              });
  addListed<ScoreEntry>(fields);
  addComputed(fields, scoreComputedFields());
  // Equal scores do not share a place: if races 3 and 5 tie for the top, race 3 has rank 1 and
  // race 5 has rank 2.
  add(fields,
      {
          {"rank", "", "place in the table sorted by score, from 1; equal scores by race number"},
      });
  return fields;
}

}  // namespace

// Puts the parts together afresh on each call, outer objects before the ones nested in them. A
// part gives its title, its paths in the JSON, its fields and, where it has one, its table with a
// note on how that differs. In a path, [] stands for each entry of a list, and the empty path is
// the document itself. Engines, beams and launchers share one part with three paths because
// writeStorageList writes the same three keys for each. Both combat parts name the table combat,
// since one row there holds the recording and its two sides.
std::vector<ReferencePart> fieldReference() {
  return {
      {"The turn",
       {""},
       turnFields(),
       "turns",
       "beside file, the turn file as named on the command line, and added, when it was added, "
       "in UTC as YYYY-MM-DD HH:MM:SS; each section has a table of its own"},
      {"Ships", {"ships[]"}, shipFields(), "ships"},
      {"Planets", {"planets[]"}, planetFields(), "planets"},
      {"Starbases",
       {"starbases[]"},
       starbaseFields(),
       "starbases",
       "without storage, whose counts are engineStorage, hullStorage, beamStorage and "
       "torpedoStorage"},
      {"Starbase storage",
       {"starbases[].storage"},
       {
           {"hulls", "", "stored hulls, by the hull slots of the player of the turn"},
           {"engines", "", "stored engines"},
           {"beams", "", "stored beam weapons"},
           {"launchers", "", "stored torpedo launchers"},
       }},
      {"Stored hulls",
       {"starbases[].storage.hulls[]"},
       {
           {"slot", "", "hull slot 1 to 20"},
           {"count", "", "hulls stored"},
           {"hullType", "",
            "the hull the slot names for the player of the turn; null when that player is not "
            "1 to 11"},
           {"name", "", "name of that hull; null where there is none"},
       }},
      {"Stored engines, beams and launchers",
       {"starbases[].storage.engines[]", "starbases[].storage.beams[]",
        "starbases[].storage.launchers[]"},
       {
           {"type", "", "engine, beam or torpedo type, 1 to 9 or 10"},
           {"count", "", "parts stored"},
           {"name", "", "name of that type"},
       }},
      {"Targets", {"targets[]"}, targetFields(), "targets"},
      {"Messages", {"messages[]"}, messageFields(), "messages", "the lines joined by line feeds"},
      {"Combat recordings", {"combat[]"}, combatFields(), "combat"},
      {"Sides of a combat recording",
       {"combat[].sides[]"},
       combatSideFields(),
       "combat",
       "as the columns of the combat CSV section: side1Name, side1Owner and so on, for name, "
       "owner, ownerAdjective, kind, beamCount, beamName, fighterBays, fighters, launcherCount, "
       "torpedoName and torpedoes"},
      {"Scores",
       {"scores"},
       {
           {"races", "", "one row per race 1 to 11"},
           {"ptScores", "", "the player's own point totals"},
       }},
      {"Score rows", {"scores.races[]"}, scoreRowFields(), "scores"},
      {"Point totals",
       {"scores.ptScores"},
       {
           {"planets", points, "planetUsedPoints of all own planets"},
           {"freighters", points, "shipUsedPoints of all own ships without beams"},
           {"warships", points, "shipUsedPoints of all own ships with beams"},
       }},
  };
}

}  // namespace quellmar
