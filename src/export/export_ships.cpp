// Own ships and foreign ships in sight.
#include "data/reference_lookup.hpp"
#include "export/export_sections.hpp"

namespace quellmar {

template <typename Sink>
void writeShip(Sink& sink, const ExportContext& turn, const ShipRecord& ship) {
  const ReferenceData& ref = turn.reference;
  openObject(sink, {});
  putListedFields(sink, ship);

  putText(sink, "hullName", entryName(findHull(ref, ship.hullType)));
  putText(sink, "engineName", entryName(findEngine(ref, ship.engineType)));
  // The types are looked up only where the ship carries the part. Bays take
  // precedence, as on the page: a carrier shows no torpedo, whatever tubes it has.
  putText(sink, "beamName", entryName(ship.beamCount > 0 ? findBeam(ref, ship.beamType) : nullptr));
  const bool torpedoes = ship.fighterBays == 0 && ship.launcherCount > 0;
  putText(sink, "torpedoName", entryName(torpedoes ? findTorpedo(ref, ship.torpedoType) : nullptr));
  putComputedFields(sink, shipComputedFields(), ship, computeContext(turn));
  closeObject(sink);
}

template <typename Sink>
void writeTarget(Sink& sink, const ExportContext& turn, const TargetRecord& target) {
  const ReferenceData& ref = turn.reference;
  openObject(sink, {});
  putListedFields(sink, target);  // a course of 65535 is null: not known

  putText(sink, "ownerName", raceNameText(ref, target.owner));
  putText(sink, "hullName", entryName(findHull(ref, target.hullType)));
  const ShipPosition* position = findShipPosition(turn.result, target.id);
  if (position != nullptr) {
    putNumber(sink, "mass", position->mass);
  } else {
    putNull(sink, "mass");
  }
  putComputedFields(sink, targetComputedFields(), target, computeContext(turn));
  closeObject(sink);
}

template void writeShip(JsonSink&, const ExportContext&, const ShipRecord&);
template void writeShip(CsvSink&, const ExportContext&, const ShipRecord&);
template void writeTarget(JsonSink&, const ExportContext&, const TargetRecord&);
template void writeTarget(CsvSink&, const ExportContext&, const TargetRecord&);
template void writeShip(RowSink&, const ExportContext&, const ShipRecord&);
template void writeTarget(RowSink&, const ExportContext&, const TargetRecord&);

}  // namespace quellmar
