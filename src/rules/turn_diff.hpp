// What changed between two turns of one player: per section the records that are
// new, gone, and changed field by field; message and combat counts; score rows.
// Plain records, filled once by compareTurns and then only written out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "data/startup_settings.hpp"
#include "rules/record_comparison.hpp"

namespace quellmar {

// What names a record in the report, as the export writes it.
struct RecordIdentity {
  std::uint32_t key = 0;                // ship or target ID, planet number, race
  std::optional<std::string> name;      // UTF-8; null where the export has null
  std::optional<std::string> hullName;  // ships and targets
  std::uint32_t position = 0;           // in its own turn, from 0; a score row: the race
};

struct ChangedRecord {
  RecordIdentity record;
  std::optional<double> distance;  // a target that moved: how far
  std::vector<FieldChange> changes;
};

struct SectionDiff {
  std::vector<RecordIdentity> added;
  std::vector<RecordIdentity> gone;
  std::vector<ChangedRecord> changed;
};

struct NewMessage {
  std::uint32_t number = 0;  // in the new turn, 1-based
  std::string firstLine;     // UTF-8
};

struct MessageDiff {
  std::uint32_t oldCount = 0;
  std::uint32_t newCount = 0;
  std::vector<NewMessage> added;  // messages the old turn does not hold
};

struct CombatDiff {
  std::uint32_t oldCount = 0;
  std::uint32_t newCount = 0;
  std::vector<std::uint32_t> added;  // record numbers in the new turn
};

struct TurnHeader {
  std::string fileName;  // as typed, control characters removed
  std::uint32_t player = 0;
  std::optional<std::string> playerName;
  std::uint32_t turn = 0;
  std::string timestamp;                       // date and time, one blank between
  std::array<ScoreEntry, raceCount> scores{};  // the score table, [r - 1] for race r
};

struct TurnDiff {
  TurnHeader oldTurn;
  TurnHeader newTurn;
  std::optional<std::string> starChart;                           // null after "ignore"
  std::array<std::optional<std::string>, raceCount> raceNames{};  // [r - 1], as raceNameText
  SectionDiff ships;
  SectionDiff planets;
  SectionDiff starbases;
  SectionDiff targets;
  MessageDiff messages;
  CombatDiff combat;
  SectionDiff scores;  // changed rows only: races are never new or gone
};

struct TurnPair {
  const ResultData& oldTurn;
  const ResultData& newTurn;
  const ReferenceData& reference;  // read once, for both turns
  const StartupSettings& settings;
  std::string oldFileName;
  std::string newFileName;
};

TurnDiff compareTurns(const TurnPair& pair);

bool isEmpty(const SectionDiff& section);
bool isEmpty(const MessageDiff& messages);
bool isEmpty(const CombatDiff& combat);

}  // namespace quellmar
