#include "ui/lists/station_list_format.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/coordinates.hpp"
#include "core/maidenhead.hpp"

namespace korvane {

namespace {

constexpr std::int32_t kListEquatorY = 32400000;
constexpr std::int32_t kListMeridianX = 64800000;
constexpr std::int32_t kListUnitsPerDegree = 360000;
constexpr std::int32_t kListUnitsPerMinute = 6000;

struct Dm {
  long degrees;
  long minutes;
  long hundredths;  // of a minute
  bool negative;
};

Dm Split(std::int32_t offset) {
  const long t = std::labs(static_cast<long>(offset));
  return {t / kListUnitsPerDegree, (t % kListUnitsPerDegree) / kListUnitsPerMinute, (t % kListUnitsPerMinute) / 60, offset < 0};
}

}  // namespace

std::string ListTimeText(ClockSeconds time) {
  if (time == 0) return {};
  const DateTimeRecord d = SecondsToDate(time);
  return ListText("%02d:%02d", d.hour, d.minute);
}

std::string ListDayTimeText(ClockSeconds time) {
  if (time == 0) return {};
  const DateTimeRecord d = SecondsToDate(time);
  return ListText("%02d/%02d:%02d", d.day, d.hour, d.minute);
}

std::int32_t ShownDistance(std::int32_t miles, MetricUnits metric) {
  return metric == MetricUnits::Yes ? miles * 8 / 5 : miles;
}

// The hundredths of a minute of a saved position are rounded up, so that
// the reader (one hundredth of a minute is 60 units, exactly) gives back a
// position on the hundredths as it was and a whole second as the same
// second: 59 seconds are written as .99 (59.4 s), not .98 (58.8 s). The
// last 0.6 second of a minute stays in it (.99).
Dm SplitForSave(std::int32_t offset) {
  Dm d = Split(offset);
  const long units = std::labs(static_cast<long>(offset)) % kListUnitsPerMinute;
  d.hundredths = std::min(99L, (units + 59) / 60);
  return d;
}

std::string SaveLatitudeText(std::int32_t y) {
  // North of the equator y is below 32 400 000.
  const Dm d = SplitForSave(kListEquatorY - y);
  return ListText("%02ld%02ld.%02ld%c", d.degrees, d.minutes, d.hundredths, d.negative ? 'S' : 'N');
}

std::string SaveLongitudeText(std::int32_t x) {
  const Dm d = SplitForSave(x - kListMeridianX);
  return ListText("%03ld%02ld.%02ld%c", d.degrees, d.minutes, d.hundredths, d.negative ? 'W' : 'E');
}

std::string ShownLatitudeText(std::int32_t y) {
  const Dm d = Split(kListEquatorY - y);
  return ListText("%02ld %02ld.%02ld%c", d.degrees, d.minutes, d.hundredths, d.negative ? 'S' : 'N');
}

std::string ShownLongitudeText(std::int32_t x) {
  const Dm d = Split(x - kListMeridianX);
  return ListText("%03ld %02ld.%02ld%c", d.degrees, d.minutes, d.hundredths, d.negative ? 'W' : 'E');
}

std::string ListGridSquareText(std::int32_t x, std::int32_t y) {
  return MaidenheadLocator(x, y, SubsquareCase::Lower);
}

std::string ListUtmText(std::int32_t x, std::int32_t y) {
  // Transverse Mercator on the WGS 84 ellipsoid, scale 0.9996.
  const double lonDeg = static_cast<double>(x - kListMeridianX) / kListUnitsPerDegree;
  const double latDeg = static_cast<double>(kListEquatorY - y) / kListUnitsPerDegree;
  if (latDeg < -80 || latDeg > 84) return {};
  const int zone = std::min(static_cast<int>((lonDeg + 180) / 6) + 1, 60);
  const char bands[] = "CDEFGHJKLMNPQRSTUVWXX";
  const char band = bands[std::clamp(static_cast<int>((latDeg + 80) / 8), 0, 20)];
  constexpr double a = 6378137.0;
  constexpr double f = 1 / 298.257223563;
  const double e2 = f * (2 - f);
  const double ep2 = e2 / (1 - e2);
  const double k0 = 0.9996;
  const double lat = latDeg * M_PI / 180;
  const double lon0 = ((zone - 1) * 6 - 180 + 3) * M_PI / 180;
  const double n = a / std::sqrt(1 - e2 * std::sin(lat) * std::sin(lat));
  const double t = std::tan(lat) * std::tan(lat);
  const double c = ep2 * std::cos(lat) * std::cos(lat);
  const double aa = std::cos(lat) * (lonDeg * M_PI / 180 - lon0);
  const double m = a * ((1 - e2 / 4 - 3 * e2 * e2 / 64 - 5 * e2 * e2 * e2 / 256) * lat -
                        (3 * e2 / 8 + 3 * e2 * e2 / 32 + 45 * e2 * e2 * e2 / 1024) * std::sin(2 * lat) +
                        (15 * e2 * e2 / 256 + 45 * e2 * e2 * e2 / 1024) * std::sin(4 * lat) -
                        (35 * e2 * e2 * e2 / 3072) * std::sin(6 * lat));
  const double easting =
      k0 * n * (aa + (1 - t + c) * aa * aa * aa / 6 + (5 - 18 * t + t * t + 72 * c - 58 * ep2) * std::pow(aa, 5) / 120) +
      500000.0;
  double northing =
      k0 * (m + n * std::tan(lat) *
                    (aa * aa / 2 + (5 - t + 9 * c + 4 * c * c) * std::pow(aa, 4) / 24 +
                     (61 - 58 * t + t * t + 600 * c - 330 * ep2) * std::pow(aa, 6) / 720));
  if (latDeg < 0) northing += 10000000.0;
  return ListText("%02d%c %06ld %07ld", zone, band, static_cast<long>(easting), static_cast<long>(northing));
}

const char* TrackColourName(int colour) {
  static constexpr const char* kNames[] = {"None",     "Blue",     "Green",   "Cyan",     "Red",
                                           "Violet",   "Orange",   "Gray",    "md Purple", "Br Blue",
                                           "Br Green", "Br Cyan",  "Br Red",  "Br Violet", "Br Yellow"};
  return colour >= 1 && colour <= 14 ? kNames[colour] : kNames[0];
}

const char* SaveDestination(std::int8_t badgeCode) {
  switch (badgeCode) {
    case badge::kWindows: return "KVNDW:";
    case badge::kMac: return "KVNDM:";
    case badge::kXWindows: return "KVNDX:";
    default: return "APRS:";
  }
}

std::string StationSaveLine(const Station& station) {
  if (!station.hasPosition()) {
    // No position to write: a status packet brings the station back
    // without one (a position line would put it at 90 N 180 W).
    return station.callsign.str() + ">APRS:>" + station.statusText.str();
  }
  const unsigned char t = static_cast<unsigned char>(station.symbolTable);
  const char table = (t == '/' || t == '\\' || std::isalnum(t)) ? station.symbolTable : '/';
  return station.callsign.str() + ">" + SaveDestination(station.badgeCode) + "!" + SaveLatitudeText(station.latitude) +
         table + SaveLongitudeText(station.longitude) + (station.symbolCode != 0 ? station.symbolCode : ' ');
}

char PendingCountCharacter(int count) {
  if (count <= 0) return ' ';
  if (count > 9) return '+';
  return static_cast<char>('0' + count);
}

}  // namespace korvane
