// NotDecodedReason: why a line, its packet or the position it carried was
// not decoded. The decoders put it in their DecodedReport, the line intake
// counts it (IntakeCounters::notDecoded) and keeps it in the line's
// outcome, and the decode tool prints its name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvane {

enum class NotDecodedReason : std::uint8_t {
  None = 0,               // decoded
  NoPacket,               // the line holds no information field
  InvalidCallsign,        // the source is no callsign the station table takes
  StationTableFull,       // no record left for a new source
  UndecodedClass,         // the destination's class is heard and logged only
  DiscardedType,          // a data type that is read and discarded ("&")
  TooShort,               // the field ends before its form does
  ByteOutOfRange,         // a byte of the form lies outside the values it may take
  ImpossiblePosition,     // the bytes read, but as no place on the earth
  NoPositionForm,         // the field fits none of its data type's position forms
  RefusedObjectTakeover,  // an object or item named after a record it may not change
  RejectedObjectName,     // an object or item name the station table does not take
  InvalidAddress,         // a destination or path element of no address form
};
inline constexpr std::size_t kNotDecodedReasons = 13;

// The printed names: "" for None, then "no packet", "invalid callsign",
// "station table full", "undecoded destination class", "discarded data
// type", "too short", "byte out of range", "impossible position", "no
// position form", "refused object takeover", "rejected object name",
// "invalid address".
std::string_view NotDecodedName(NotDecodedReason reason);

}  // namespace korvane
