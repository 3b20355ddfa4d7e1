#include "devices/gps/gps_state.hpp"

#include <algorithm>
#include <cstdint>

namespace korvane {

namespace {

constexpr std::int32_t kSecondsPerMinute = 60;

}  // namespace

void ApplyLiveReading(GpsState& s, const NmeaReading& r, OwnStationUpdate own, GpsOwnStation& station) {
  const bool updateOwn = own == OwnStationUpdate::On;
  if (r.counts != SentenceCounts::None) ++s.sentenceCount;
  if (r.counts == SentenceCounts::SentenceAndFix) ++s.fixCount;
  if (r.statusCode != nmea_status::kNone) s.statusCode = r.statusCode;
  if (r.time) {
    s.timeDifference = *r.time - s.previousTime;
    s.previousTime = *r.time;
  }
  if (r.position) {
    s.position = *r.position;
    if (r.counts == SentenceCounts::SentenceAndFix) s.fixPosition = *r.position;
    if (updateOwn) station.MoveOwnStation(*r.position);
  }
  if (r.altitudeFeet) {
    s.altitudeFeet = *r.altitudeFeet;
    if (updateOwn) station.SetOwnAltitude(*r.altitudeFeet);
    const std::int64_t climb = (static_cast<std::int64_t>(*r.altitudeFeet) - s.previousAltitude) * kSecondsPerMinute;
    const std::int64_t rate = s.timeDifference != 0 ? climb / s.timeDifference : climb;
    s.climbRate = static_cast<std::int32_t>(std::clamp<std::int64_t>(rate, INT32_MIN, INT32_MAX));
    s.previousAltitude = *r.altitudeFeet;
  }
  if (r.motion) {
    s.course = r.motion->course;
    s.speedMph = r.motion->speedMph;
    if (r.motion->trust == CourseTrust::Trusted) s.trustedCourse = r.motion->course;
    if (updateOwn) station.SetOwnMotion(r.motion->course, r.motion->speedMph);
  }
}

GpsReportValues GpsReportValuesOf(const GpsState& s) {
  GpsReportValues values;
  values.fix = s.position.known() ? GpsFix::Held : GpsFix::None;
  values.longitude = s.position.x;
  values.latitude = s.position.y;
  values.course = s.course;
  values.speedMph = s.speedMph;
  return values;
}

}  // namespace korvane
