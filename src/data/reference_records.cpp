// The records of the reference files decoded and encoded through their field lists.
#include "data/reference_data.hpp"

namespace quellmar {

// Gives each reference record type a plain decode and encode function over the generic field-list
// templates. The decoders return a fresh record by value, which lets the loaders pass them to
// decodeTable as they are.
StarChartEntry decodeStarChartEntry(Bytes bytes) {
  return decodeRecord<StarChartEntry>(bytes);
}
void encodeStarChartEntry(const StarChartEntry& entry, MutableBytes bytes) {
  encodeFields(entry, bytes);
}
HullSpec decodeHullSpec(Bytes bytes) {
  return decodeRecord<HullSpec>(bytes);
}
// A field added to the list in RecordFields is decoded and encoded without a change here.
void encodeHullSpec(const HullSpec& hull, MutableBytes bytes) {
  encodeFields(hull, bytes);
}
BeamSpec decodeBeamSpec(Bytes bytes) {
  return decodeRecord<BeamSpec>(bytes);
}
void encodeBeamSpec(const BeamSpec& beam, MutableBytes bytes) {
  encodeFields(beam, bytes);
}
TorpSpec decodeTorpSpec(Bytes bytes) {
  return decodeRecord<TorpSpec>(bytes);
}
void encodeTorpSpec(const TorpSpec& torpedo, MutableBytes bytes) {
  encodeFields(torpedo, bytes);
}
EngineSpec decodeEngineSpec(Bytes bytes) {
  return decodeRecord<EngineSpec>(bytes);
}
void encodeEngineSpec(const EngineSpec& engine, MutableBytes bytes) {
  encodeFields(engine, bytes);
}

}  // namespace quellmar
