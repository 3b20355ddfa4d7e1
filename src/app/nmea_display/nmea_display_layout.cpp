/*
 * Turns numbers into the places and texts the display window paints, with no drawing of its own.
 * NmeaBoxRect holds the fixed geometry, and the other functions convert satellite, navigation and
 * course values into pixels, an index, text or seconds. The functions keep no state between calls,
 * so the window can call them in whatever order a sentence needs. Angles come in as degrees and
 * are wrapped or clamped here, which lets callers pass raw differences and negative courses.
 */
#include "app/nmea_display/nmea_display_layout.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace korvane {

namespace {

constexpr int kTapeWidth = 270;
constexpr int kPixelsPerDegree = 3;
constexpr int kTickDegrees = 5;
// The signal rows are 392 - 265 = 127 pixels wide, so at 2 pixels a dB a bar fills its row from 64
// dB up.
constexpr int kSignalLeft = 265;
constexpr int kSignalRight = 392;
constexpr std::array<const char*, 8> kPointNames = {" N", "NE", " E", "SE", " S", "SW", " W", "NW"};

// C++ gives a negative remainder for a negative number, so 360 is added before the second
// remainder: -40 becomes -40, then 320. 360 itself becomes 0.
int Wrap360(int degrees) { return ((degrees % 360) + 360) % 360; }

}  // namespace

// Coordinates are window pixels. The switch has no default, so a new enumerator needs its own case
// here, and an entry in FramedNmeaBoxes if it is to have a frame.
Rect NmeaBoxRect(NmeaBox box) {
  switch (box) {
    case NmeaBox::Date: return {.top = 1, .left = 2, .bottom = 21, .right = 102};
    case NmeaBox::Time: return {.top = 1, .left = 105, .bottom = 21, .right = 197};
    case NmeaBox::Longitude: return {.top = 21, .left = 2, .bottom = 41, .right = 102};
    case NmeaBox::EastWest: return {.top = 21, .left = 105, .bottom = 41, .right = 140};
    case NmeaBox::Latitude: return {.top = 41, .left = 2, .bottom = 61, .right = 102};
    case NmeaBox::NorthSouth: return {.top = 41, .left = 105, .bottom = 61, .right = 140};
    case NmeaBox::Altitude: return {.top = 61, .left = 2, .bottom = 81, .right = 102};
    case NmeaBox::AltitudeUnit: return {.top = 61, .left = 105, .bottom = 81, .right = 140};
    case NmeaBox::Sentence: return {.top = 348, .left = 4, .bottom = 368, .right = 596};
    case NmeaBox::Empty: return {.top = 368, .left = 4, .bottom = 388, .right = 596};
    case NmeaBox::SkyPlot: return {.top = 4, .left = 396, .bottom = 204, .right = 596};
    // 270 pixels wide, which must stay equal to kTapeWidth: the ticks are computed from that
    // constant and not from this rectangle.
    case NmeaBox::HeadingTape: return {.top = 252, .left = 4, .bottom = 312, .right = 274};
    case NmeaBox::StatusIcon: return {.top = 45, .left = 142, .bottom = 77, .right = 174};
    case NmeaBox::SatellitesUsed: return {.top = 83, .left = 146, .bottom = 101, .right = 178};
    case NmeaBox::PercentGood: return {.top = 83, .left = 2, .bottom = 101, .right = 146};
    case NmeaBox::GridSquare: return {.top = 22, .left = 142, .bottom = 42, .right = 198};
    case NmeaBox::DopLabel: return {.top = 0, .left = 208, .bottom = 20, .right = 248};
    case NmeaBox::Pdop: return {.top = 20, .left = 208, .bottom = 40, .right = 248};
    case NmeaBox::Hdop: return {.top = 40, .left = 208, .bottom = 60, .right = 248};
    case NmeaBox::Vdop: return {.top = 60, .left = 208, .bottom = 80, .right = 248};
    case NmeaBox::Distance: return {.top = 252, .left = 285, .bottom = 276, .right = 596};
    case NmeaBox::TimeToGo: return {.top = 276, .left = 285, .bottom = 300, .right = 596};
    case NmeaBox::Arrival: return {.top = 300, .left = 285, .bottom = 324, .right = 596};
    case NmeaBox::AngleError: return {.top = 324, .left = 284, .bottom = 348, .right = 595};
  }
  return {};
}

const std::vector<NmeaBox>& FramedNmeaBoxes() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<NmeaBox> boxes = {
      NmeaBox::Date, NmeaBox::Time, NmeaBox::Longitude, NmeaBox::EastWest, NmeaBox::Latitude, NmeaBox::NorthSouth,
      NmeaBox::Altitude, NmeaBox::AltitudeUnit, NmeaBox::Sentence, NmeaBox::Empty, NmeaBox::HeadingTape,
      NmeaBox::SatellitesUsed, NmeaBox::PercentGood, NmeaBox::GridSquare, NmeaBox::Pdop, NmeaBox::Hdop,
      NmeaBox::Vdop, NmeaBox::Distance, NmeaBox::TimeToGo, NmeaBox::Arrival, NmeaBox::AngleError};
  return boxes;
}

