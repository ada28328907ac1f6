// Start-up in its fixed order: banner, command line, the reference files, the turn
// file. The first failure is reported and ends the run; nothing partial survives.
#include "shell/startup.hpp"

#include <ostream>

#include "data/reference_loaders.hpp"
#include "data/result_loader.hpp"
#include "shell/command_line.hpp"

namespace quellmar {
namespace {

LoadStatus loadEverything(LoadedTurn& turn) {
  const StartupSettings& settings = turn.settings;
  ReferenceData& reference = turn.reference;
  if (auto e = loadPlanetNames("PLANET.NM", reference)) return e;
  if (settings.useXyplan) {
    const NameMatch match =
        settings.xyplanTyped ? NameMatch::exact : NameMatch::ignoreCaseWhenMissing;
    if (auto e = loadStarChart(settings.xyplanFileName, reference, match)) return e;
  }
  if (auto e = loadHullSpecs("HULLSPEC.DAT", reference)) return e;
  if (auto e = loadBeamSpecs("BEAMSPEC.DAT", reference)) return e;
  if (auto e = loadTorpSpecs("TORPSPEC.DAT", reference)) return e;
  if (auto e = loadEngineSpecs("ENGSPEC.DAT", reference)) return e;
  if (auto e = loadTrueHulls("TRUEHULL.DAT", reference)) return e;
  if (auto e = loadRaceNames("RACE.NM", reference)) return e;
  return loadResultFile(settings.rstFileName, turn.result);
}

}  // namespace

StartupOutcome runStartup(const std::vector<std::string>& arguments, std::ostream& out,
                          std::ostream& err) {
  CommandLine line = parseCommandLine(arguments);
  if (line.action == CommandLine::Action::version) {
    printVersion(out);  // the one line alone, without the banner around it
    out.flush();
    return {0, nullptr};
  }
  printBanner(out);
  if (line.action == CommandLine::Action::usage) {
    printUsage(out);
    out.flush();
    return {0, nullptr};
  }
  out.flush();
  if (line.action == CommandLine::Action::fail) {
    fatalError(err, line.message);
    return {1, nullptr};
  }
  auto turn = std::make_unique<LoadedTurn>();
  turn->settings = std::move(line.settings);
  if (auto error = loadEverything(*turn)) {
    fatalError(err, loadErrorText(*error));
    return {exitCodeOf(*error), nullptr};
  }
  return {0, std::move(turn)};
}

}  // namespace quellmar
