// Field-by-field decoding of the records of the reference files.
#include "data/reference_data.hpp"

namespace quellmar {

StarChartEntry decodeStarChartEntry(Bytes bytes) {
  return StarChartEntry{readU16le(bytes, star_chart_layout::x),
                        readU16le(bytes, star_chart_layout::y)};
}

void encodeStarChartEntry(const StarChartEntry& entry, MutableBytes bytes) {
  writeU16le(bytes, star_chart_layout::x, entry.x);
  writeU16le(bytes, star_chart_layout::y, entry.y);
}

HullSpec decodeHullSpec(Bytes bytes) {
  namespace at = hull_spec_layout;
  HullSpec hull;
  hull.name = readChars<30>(bytes, at::name);
  hull.mineralCosts = readWords<3>(bytes, at::mineralCosts);
  hull.engineCount = readU16le(bytes, at::engineCount);
  hull.mcCost = readU16le(bytes, at::mcCost);
  return hull;
}

void encodeHullSpec(const HullSpec& hull, MutableBytes bytes) {
  namespace at = hull_spec_layout;
  writeChars(bytes, at::name, hull.name);
  writeWords(bytes, at::mineralCosts, hull.mineralCosts);
  writeU16le(bytes, at::engineCount, hull.engineCount);
  writeU16le(bytes, at::mcCost, hull.mcCost);
}

BeamSpec decodeBeamSpec(Bytes bytes) {
  namespace at = beam_spec_layout;
  BeamSpec beam;
  beam.name = readChars<20>(bytes, at::name);
  beam.mcCost = readU16le(bytes, at::mcCost);
  beam.mineralCosts = readWords<3>(bytes, at::mineralCosts);
  return beam;
}

void encodeBeamSpec(const BeamSpec& beam, MutableBytes bytes) {
  namespace at = beam_spec_layout;
  writeChars(bytes, at::name, beam.name);
  writeU16le(bytes, at::mcCost, beam.mcCost);
  writeWords(bytes, at::mineralCosts, beam.mineralCosts);
}

TorpSpec decodeTorpSpec(Bytes bytes) {
  namespace at = torp_spec_layout;
  TorpSpec torpedo;
  torpedo.name = readChars<20>(bytes, at::name);
  torpedo.torpedoMcCost = readU16le(bytes, at::torpedoMcCost);
  torpedo.launcherMcCost = readU16le(bytes, at::launcherMcCost);
  torpedo.mineralCosts = readWords<3>(bytes, at::mineralCosts);
  return torpedo;
}

void encodeTorpSpec(const TorpSpec& torpedo, MutableBytes bytes) {
  namespace at = torp_spec_layout;
  writeChars(bytes, at::name, torpedo.name);
  writeU16le(bytes, at::torpedoMcCost, torpedo.torpedoMcCost);
  writeU16le(bytes, at::launcherMcCost, torpedo.launcherMcCost);
  writeWords(bytes, at::mineralCosts, torpedo.mineralCosts);
}

EngineSpec decodeEngineSpec(Bytes bytes) {
  namespace at = engine_spec_layout;
  EngineSpec engine;
  engine.name = readChars<20>(bytes, at::name);
  engine.mcCost = readU16le(bytes, at::mcCost);
  engine.mineralCosts = readWords<3>(bytes, at::mineralCosts);
  return engine;
}

void encodeEngineSpec(const EngineSpec& engine, MutableBytes bytes) {
  namespace at = engine_spec_layout;
  writeChars(bytes, at::name, engine.name);
  writeU16le(bytes, at::mcCost, engine.mcCost);
  writeWords(bytes, at::mineralCosts, engine.mineralCosts);
}

}  // namespace quellmar