Rect SignalRow(int satellite) {
  return {.top = 6 * satellite + 4, .left = kSignalLeft, .bottom = 6 * satellite + 8, .right = kSignalRight};
}

Rect SignalBar(int satellite, int snr) {
  Rect bar = SignalRow(satellite);
  // An snr of 0 gives a bar of no width and 40 one that ends at x 345. The clamp keeps a negative
  // or very large reading inside the row.
  bar.right = std::clamp(kSignalLeft + 2 * snr, kSignalLeft, kSignalRight);
  return bar;
}

Point SkyPlotPoint(Point centre, double elevationDegrees, double azimuthDegrees) {
  // The horizon (elevation 0) lies on the rim at r = 100 and the zenith in the centre at r = 0. An
  // elevation of 60 gives r = 50.
  const double r = 100.0 * std::cos(elevationDegrees * std::numbers::pi / 180.0);
  // Azimuth runs clockwise from north, the mathematical angle anticlockwise from east. Azimuth 90
  // becomes angle 0, to the right of the centre, and azimuth 270 becomes -180, then 180.
  double a = 90.0 - azimuthDegrees;
  if (a < 0) a += 360.0;
  const double radians = a * std::numbers::pi / 180.0;
  return {.h = centre.h + static_cast<int>(std::trunc(r * std::cos(radians))),
          .v = centre.v - static_cast<int>(std::trunc(r * std::sin(radians)))};
}

int SatelliteHueIndex(int satellite) {
  // Satellite 1 gives 8 and satellite 31 gives 248. Satellite 32 would give 256, one past the end
  // of the ramp, hence the clamp.
  return std::clamp(static_cast<int>(std::lround(256.0 * satellite / 32.0)), 0, 255);
}

int AngleError(int bearing, int course) {
  // Bearing 350 on course 10 gives 340, then -20: the target is 20 degrees to the left. Exactly
  // 180 and -180 are both left as they are.
  int e = bearing - course;
  while (e > 180) e -= 360;
  while (e < -180) e += 360;
  return e;
}

// The limit of 45 degrees is 135 pixels, half the width of the tape, so the bar and the tape share
// one scale.
int SteeringBarPixels(int angleError) { return std::clamp(angleError, -45, 45) * kPixelsPerDegree; }

std::string TimeToGoText(double miles, int speedMph) {
  if (speedMph <= 0) return {};
  const double hours = miles / speedMph;
  // The time is held in whole hundredths of an hour. 45 miles at 60 mph is 0.75 hours, u = 75,
  // which prints as 0 hours and 75 * 60 / 100 = 45 minutes.
  const long u = static_cast<long>(std::trunc(100.0 * hours));
  char text[48];
  std::snprintf(text, sizeof text, "Time To Dest %3ld hr %2ld min", u / 100, (u % 100) * 60 / 100);
  return text;
}

std::int64_t ArrivalSeconds(double miles, int speedMph) {
  if (speedMph <= 0) return 0;
  return static_cast<std::int64_t>(std::trunc(60.0 * (miles / speedMph) * 60.0));
}

std::vector<TapeTick> HeadingTapeTicks(int course) {
  const int c = Wrap360(course);
  std::vector<TapeTick> ticks;
  // The tape's left edge shows the course minus 45 degrees; the first tick
  // is the first multiple of 5 at or after it.
  int x = 15 - (c % kTickDegrees) * kPixelsPerDegree;
  // Course 92 has remainder 2, so x = 15 - 6 = 9 and the first tick is 92 - 45 + 3 = 50 degrees. A
  // course that is itself a multiple of 5 starts at x 15, 40 degrees left of the course.
  int degrees = c - 45 + (x / kPixelsPerDegree);
  for (; x < kTapeWidth; x += kTickDegrees * kPixelsPerDegree, degrees += kTickDegrees) {
    // The running degrees may be below 0 or above 359 near north, so each tick is wrapped before
    // it is tested and labelled. This also keeps heading / 45 within the eight point names.
    const int heading = Wrap360(degrees);
    TapeTick tick;
    tick.x = x;
    if (heading % 15 == 0) {
      tick.height = 20;
      char text[8];
      std::snprintf(text, sizeof text, "%03d", heading);
      tick.heading = text;
    }
    if (heading % 45 == 0) {
      tick.wide = true;
      tick.pointName = kPointNames[static_cast<std::size_t>(heading / 45)];
    }
    ticks.push_back(std::move(tick));
  }
  return ticks;
}

}  // namespace korvane
