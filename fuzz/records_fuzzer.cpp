// Every record decoder on arbitrary bytes: it must read only its record, and
// encoding what it decoded over the same bytes must give those bytes back, since
// the encoders leave the bytes that are not read as they are.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "data/combat_record.hpp"
#include "data/planet_records.hpp"
#include "data/reference_data.hpp"
#include "data/ship_records.hpp"
#include "data/turn_records.hpp"

namespace {

using namespace quellmar;

template <typename Decode, typename Encode>
void roundTrip(const std::uint8_t* data, std::size_t size, std::size_t recordSize, Decode decode,
               Encode encode) {
  if (size < recordSize) return;
  // A buffer of exactly the record's size, so that ASan sees any read beyond it.
  std::vector<std::uint8_t> stored(data, data + recordSize);
  const auto record = decode(Bytes(stored));
  std::vector<std::uint8_t> again = stored;
  encode(record, MutableBytes(again));
  if (again != stored) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  roundTrip(data, size, ship_layout::size, decodeShipRecord, encodeShipRecord);
  roundTrip(data, size, target_layout::size, decodeTargetRecord, encodeTargetRecord);
  roundTrip(data, size, planet_layout::size, decodePlanetRecord, encodePlanetRecord);
  roundTrip(data, size, starbase_layout::size, decodeStarbaseRecord, encodeStarbaseRecord);
  roundTrip(data, size, combat_layout::size, decodeCombatRecord, encodeCombatRecord);
  roundTrip(data, size, turn_info_layout::size, decodeTurnInfo, encodeTurnInfo);
  roundTrip(data, size, ship_position_layout::size, decodeShipPosition, encodeShipPosition);
  roundTrip(data, size, message_entry_layout::size, decodeMessageIndex, encodeMessageIndex);
  roundTrip(data, size, star_chart_layout::size, decodeStarChartEntry, encodeStarChartEntry);
  roundTrip(data, size, hull_spec_layout::size, decodeHullSpec, encodeHullSpec);
  roundTrip(data, size, beam_spec_layout::size, decodeBeamSpec, encodeBeamSpec);
  roundTrip(data, size, torp_spec_layout::size, decodeTorpSpec, encodeTorpSpec);
  roundTrip(data, size, engine_spec_layout::size, decodeEngineSpec, encodeEngineSpec);
  return 0;
}
