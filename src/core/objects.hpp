// Objects and items: positions of things, each object kept as a station of
// its own under its name (badge 30, "Object created by <sender>").
//
// Objects may be moved by stations other than their creator (that is how
// APRS objects are handed over), but a received object never takes over a
// record that is not an object, never record 0 (the own station), and a
// packet from anyone but the program itself never moves or changes an own
// object (object state "+") that the program is transmitting. A station's
// own position report takes its record back from an object of that name.
#pragma once

#include <string_view>

#include "core/station.hpp"

namespace korvane {

inline constexpr std::size_t kObjectNameLength = 9;
inline constexpr char kOwnObjectState = '+';
inline constexpr int kOwnStationIndex = 0;

// True for a record an object report made (badge 30, shown or hidden, or an
// object state of its own).
bool IsObjectRecord(const Station& station);

// Whether a received object report may update the record at `index` (an
// existing record; new names are always accepted).
enum class ObjectSender { Program, Other };
bool MayUpdateObjectRecord(const Station& station, int index, ObjectSender sender);

// A station's own position report makes its record the station's: a record
// that an object or item of another sender took first (named like the
// station before it was heard) drops its object state, badge, "Object
// created by" text and track points, so that from then on the guard above refuses objects
// and items of that name from others. Returns whether the record was an
// object. Record 0 is never an object and is left alone.
bool ClaimRecordForStation(Station& station, int index);

// The object name of a ";" or old-form field: nine characters cut at the
// first space.
std::string_view ObjectNameOf(std::string_view nineCharacters);

}  // namespace korvane
