// quellmar-fuzz-seeds <directory>: writes a seed corpus per fuzz target into
// <directory>/<target>/, every seed made by the turn builder from the demo game:
// sound files, files broken in the ways the loaders must refuse, and key tours
// that visit every section, page and the storage.
#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "screen/keyboard.hpp"
#include "support/program_input.hpp"
#include "turn_builder/demo_game.hpp"
#include "turn_builder/reference_files.hpp"
#include "turn_builder/result_file.hpp"
#include "turn_builder/turn_pair.hpp"

namespace {

using namespace quellmar;
using builder::FileBytes;
using builder::Section;

void writeSeed(const std::filesystem::path& directory, const std::string& name,
               const FileBytes& bytes) {
  std::filesystem::create_directories(directory);
  builder::writeFile(directory / name, bytes);
}

std::size_t at(Section section) {
  return static_cast<std::size_t>(section);
}

// Turn files: the demo as it is, with its pieces moved, and broken.
std::vector<std::pair<std::string, FileBytes>> resultSeeds(const builder::DemoGame& game) {
  std::vector<std::pair<std::string, FileBytes>> seeds;
  const auto add = [&](const std::string& name, const builder::ResultLayoutOptions& options) {
    seeds.emplace_back(name, builder::buildResultFile(*game.result, options));
  };
  add("demo", game.layout);
  builder::ResultLayoutOptions textsFirst;
  textsFirst.messageTextsFirst = true;
  add("texts-first", textsFirst);
  const auto image = builder::buildResultImage(*game.result, game.layout);
  builder::ResultLayoutOptions cut = game.layout;
  cut.truncateAt = image.bytes.size() - 50;  // inside the last combat record
  add("ends-in-combat", cut);
  builder::ResultLayoutOptions beyond;
  beyond.tableEntries[at(Section::targets)] = static_cast<std::int32_t>(image.bytes.size()) + 9;
  add("section-beyond-end", beyond);
  builder::ResultLayoutOptions zero;
  zero.tableEntries[at(Section::turnInfo)] = 0;
  add("section-at-zero", zero);
  builder::ResultLayoutOptions tooMany;
  tooMany.countOverrides[at(Section::messages)] = 101;
  add("messages-above-capacity", tooMany);
  builder::ResultLayoutOptions longText;
  longText.messageTexts = {std::vector<std::uint8_t>(1200, 'A' + 13)};
  longText.messageLengths = {std::nullopt, 65535};
  add("message-lengths", longText);
  auto empty = std::make_unique<ResultData>();
  seeds.emplace_back("empty", builder::buildResultFile(*empty));
  return seeds;
}

std::vector<std::uint8_t> keyTour() {
  std::vector<std::uint8_t> keys;
  const auto scanKey = [&](std::uint8_t code, int times = 1) {
    for (int i = 0; i < times; ++i) keys.insert(keys.end(), {0, code});
  };
  for (int s = 1; s <= 7; ++s) {
    scanKey(scan::right, 3);
    scanKey(scan::end);
    scanKey(scan::left);
    if (s == 3) keys.insert(keys.end(), {'S', 's'});
    if (s == 5) {
      scanKey(scan::pageDown, 11);
      scanKey(scan::pageUp, 2);
    }
    scanKey(scan::home);
    scanKey(scan::down);
  }
  // The star chart from Scores: moved, zoomed out to the widest step and back in,
  // Enter on what lies at its start, opened again and closed.
  keys.push_back('C');
  scanKey(scan::right, 2);
  scanKey(scan::up);
  scanKey(scan::pageDown, 7);
  scanKey(scan::pageUp);
  keys.insert(keys.end(), {'+', '-', 'h', 'j'});
  scanKey(scan::home);
  keys.insert(keys.end(), {13, 'c', escapeKey});
  keys.push_back(escapeKey);
  return keys;
}

// Through the turns: < and >, H on a ship, a planet, a base and a target (rows
// moved, Enter on one, closed each way), G with its quantities, and on the chart
// the overlay with Enter on a target last seen where one is now, chosen with
// Shift-Tab, and Enter on its oldest row.
std::vector<std::uint8_t> turnTour() {
  constexpr std::uint8_t shiftTab = 15;
  std::vector<std::uint8_t> keys;
  const auto press = [&](std::initializer_list<std::uint8_t> plain) {
    keys.insert(keys.end(), plain);
  };
  const auto scanKey = [&](std::uint8_t code) { keys.insert(keys.end(), {0, code}); };
  press({'<', '>', '>', 'H'});
  scanKey(scan::down);
  scanKey(scan::end);
  press({13, '>'});
  scanKey(scan::down);
  press({'H', 'q', '<', 'H', escapeKey, '>'});
  scanKey(scan::down);
  press({'H', 'H'});
  scanKey(scan::down);
  press({'<', 'H', 13, 'G'});
  scanKey(scan::right);
  scanKey(scan::right);
  scanKey(scan::left);
  press({'G', '>', '>', 'C', 'H', '}'});
  scanKey(shiftTab);  // the cell's last object: a last-seen target
  press({13});
  scanKey(scan::end);
  press({13, escapeKey});
  return keys;
}

void writeSeeds(const std::filesystem::path& root) {
  const builder::DemoGame game = builder::makeDemoGame();
  const auto referenceFiles = builder::buildReferenceFiles(*game.reference);
  std::array<FileBytes, fuzzing::referenceFileCount> files;
  for (std::size_t n = 0; n < files.size(); ++n) {
    files[n] = referenceFiles.at(fuzzing::referenceFileNames[n]);
    writeSeed(root / "reference", fuzzing::referenceFileNames[n], files[n]);
  }
  const auto results = resultSeeds(game);
  for (const auto& [name, bytes] : results) writeSeed(root / "rst", name + ".rst", bytes);

  // Short reference files, which the whole-program input repeats to their length:
  // small seeds keep the search fast.
  constexpr std::size_t shortSizes[fuzzing::referenceFileCount] = {400, 600, 1200, 360,
                                                                   380, 594, 440,  682};
  for (std::size_t n = 0; n < files.size(); ++n) files[n].resize(shortSizes[n]);
  const FileBytes& demo = results.front().second;
  const std::vector<std::uint8_t> tour = keyTour();
  using namespace fuzzing;
  // The whole program, the exporter and the history split their input alike.
  for (const char* target : {"program", "export", "history"}) {
    const std::filesystem::path directory = root / target;
    writeSeed(directory, "tour", joinProgramInput(useStarChartFlag, files, demo, tour));
    writeSeed(directory, "tour-ignore", joinProgramInput(0, files, demo, tour));
    writeSeed(directory, "tour-keys-waiting",
              joinProgramInput(useStarChartFlag | keysWaitingFlag, files, demo, tour));
    writeSeed(directory, "texts-first",
              joinProgramInput(useStarChartFlag, files, results[1].second, tour));
    writeSeed(directory, "empty-turn",
              joinProgramInput(useStarChartFlag, files, results.back().second, tour));
  }
  // The comparison: the demo and the turn after it, the same turn twice, and a turn
  // beside an empty one; the new turn stands where the keys stand.
  const FileBytes next = builder::buildResultFile(*builder::makeNextDemoTurn(*game.result));
  const std::filesystem::path diffSeeds = root / "diff";
  writeSeed(diffSeeds, "next", joinProgramInput(useStarChartFlag, files, demo, next));
  writeSeed(diffSeeds, "next-ignore", joinProgramInput(0, files, demo, next));
  writeSeed(diffSeeds, "next-all",
            joinProgramInput(useStarChartFlag | keysWaitingFlag, files, demo, next));
  writeSeed(diffSeeds, "same", joinProgramInput(useStarChartFlag, files, demo, demo));
  writeSeed(diffSeeds, "from-empty",
            joinProgramInput(useStarChartFlag, files, results.back().second, demo));
  writeSeed(diffSeeds, "to-empty",
            joinProgramInput(useStarChartFlag, files, next, results.back().second));

  // The sizes target: three size bytes, then keys; the chart is opened first.
  const auto sized = [](int width, int height, std::vector<std::uint8_t> keys) {
    keys.insert(keys.begin(),
                {static_cast<std::uint8_t>(width & 0xFF), static_cast<std::uint8_t>(width >> 8),
                 static_cast<std::uint8_t>(height)});
    return keys;
  };
  const auto resize = [](int width, int height) {
    return std::vector<std::uint8_t>{
        0, scan::terminalResized, static_cast<std::uint8_t>(width & 0xFF),
        static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(height)};
  };
  std::vector<std::uint8_t> resizing;
  for (const auto& [width, height] :
       {std::pair{510, 255}, {79, 25}, {0, 0}, {80, 24}, {300, 100}, {80, 25}, {1, 255}}) {
    const auto word = resize(width, height);
    resizing.insert(resizing.end(), word.begin(), word.end());
    resizing.insert(resizing.end(), {0, scan::right, '+', '-', 'R', 'T', ']', '}', '\t'});
  }
  resizing.insert(resizing.end(), {13, 'c', 'h'});
  const std::filesystem::path sizeSeeds = root / "sizes";
  writeSeed(sizeSeeds, "resizing",
            joinProgramInput(useStarChartFlag, files, demo, sized(200, 60, resizing)));
  writeSeed(
      sizeSeeds, "largest",
      joinProgramInput(useStarChartFlag, files, demo, sized(510, 255, {0, scan::pageDown, 'c'})));
  writeSeed(sizeSeeds, "too-small",
            joinProgramInput(0, files, demo, sized(40, 10, resize(120, 40))));
  writeSeed(sizeSeeds, "tour",
            joinProgramInput(useStarChartFlag, files, demo, sized(132, 43, tour)));

  // The since target: patches that make the old turn of the new one, a size, keys
  // through the marked pages (the report, each section's list) and the chart.
  const auto patched = [&](const FileBytes& older, const FileBytes& newer, int width, int height,
                           const std::vector<std::uint8_t>& keys) {
    std::vector<std::uint8_t> patches;
    std::uint8_t count = 0;
    for (std::size_t k = 0; k < std::min(older.size(), newer.size()) && count < 255; ++k) {
      if (older[k] == newer[k]) continue;
      patches.insert(patches.end(),
                     {static_cast<std::uint8_t>(k & 0xFF), static_cast<std::uint8_t>(k >> 8 & 0xFF),
                      static_cast<std::uint8_t>(k >> 16 & 0xFF), older[k]});
      ++count;
    }
    patches.insert(patches.begin(), count);
    const auto sizedKeys = sized(width, height, keys);
    patches.insert(patches.end(), sizedKeys.begin(), sizedKeys.end());
    return patches;
  };
  std::vector<std::uint8_t> marked = {'D', 0, scan::down, 0, scan::pageDown, 13};
  for (int s = 1; s <= 7; ++s) {
    marked.insert(marked.end(), {0, scan::right, 'L', 0, scan::down, '>', 13, 0, scan::down});
  }
  marked.insert(marked.end(), {'C', 0, scan::pageDown, 'R', escapeKey, 0, scan::home});
  const std::vector<std::uint8_t> resized = resize(100, 30);
  marked.insert(marked.end(), resized.begin(), resized.end());
  marked.insert(marked.end(), {'D', 0, scan::end, escapeKey});
  // An older turn of the demo, laid out as the demo is, so that it differs in the
  // bytes of the values that changed: a ship's name and damage, a planet's
  // colonists and mines, a base's defense, the targets' IDs, the turn and its date.
  auto older = std::make_unique<ResultData>(*game.result);
  older->turnInfo.turn = static_cast<std::uint16_t>(older->turnInfo.turn - 1);
  older->turnInfo.timestamp = builder::chars<18>("11-21-301719:02:44");
  older->shipRecords[0].damage = 40;
  older->shipRecords[1].name = builder::chars<20>("Old Name \x1b[2J");
  older->planetRecords[0].colonists = 12;
  older->planetRecords[1].mines = 3;
  older->starbaseRecords[0].defense = 7;
  for (std::size_t t = 0; t < older->targetCount; ++t)  // seen then under other IDs
    older->targetRecords[t].id = static_cast<std::uint16_t>(older->targetRecords[t].id + 100);
  const FileBytes olderBytes = builder::buildResultFile(*older, game.layout);
  const std::vector<std::uint8_t> steps = turnTour();
  const std::filesystem::path sinceSeeds = root / "since";
  writeSeed(
      sinceSeeds, "steps",
      joinProgramInput(useStarChartFlag, files, demo, patched(olderBytes, demo, 80, 25, steps)));
  writeSeed(sinceSeeds, "steps-large",
            joinProgramInput(useStarChartFlag | keysWaitingFlag, files, demo,
                             patched(olderBytes, demo, 200, 60, steps)));
  writeSeed(
      sinceSeeds, "older",
      joinProgramInput(useStarChartFlag, files, demo, patched(olderBytes, demo, 132, 43, marked)));
  writeSeed(sinceSeeds, "same",
            joinProgramInput(useStarChartFlag, files, demo, patched(demo, demo, 80, 25, marked)));
  writeSeed(
      sinceSeeds, "older-ignore-keys-waiting",
      joinProgramInput(keysWaitingFlag, files, demo, patched(olderBytes, demo, 200, 60, marked)));
  writeSeed(
      sinceSeeds, "too-small",
      joinProgramInput(useStarChartFlag, files, demo, patched(olderBytes, demo, 60, 20, marked)));

  // The history's view: the same inputs as for the since target kept in a database,
  // opened from it alone and with the turn file; the demo with itself (kept as the
  // turn before) and with a section table the patches break (a kept file that does
  // not load).
  const std::filesystem::path historySeeds = root / "history_view";
  writeSeed(
      historySeeds, "older",
      joinProgramInput(useStarChartFlag, files, demo, patched(olderBytes, demo, 80, 25, steps)));
  writeSeed(historySeeds, "older-turn-file",
            joinProgramInput(0, files, demo, patched(olderBytes, demo, 132, 43, steps)));
  // A key always waiting: no turn is loaded ahead, so H and G read the oldest turn
  // in pieces before the first step.
  std::vector<std::uint8_t> readFirst = {'H', 'H', 'G', 'G'};
  readFirst.insert(readFirst.end(), steps.begin(), steps.end());
  writeSeed(historySeeds, "older-keys-waiting",
            joinProgramInput(useStarChartFlag | keysWaitingFlag, files, demo,
                             patched(olderBytes, demo, 80, 25, readFirst)));
  writeSeed(historySeeds, "older-marked",
            joinProgramInput(useStarChartFlag | keysWaitingFlag, files, demo,
                             patched(olderBytes, demo, 100, 30, marked)));
  writeSeed(historySeeds, "same",
            joinProgramInput(useStarChartFlag, files, demo, patched(demo, demo, 80, 25, steps)));
  std::vector<std::uint8_t> broken = {4, 0, 0, 0,    0xFF, 1, 0, 0,   0xFF,
                                      2, 0, 0, 0xFF, 3,    0, 0, 0x7F};
  const auto brokenKeys = sized(80, 25, steps);
  broken.insert(broken.end(), brokenKeys.begin(), brokenKeys.end());
  writeSeed(historySeeds, "older-broken", joinProgramInput(useStarChartFlag, files, demo, broken));

  // The exporter takes its format from the first key byte.
  for (std::uint8_t format = 1; format < 6; ++format)
    writeSeed(root / "export", "format-" + std::to_string(format),
              joinProgramInput(useStarChartFlag, files, demo, {format}));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quellmar-fuzz-seeds <directory>\n";
    return 2;
  }
  try {
    writeSeeds(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "quellmar-fuzz-seeds: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
