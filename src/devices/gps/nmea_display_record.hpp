// The display record: what the NMEA display shows of one sentence, made
// afresh for every sentence read with drawing asked for. Each item is a
// text of at most 15 characters taken from one field; the satellite table
// holds, by satellite number below 32, four texts of at most 7 characters
// (a longer field is cut to the display's room).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/fixed_text.hpp"
#include "devices/gps/nmea_fields.hpp"
#include "devices/gps/nmea_sentence_type.hpp"

namespace korvane {

inline constexpr std::size_t kSatelliteTableSize = 32;
inline constexpr std::size_t kSatelliteTextLength = 7;

using DisplayText = FixedText<kNmeaFieldLength + 1>;
using SatelliteText = FixedText<kSatelliteTextLength + 1>;

// The items of the record, each named once.
enum class DisplayItem : std::uint8_t {
  Date,
  Time,
  Latitude,
  NorthSouth,
  Longitude,
  EastWest,
  Altitude,
  AltitudeUnit,
  FixQuality,
  SatellitesUsed,
  Hdop,
  Pdop,
  Vdop,
  Speed,
  SpeedUnit,
  Course,
  MagneticVariation,
  VariationDirection,
  WaypointLatitude,        // BWC and BWR: the waypoint's position,
  WaypointNorthSouth,
  WaypointLongitude,
  WaypointEastWest,
  WaypointBearingTrue,     // the bearing to it, true and magnetic,
  WaypointTrueLetter,
  WaypointBearingMagnetic,
  WaypointMagneticLetter,
  WaypointDistance,        // and the distance to it
  WaypointDistanceUnit,
  WaypointId,              // BWC, BWR, APA and APB
  CrossTrackError,         // RMB: the steering fields,
  DirectionToSteer,
  OriginWaypoint,
  DestinationWaypoint,
  DestinationLatitude,     // the destination's position,
  DestinationNorthSouth,
  DestinationLongitude,
  DestinationEastWest,
  RangeToDestination,      // range and bearing to it
  BearingToDestination,
  GsvMessageNumber,        // GSV: its presence switches the sky plot on
};
inline constexpr std::size_t kDisplayItems = static_cast<std::size_t>(DisplayItem::GsvMessageNumber) + 1;

struct SatelliteEntry {
  SatelliteText number;
  SatelliteText elevation;
  SatelliteText azimuth;
  SatelliteText signalToNoise;
  bool empty() const { return number.empty(); }
  bool operator==(const SatelliteEntry&) const = default;
};

class NmeaDisplayRecord {
 public:
  const DisplayText& text(DisplayItem item) const { return texts_[static_cast<std::size_t>(item)]; }
  void Set(DisplayItem item, std::string_view text) { texts_[static_cast<std::size_t>(item)] = text; }
  const std::array<SatelliteEntry, kSatelliteTableSize>& satellites() const { return satellites_; }
  std::array<SatelliteEntry, kSatelliteTableSize>& satellites() { return satellites_; }
  bool operator==(const NmeaDisplayRecord&) const = default;

 private:
  std::array<DisplayText, kDisplayItems> texts_{};
  std::array<SatelliteEntry, kSatelliteTableSize> satellites_{};
};

// The record of one sentence: which fields fill which items depends on
// the type (GGA time, position, fix quality, satellites used, HDOP and
// altitude; GSA the three dilutions; GSV up to four satellites; ...).
NmeaDisplayRecord DisplayRecordOf(NmeaSentenceType type, const NmeaFields& fields);

}  // namespace korvane
