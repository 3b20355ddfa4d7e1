// The sentences written to a GPS receiver: the initialisation sentence,
// which tells it where it is and when, and the start-up dialogue with the
// model that announces itself with "ASTRAL".
#pragma once

#include <string>
#include <string_view>

#include "platform/clock_seconds.hpp"

namespace korvane {

// One axis of the own position as the operator entered it.
struct GpsInitialisationAngle {
  int degrees = 0;
  int minutes = 0;
  int seconds = 0;
  char hemisphere = 0;  // "N"/"S" or "E"/"W" (either case); any other is north or east
  bool operator==(const GpsInitialisationAngle&) const = default;
};

struct GpsInitialisationValues {
  GpsInitialisationAngle latitude;
  GpsInitialisationAngle longitude;
  DateTimeRecord universalTime{};  // clock seconds minus the UTC offset x 3600
};

// «$PRWIINIT,V,,,4230.00,N,07115.00,W,100.0,0.0,M,0.0,T,000000,010100*48» and
// a carriage return and line feed: the own latitude and longitude as
// degrees, minutes and hundredths of a minute (seconds x 100 / 60) with
// their hemisphere letters, then the universal time "hhmmss" and date
// "ddmmyy" (the year modulo 100). The checksum is two upper-case
// hexadecimal digits, a value below 16 with its leading 0.
std::string InitialisationSentence(const GpsInitialisationValues& values);

// The start-up dialogue: the query first, a pause of 100 units, then the
// initialisation sentence and the logging requests below.
inline constexpr std::string_view kAstralQuery = "$IIGPQ,ASTRAL\r\n";
inline constexpr int kAstralQueryPause = 100;
inline constexpr std::string_view kAstralLoggingRequests[] = {
    "$PWRIILOG,GGA,A,T,2,0\r\n",  "$PWRIILOG,VTG,A,T,10,0\r\n", "$PWRIILOG,GSA,A,T,60,0\r\n",
    "$PWRIILOG,GSV,A,T,60,0\r\n", "$PWRIILOG,RMC,V,,,\r\n",
};
// The dialogue runs at most once in this many seconds.
inline constexpr ClockSeconds kAstralDialogueInterval = 100;

}  // namespace korvane
