// Reading the position forms of APRS information fields: the plain text
// position (ddmm.hhN/dddmm.hhW), the short seven-character compressed form,
// time stamps, symbols from "GPS"/"SYM" destinations and locators.
// Everything here reads bounded views and never past their ends.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/coordinates.hpp"
#include "core/decoded_report.hpp"
#include "core/not_decoded.hpp"
#include "platform/clock_seconds.hpp"

namespace korvane {

// The byte at i of `text`, or 0 beyond its end.
constexpr char CharAt(std::string_view text, std::size_t i) {
  return i < text.size() ? text[i] : '\0';
}

// Latitude hemisphere N/S/n/s, longitude hemisphere E/W/e/w, and a symbol
// table character "/", back-slash, "!", "+", "*", "?", a digit or a letter.
bool IsPositionText(char latitudeHemisphere, char symbolTable, char longitudeHemisphere);

// Why no text or standard compressed position was read from `at` (where
// the latitude text or the table character begins). A digit there begins a
// text position: too short when the text ends before its longitude
// hemisphere, else a byte of it is out of range. Otherwise the compressed
// form's byte check gives the reason (a form that fits was refused for
// its stamp: out of range), except that a first byte that is no table
// character either begins no position form.
NotDecodedReason PositionRefusalAt(std::string_view text, std::size_t at);

// Splits at offset k: latitude text = 8 characters from k+1, symbol table =
// k+9, longitude text = 9 from k+10, symbol code = k+19 (bit 7 cleared),
// comment from k+20 (cut at 255).
void SplitPositionText(std::string_view text, std::size_t offset, DecodedReport& report);

struct PositionRead {
  bool ok = false;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint16_t ambiguity = 0;
};

// Reads the latitude and longitude texts with their ambiguity.
PositionRead ReadPositionText(std::string_view longitudeText, std::string_view latitudeText);

// The short compressed form: 7 characters, the last also the symbol code.
InternalPoint ReadShortCompressed(std::string_view sevenCharacters);

// The time-stamp kind of a report.
enum class StampZone : std::uint8_t { Local, Utc };

// A day-hour-minute stamp (6 digits): minute of day and the report time in
// clock seconds. The year and month are today's (a day after today's
// belongs to the previous month); a UTC stamp is moved to local time by
// `utcOffsetHours`.
struct TimeStamp {
  std::int32_t minuteOfDay = 0;
  ClockSeconds reportTime = 0;
};
TimeStamp ReadTimeStamp(std::string_view sixDigits, StampZone zone, ClockSeconds now,
                        std::int32_t utcOffsetHours);
// The same with today's date in the stamp's calendar given (local for a
// Local stamp, UTC for a Utc stamp), as the intake keeps it.
TimeStamp ReadTimeStamp(std::string_view sixDigits, StampZone zone, const DateTimeRecord& today,
                        std::int32_t utcOffsetHours);
// An "h" stamp (hour, minute, second): today's UTC date with that time, in
// local clock seconds.
ClockSeconds ReadHmsStamp(std::string_view sixDigits, ClockSeconds now, std::int32_t utcOffsetHours,
                          DateTimeRecord& stampFields);
ClockSeconds ReadHmsStamp(std::string_view sixDigits, const DateTimeRecord& utcToday,
                          std::int32_t utcOffsetHours, DateTimeRecord& stampFields);

// The symbol from a "GPS"/"SYM" destination's suffix x y z; false when x
// names no symbol.
bool SymbolFromDestination(std::string_view suffix, char& symbolTable, char& symbolCode);

// A Maidenhead locator ("EM29", "[EM29QE]", "em29qe"): the centre of the
// field, square or subsquare named, in internal coordinates. false when the
// first two characters are no field letters "A".."R".
bool LocatorToPosition(std::string_view text, InternalPoint& point);

// The comment trailer of the program's own position comments:
// "-SSCCCcccccccc-VVV-<PPP>". Reads from the end; every index is checked.
struct CommentTrailer {
  std::uint16_t platformCode = 0;
  std::uint16_t version = 0;
  std::string_view state;
  std::string_view county;
  std::string_view city;
};
CommentTrailer ReadCommentTrailer(std::string_view comment);

}  // namespace korvane
