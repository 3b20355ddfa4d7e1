// The "NMEA Heads Up Display": its boxes and the arithmetic of its sky
// plot, navigation panel and heading tape, as plain values the window draws.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.hpp"

namespace korvane {

inline constexpr int kNmeaDisplayWidth = 620;
inline constexpr int kNmeaDisplayHeight = 400;

// The boxes, by number; box 10 (the sky plot), 12 (the status icon) and
// 20 (the "DOP" label) have no frame.
enum class NmeaBox : int {
  Date = 0, Time = 1, Longitude = 2, EastWest = 3, Latitude = 4, NorthSouth = 5, Altitude = 6, AltitudeUnit = 7,
  Sentence = 8, Empty = 9, SkyPlot = 10, HeadingTape = 11, StatusIcon = 12, SatellitesUsed = 13, PercentGood = 14,
  GridSquare = 15, DopLabel = 20, Pdop = 21, Hdop = 22, Vdop = 23, Distance = 24, TimeToGo = 25, Arrival = 26,
  AngleError = 27,
};
Rect NmeaBoxRect(NmeaBox box);
// The boxes framed by a window update, in order.
const std::vector<NmeaBox>& FramedNmeaBoxes();

// The satellite's signal row: y from 6n + 4 to 6n + 8, x from 265 to 392.
Rect SignalRow(int satellite);
// The bar of a signal-to-noise ratio: 2 pixels a dB from x 265.
Rect SignalBar(int satellite, int snr);

// A satellite on the sky plot centred at `centre` with radius 100: r = 100
// cos(elevation), at the screen angle 90 - azimuth.
Point SkyPlotPoint(Point centre, double elevationDegrees, double azimuthDegrees);
// The hue ramp index of satellite n: 256 n / 32 rounded, at most 255.
int SatelliteHueIndex(int satellite);

// The bearing minus the course brought into -180 .. 180.
int AngleError(int bearing, int course);
// The steering bar's signed length in pixels: 3 a degree, within 45 degrees.
int SteeringBarPixels(int angleError);

// "Time To Dest %3ld hr %2ld min" for a distance and speed above 0, and
// the arrival seconds after `now`.
std::string TimeToGoText(double miles, int speedMph);
std::int64_t ArrivalSeconds(double miles, int speedMph);

// One tick of the heading tape, at x from the tape's left edge.
struct TapeTick {
  int x = 0;
  int height = 15;            // 15 a 5-degree tick, 20 every 15 degrees
  bool wide = false;          // a 2-pixel pen every 45 degrees
  std::string heading;        // "%03d" every 15 degrees
  std::string pointName;      // " N", "NE", ... every 45 degrees
  bool operator==(const TapeTick&) const = default;
};
// The ticks of a tape 270 pixels wide centred on `course` (3 pixels a
// degree, a tick every 5 degrees); any course, negative too, wraps into 0..359.
std::vector<TapeTick> HeadingTapeTicks(int course);

}  // namespace korvane
