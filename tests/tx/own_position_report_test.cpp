#include "tx/own_position_report.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tx/closing_report.hpp"
#include "tx/direction_finding_report.hpp"
#include "tx/grid_square_report.hpp"

namespace korvane {
namespace {

constexpr std::int32_t kLatitude = 32'400'000 - (49 * 360'000 + 3 * 6'000 + 30 * 100);
constexpr std::int32_t kLongitude = 64'800'000 - (72 * 360'000 + 1 * 6'000 + 45 * 100);
// 9 October 2026 05:56 UTC with no offset.
constexpr ReportTime kNow{3'874'370'190u, 0};

OwnReportValues Own(OwnPosition position = OwnPosition::Set) {
  OwnReportValues v;
  v.callSign = "N0CALL";
  v.position = position;
  if (position == OwnPosition::Set) {
    v.latitude = kLatitude;
    v.longitude = kLongitude;
  }
  v.symbolCode = '-';
  v.phgDigits = {};
  v.positComment = "Home";
  v.systemTypeCode = 0x730;
  return v;
}

TEST(OwnPositionReport, GpsIsInUseByItsSources) {
  struct Row {
    const char* name;
    GpsSources sources;
    bool inUse;
  };
  const Row rows[] = {
      {"nothing open", {}, false},
      {"GPS port open", {.gpsPortOpen = true}, true},
      {"GPS on the HF input, HF port open", {.gpsOnHfInput = true, .hfTncOpen = true}, true},
      {"GPS on the HF input, HF port closed", {.gpsOnHfInput = true}, false},
      {"HF port open, GPS not allowed on it", {.hfTncOpen = true}, false},
      {"GPS on the VHF input, VHF port open", {.gpsOnVhfInput = true, .vhfTncOpen = true}, true},
      {"GPS on the HF input but only VHF open", {.gpsOnHfInput = true, .vhfTncOpen = true}, false},
  };
  for (const Row& r : rows) EXPECT_EQ(GpsInUse(r.sources), r.inUse) << r.name;
}

TEST(OwnPositionReport, ChoiceOfForm) {
  GpsReportValues fix;
  fix.fix = GpsFix::Held;
  fix.latitude = kLatitude;
  fix.longitude = kLongitude + 6'000 * 10;  // ten minutes east of the fixed position
  fix.course = 270;
  fix.speedMph = 60;  // 52.1 knots
  const auto with = [](GpsReportValues g, GpsSources s) {
    g.sources = s;
    return g;
  };
  struct Row {
    const char* name;
    OwnReportValues own;
    GpsReportValues gps;
    std::optional<std::string> report;
  };
  const Row rows[] = {
      {"no GPS: the fixed form", Own(), {}, "=4903.50N/07201.75W- Home -227-<730>\r"},
      {"GPS allowed on a closed TNC port: the fixed form", Own(), with(fix, {.gpsOnVhfInput = true}),
       "=4903.50N/07201.75W- Home -227-<730>\r"},
      {"GPS on the VHF input: the GPS form", Own(), with(fix, {.gpsOnVhfInput = true, .vhfTncOpen = true}),
       "@090556z4903.50N/07151.75W-270/052/ -227-<730>\r"},
      {"GPS fix without an own position still goes out", Own(OwnPosition::Unset),
       with(fix, {.gpsPortOpen = true}), "@090556z4903.50N/07151.75W-270/052/ -227-<730>\r"},
      {"GPS without a fix keeps its course and speed on the fixed position", Own(),
       [&] {
         GpsReportValues g = with(fix, {.gpsPortOpen = true});
         g.fix = GpsFix::None;
         return g;
       }(),
       "@090556z4903.50N/07201.75W-270/052/ -227-<730>\r"},
      {"a fix held at longitude 0 is no position", Own(),
       [&] {
         GpsReportValues g = with(fix, {.gpsPortOpen = true});
         g.longitude = 0;
         return g;
       }(),
       "@090556z4903.50N/07201.75W-270/052/ -227-<730>\r"},
      {"course beyond 360 as 0, speed within three digits", Own(),
       [&] {
         GpsReportValues g = with(fix, {.gpsPortOpen = true});
         g.course = 400;
         g.speedMph = 2000;
         return g;
       }(),
       "@090556z4903.50N/07151.75W-000/999/ -227-<730>\r"},
      {"negative course and speed as 0", Own(),
       [&] {
         GpsReportValues g = with(fix, {.gpsPortOpen = true});
         g.course = -1;
         g.speedMph = -5;
         return g;
       }(),
       "@090556z4903.50N/07151.75W-000/000/ -227-<730>\r"},
      {"no GPS and no own position: nothing", Own(OwnPosition::Unset), {}, std::nullopt},
      {"GPS without a fix and no own position: nothing", Own(OwnPosition::Unset), with({}, {.gpsPortOpen = true}),
       std::nullopt},
  };
  for (const Row& r : rows) EXPECT_EQ(OwnPositionReport(r.own, r.gps, kNow), r.report) << r.name;
}

TEST(OwnPositionReport, KnotsAreTruncated) {
  EXPECT_EQ(KnotsFromMph(0), 0);
  EXPECT_EQ(KnotsFromMph(1), 0);   // 0.87
  EXPECT_EQ(KnotsFromMph(2), 1);   // 1.74
  EXPECT_EQ(KnotsFromMph(41), 35);  // 35.63
  EXPECT_EQ(KnotsFromMph(115), 99);  // 99.93
  EXPECT_EQ(KnotsFromMph(-41), -35);  // toward zero
}

TEST(FixedPositionReports, NothingWithoutAnOwnPosition) {
  const OwnReportValues unset = Own(OwnPosition::Unset);
  EXPECT_EQ(ClosingReport(unset, kNow), std::nullopt);
  EXPECT_EQ(DirectionFindingReport(unset, {88, 5}, kNow), std::nullopt);
  EXPECT_EQ(GridSquareReport(unset), std::nullopt);
  OwnReportValues outside = Own();
  outside.longitude = -1;
  EXPECT_EQ(GridSquareReport(outside), std::nullopt);
}

TEST(FixedPositionReports, DirectionFindingFieldsKeepTheirWidth) {
  struct Row {
    const char* name;
    DirectionFindingValues df;
    const char* tail;
  };
  const Row rows[] = {
      {"bearing and quality", {88, 5}, "\\088/005/\r"},
      {"bearing 360", {360, 9}, "\\360/009/\r"},
      {"bearing beyond 360 as 0", {400, 9}, "\\000/009/\r"},
      {"negative values as 0", {-10, -1}, "\\000/000/\r"},
      {"quality within three digits", {10, 5000}, "\\010/999/\r"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(DirectionFindingReport(Own(), r.df, kNow), std::string("@090556z4903.50N/07201.75W") + r.tail)
        << r.name;
  }
}

}  // namespace
}  // namespace korvane
