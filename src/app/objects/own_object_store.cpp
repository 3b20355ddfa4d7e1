/*
 * Moves own objects between OwnObjectValues and their two stores, the station record and the
 * own-object table. StoreOwnObject first renders the air line and runs it through the intake, then
 * finds the record by name, overwrites it with the values and puts the entry in the table. The
 * intake has to come first, because the lookup relies on the record it makes or updates.
 */
#include "app/objects/own_object_store.hpp"

#include "app/objects/own_object_lines.hpp"
#include "core/line_intake.hpp"
#include "core/objects.hpp"
#include "core/port_code.hpp"
#include "core/station_table.hpp"

namespace korvane {

namespace {

// The destination of the line handed to the intake; it is never sent.
constexpr std::string_view kIntakeDestination = "APRS";

ObjectReportValues ReportValuesOf(const OwnObjectValues& v) {
  ObjectReportValues r;
  r.name = v.entry.name;
  r.liveness = v.liveness;
  r.symbolTable = v.symbolTable;
  r.symbolCode = v.entry.form == OwnObjectForm::WeatherObject ? '_' : v.symbolCode;
  r.longitude = v.longitude;
  r.latitude = v.latitude;
  const bool moving = v.speed > 0;
  // Only a moving object hands its altitude to the report values. For a standing one
  // OwnObjectAirComment writes it into the comment, so it is not sent twice.
  r.altitude = moving ? v.entry.altitude : 0;
  r.course = v.course;
  r.speed = v.speed;
  r.comment = v.entry.form == OwnObjectForm::WeatherObject ? v.entry.comment : OwnObjectAirComment(v.entry, moving);
  r.objectTime = v.objectTime;
  return r;
}

}  // namespace

OwnObjectValues OwnObjectValuesOf(const Station& station, const OwnObject& entry) {
  OwnObjectValues v;
  v.entry = entry;
  v.liveness = station.objectState == kKilledObjectState ? ObjectLiveness::Killed : ObjectLiveness::Live;
  v.symbolTable = station.symbolTable;
  v.symbolCode = station.symbolCode;
  v.longitude = station.longitude;
  v.latitude = station.latitude;
  v.course = station.course;
  // A weather object counts as standing whatever speed its record holds, so that speed never
  // reaches the values.
  v.speed = entry.form == OwnObjectForm::WeatherObject ? std::int16_t{0} : station.speed;
  v.objectTime = station.objectTime;
  return v;
}

std::string OwnObjectValuesLine(const OwnObjectValues& values, int utcOffsetHours) {
  return OwnObjectReport(ReportValuesOf(values), values.entry, ReportTime{values.objectTime, utcOffsetHours});
}

StoredOwnObject StoreOwnObject(ReceptionContext& context, OwnObjectTable& table, const OwnObjectValues& values,
                               int utcOffsetHours) {
  StoredOwnObject stored;
  stored.line = OwnObjectValuesLine(values, utcOffsetHours);
  std::string packet(context.state.settings.ownCallsign);
  packet += '>';
  packet += kIntakeDestination;
  packet += ':';
  // The test for an empty line keeps size() - 1 from wrapping round to a huge length.
  packet.append(stored.line, 0, stored.line.empty() ? 0 : stored.line.size() - 1);  // without the carriage return
  ProcessMonitoredLine(context, packet, FromPort::Program, port_code::kProgram);

  const int index = FindObjectStation(context.state.stations, values.entry.name);
  // Without a record of its own the object is not stored: the index stays -1 and the table is left
  // untouched, but the caller still gets the line. The program's own station record is never
  // overwritten here.
  if (index <= kOwnStationIndex) return stored;
  stored.stationIndex = index;
  Station& record = context.state.stations[index];
  const ObjectReportValues r = ReportValuesOf(values);
  record.badgeCode = badge::kObject;
  record.objectState = values.liveness == ObjectLiveness::Killed ? kKilledObjectState : kOwnObjectState;
  record.objectTime = values.objectTime;
  record.objectComment = FixedText<33>(r.comment);
  record.symbolTable = r.symbolTable;
  record.symbolCode = r.symbolCode;
  record.longitude = values.longitude;
  record.latitude = values.latitude;
  record.course = values.course;
  record.speed = r.speed;
  // Taken from the entry because the report values hold 0 for a standing object, which would lose
  // its altitude.
  record.altitude = values.entry.altitude;

  OwnObject entry = values.entry;
  // A live object clears any count left from an earlier kill. A killed one read back with 2 passes
  // left keeps 2, while one with 0 counts as newly killed and gets kKilledObjectPasses.
  if (values.liveness == ObjectLiveness::Live) {
    entry.killPassesLeft = 0;
  } else if (entry.killPassesLeft <= 0) {
    entry.killPassesLeft = kKilledObjectPasses;
  }
  table.Put(std::move(entry));
  return stored;
}

}  // namespace korvane
