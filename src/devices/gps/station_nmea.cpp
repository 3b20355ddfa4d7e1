#include "devices/gps/station_nmea.hpp"

#include "devices/gps/nmea_reading.hpp"

namespace korvane {

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHalfDay = kDay / 2;
constexpr std::int64_t kHour = 3600;

}  // namespace

ClockSeconds PositionClockSeconds(std::int32_t timeOfDay, PositionTimeBase base) {
  const std::int64_t offset = static_cast<std::int64_t>(base.utcOffsetHours) * kHour;
  const std::int64_t universalNow = static_cast<std::int64_t>(base.now) - offset;
  const std::int64_t sinceMidnight = (universalNow % kDay + kDay) % kDay;
  std::int64_t universal = universalNow - sinceMidnight + timeOfDay;
  if (universal > universalNow + kHalfDay) universal -= kDay;
  if (universal < universalNow - kHalfDay) universal += kDay;
  return static_cast<ClockSeconds>(universal + offset);
}

int ReadNmeaForStation(std::string_view sentence, DecodedReport& report, PositionTimeBase base) {
  const std::optional<NmeaReading> reading = ReadNmeaLine(sentence);
  if (!reading) return kNoFixCode;
  if (reading->time) report.time = PositionClockSeconds(*reading->time, base);
  if (reading->position) {
    report.longitude = reading->position->x;
    report.latitude = reading->position->y;
  }
  if (reading->altitudeFeet) report.altitude = *reading->altitudeFeet;
  if (reading->motion) {
    report.course = reading->motion->course;
    report.speed = reading->motion->speedMph;
  }
  if (reading->fixQuality) return static_cast<int>(*reading->fixQuality);
  return kNoFixCode;
}

}  // namespace korvane
