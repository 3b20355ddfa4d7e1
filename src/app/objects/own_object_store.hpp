// Storing an own object in the station table. The object's line goes
// through the line intake as a packet of the program itself, so the record
// holds exactly what the air line says (position, symbol, motion, weather),
// as any station that hears it reads it; then the record is marked as the
// program's own (object state "+", or "_" while it goes out killed) with
// the object time and the comment the later passes send.
#pragma once

#include <cstdint>
#include <string>

#include "app/objects/own_object_table.hpp"
#include "core/reception_state.hpp"
#include "tx/object_report.hpp"

namespace korvane {

// Everything an own object is made of: what the editor sets and what the
// own-objects file keeps.
struct OwnObjectValues {
  OwnObject entry;
  ObjectLiveness liveness = ObjectLiveness::Live;
  char symbolTable = '/';
  char symbolCode = '/';
  std::int32_t longitude = 0;  // internal x
  std::int32_t latitude = 0;   // internal y
  std::int16_t course = 0;     // degrees, sent with a speed above 0
  std::int16_t speed = 0;      // knots
  ClockSeconds objectTime = 0;
  bool operator==(const OwnObjectValues&) const = default;
};

// The values of an own object record and its table entry.
OwnObjectValues OwnObjectValuesOf(const Station& station, const OwnObject& entry);

// The line the values make at `utcOffsetHours` (object time as stamp).
std::string OwnObjectValuesLine(const OwnObjectValues& values, int utcOffsetHours);

struct StoredOwnObject {
  int stationIndex = -1;  // -1 when the station table refused the name
  std::string line;       // the line sent, with its carriage return
};

// Stores the object (record and table entry). A killed object goes out
// killed on the next kKilledObjectPasses scheduled passes, unless the
// values carry the passes still left (an object read back from the file).
StoredOwnObject StoreOwnObject(ReceptionContext& context, OwnObjectTable& table, const OwnObjectValues& values,
                               int utcOffsetHours);

}  // namespace korvane
