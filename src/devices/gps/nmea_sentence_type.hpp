// Which lines are NMEA sentences, and which sentence each one is.
//
// A line is a sentence when it starts with "$" and has a comma at position
// 6. Its type is characters 3 to 5; the talker (characters 1 and 2) is not
// looked at, so "$GNRMC" (combined GNSS), "$GLGGA" (GLONASS), "$GAGGA"
// (Galileo), "$GBGSV" and "$BDGSA" (BeiDou), "$GQRMC" (QZSS) and "$INGGA"
// (integrated navigation) read exactly as their "$GP" counterparts. A
// proprietary sentence has "P" as its second character; of those only
// "$PMGLB" is read.
#pragma once

#include <cstdint>
#include <string_view>

namespace korvane {

enum class NmeaSentenceType : std::uint8_t {
  Gga,                 // fix data: time, position, fix quality, altitude
  Gll,                 // geographic position: position, time, status
  Rmc,                 // recommended minimum: time, status, position, speed, course
  Rma,                 // recommended minimum Loran-C: position, speed, course
  Vtg,                 // track made good: course, speed
  Hdm,                 // magnetic heading
  GeographicPosition,  // GDA ... GXP: dead-reckoning, Loran, Omega and Transit positions
  Bec,                 // bearing and distance to waypoint, dead reckoning: time
  Zda,                 // time and date: time
  Bwc,                 // bearing and distance to waypoint, great circle
  Bwr,                 // bearing and distance to waypoint, rhumb line
  Rmb,                 // recommended minimum navigation information
  Apa,                 // autopilot sentence A
  Apb,                 // autopilot sentence B
  Gsa,                 // dilution of precision and active satellites
  Gsv,                 // satellites in view
  Pmglb,               // "$PMGLB": the proprietary altitude and time sentence that is read
  OtherProprietary,    // every other "$P..." sentence: ignored
  Unlisted,            // a type the reader does not know: ignored
};

// "$" and a comma at position 6.
bool IsNmeaSentence(std::string_view line);

// The whole line is "ASTRAL", or a line feed and "ASTRAL": the start-up
// announcement of one GPS model.
bool IsAstralAnnouncement(std::string_view line);

// The type of a sentence (one for which IsNmeaSentence holds).
NmeaSentenceType SentenceTypeOf(std::string_view sentence);

}  // namespace korvane
