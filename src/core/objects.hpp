// Objects and items: positions of things, each object kept as a station of
// its own under its name (badge 30, "Object created by <sender>").
//
// Objects may be moved by stations other than their creator (that is how
// APRS objects are handed over), but a received object never takes over a
// record that is not an object, never record 0 (the own station), and a
// packet from anyone but the program itself never moves or changes an own
// object (object state "+") that the program is transmitting.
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

// The object name of a ";" or old-form field: nine characters cut at the
// first space.
std::string_view ObjectNameOf(std::string_view nineCharacters);

}  // namespace korvane
