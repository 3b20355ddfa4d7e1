#include "tx/object_report.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tx/report_line.hpp"

namespace korvane {
namespace {

constexpr std::int32_t kLatitude = 32'400'000 - (49 * 360'000 + 3 * 6'000 + 30 * 100);
constexpr std::int32_t kLongitude = 64'800'000 - (72 * 360'000 + 1 * 6'000 + 45 * 100);
// 9 October 2026 05:56:30, local time one hour ahead of UTC.
constexpr ClockSeconds kNowLocal = 3'874'370'190u + 3600;
constexpr ReportTime kNow{kNowLocal, 1};
constexpr ClockSeconds kSetLocal = kNowLocal - 46 * 60;  // 05:10 UTC

Station OwnObject() {
  Station s;
  s.callsign = "LEADER";
  s.status = StationStatus::InUse;
  s.objectState = '+';
  s.symbolTable = '/';
  s.symbolCode = '>';
  s.latitude = kLatitude;
  s.longitude = kLongitude;
  s.course = 88;
  s.speed = 36;
  s.objectComment = "Convoy lead";
  s.objectTime = kSetLocal;
  return s;
}

TEST(ObjectReport, ValuesOfAStationRecord) {
  const InternalPoint reckoned{kLongitude + 6'000, kLatitude};
  struct Row {
    const char* name;
    void (*change)(Station&);
    ObjectLiveness liveness;
    const char* report;
  };
  const Row rows[] = {
      {"own object", [](Station&) {}, ObjectLiveness::Live,
       ";LEADER   *090510z4903.50N/07201.75W>088/036 Convoy lead\r"},
      {"killed", [](Station&) {}, ObjectLiveness::Killed,
       ";LEADER   _090510z4903.50N/07201.75W>088/036 Convoy lead\r"},
      {"marked for dead reckoning: the reckoned position, now and DR",
       [](Station& s) { s.deadReckoningOn = 1; }, ObjectLiveness::Live,
       ";LEADER   *090556z4903.50N/07200.75W>088/036 Convoy lead DR\r"},
      {"back-slash table kept", [](Station& s) { s.symbolTable = '\\'; }, ObjectLiveness::Live,
       ";LEADER   *090510z4903.50N\\07201.75W>088/036 Convoy lead\r"},
      {"any other table goes out as /", [](Station& s) { s.symbolTable = 'D'; }, ObjectLiveness::Live,
       ";LEADER   *090510z4903.50N/07201.75W>088/036 Convoy lead\r"},
      {"altitude", [](Station& s) { s.altitude = 1500; }, ObjectLiveness::Live,
       ";LEADER   *090510z4903.50N/07201.75W>088/036/A=001500 Convoy lead\r"},
      {"altitude without speed is not sent", [](Station& s) {
         s.altitude = 1500;
         s.speed = 0;
       },
       ObjectLiveness::Live, ";LEADER   *090510z4903.50N/07201.75W> Convoy lead\r"},
      {"negative speed as standing", [](Station& s) { s.speed = -3; }, ObjectLiveness::Live,
       ";LEADER   *090510z4903.50N/07201.75W> Convoy lead\r"},
      {"course beyond 360 as 0, speed within three digits", [](Station& s) {
         s.course = 720;
         s.speed = 1200;
       },
       ObjectLiveness::Live, ";LEADER   *090510z4903.50N/07201.75W>000/999 Convoy lead\r"},
      {"nine-character name fills the field", [](Station& s) { s.callsign = "ABCDEFGHI"; }, ObjectLiveness::Live,
       ";ABCDEFGHI*090510z4903.50N/07201.75W>088/036 Convoy lead\r"},
      {"name with a space inside", [](Station& s) { s.callsign = "EOC 2"; }, ObjectLiveness::Live,
       ";EOC 2    *090510z4903.50N/07201.75W>088/036 Convoy lead\r"},
      {"empty comment", [](Station& s) { s.objectComment = ""; }, ObjectLiveness::Live,
       ";LEADER   *090510z4903.50N/07201.75W>088/036 \r"},
  };
  for (const Row& r : rows) {
    Station s = OwnObject();
    r.change(s);
    EXPECT_EQ(ObjectReport(ObjectReportValuesOf(s, r.liveness, reckoned), kNow), r.report) << r.name;
  }
}

TEST(ObjectReport, ReckonedPositionOnlyForAMarkedRecord) {
  const InternalPoint reckoned{kLongitude + 6'000, kLatitude};
  Station s = OwnObject();
  // Not marked: a reckoned position handed in is not used.
  ObjectReportValues v = ObjectReportValuesOf(s, ObjectLiveness::Live, reckoned);
  EXPECT_EQ(v.reckonedPosition, std::nullopt);
  // Marked, but the maps had no reckoned position: the stored one, no DR.
  s.deadReckoningOn = 1;
  v = ObjectReportValuesOf(s, ObjectLiveness::Live, std::nullopt);
  EXPECT_EQ(ObjectReport(v, kNow), ";LEADER   *090510z4903.50N/07201.75W>088/036 Convoy lead\r");
  v = ObjectReportValuesOf(s, ObjectLiveness::Live, reckoned);
  EXPECT_EQ(v.reckonedPosition, reckoned);
  EXPECT_EQ(v.name, "LEADER");
  EXPECT_EQ(v.comment, "Convoy lead");
  EXPECT_EQ(v.objectTime, kSetLocal);
}

TEST(ObjectReport, LongCommentIsCutAndTheDrMarkKept) {
  ObjectReportValues v = ObjectReportValuesOf(OwnObject(), ObjectLiveness::Live, std::nullopt);
  v.comment = std::string(400, 'c');
  v.reckonedPosition = InternalPoint{kLongitude, kLatitude};
  const std::string report = ObjectReport(v, kNow);
  const std::string head = ";LEADER   *090556z4903.50N/07201.75W>088/036 ";
  EXPECT_EQ(report, head + std::string(kMaxReportLineLength - head.size() - 3, 'c') + " DR\r");
}

}  // namespace
}  // namespace korvane
