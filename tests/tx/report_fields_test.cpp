#include "tx/report_fields.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace korvane {
namespace {

struct Dms {
  std::int32_t degrees, minutes, seconds, hundredths;
};

std::int64_t Units(Dms a) {
  return std::int64_t{a.degrees} * 360'000 + a.minutes * 6'000 + a.seconds * 100 + a.hundredths;
}
std::int32_t North(Dms a) { return static_cast<std::int32_t>(32'400'000 - Units(a)); }
std::int32_t South(Dms a) { return static_cast<std::int32_t>(32'400'000 + Units(a)); }
std::int32_t West(Dms a) { return static_cast<std::int32_t>(64'800'000 - Units(a)); }
std::int32_t East(Dms a) { return static_cast<std::int32_t>(64'800'000 + Units(a)); }

TEST(ReportFields, LatitudeText) {
  struct Row {
    const char* name;
    std::int32_t latitude;
    const char* text;
  };
  const Row rows[] = {
      {"example", North({49, 3, 30, 0}), "4903.50N"},
      {"seconds truncated, never carried into the minutes", North({40, 44, 59, 99}), "4044.98N"},
      {"hundredths of a second ignored", North({12, 0, 0, 99}), "1200.00N"},
      {"southern hemisphere", South({33, 52, 12, 0}), "3352.20S"},
      {"equator is north", 32'400'000, "0000.00N"},
      {"one unit south of the equator", 32'400'001, "0000.00S"},
      {"north pole", 0, "9000.00N"},
      {"south pole", 64'800'000, "9000.00S"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ReportLatitudeText(r.latitude), r.text) << r.name;
    EXPECT_EQ(ReportLatitudeText(r.latitude).size(), 8u) << r.name;
  }
}

TEST(ReportFields, LongitudeText) {
  struct Row {
    const char* name;
    std::int32_t longitude;
    const char* text;
  };
  const Row rows[] = {
      {"example", West({72, 1, 45, 0}), "07201.75W"},
      {"eastern hemisphere", East({151, 12, 36, 50}), "15112.60E"},
      {"seconds truncated", West({5, 59, 59, 99}), "00559.98W"},
      {"greenwich is west", 64'800'000, "00000.00W"},
      {"one unit east of greenwich", 64'800'001, "00000.00E"},
      {"180 west", 0, "18000.00W"},
      {"180 east", 129'600'000, "18000.00E"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ReportLongitudeText(r.longitude), r.text) << r.name;
    EXPECT_EQ(ReportLongitudeText(r.longitude).size(), 9u) << r.name;
  }
}

TEST(ReportFields, MaidenheadLocator) {
  struct Row {
    const char* name;
    std::int32_t longitude, latitude;
    const char* locator;
  };
  const Row rows[] = {
      {"example position", West({72, 1, 45, 0}), North({49, 3, 30, 0}), "FN39XB"},
      {"newington", West({72, 43, 38, 0}), North({41, 42, 53, 0}), "FN31PR"},
      {"south and east", East({151, 12, 0, 0}), South({33, 52, 0, 0}), "QF56OD"},
      {"greenwich on the equator", 64'800'000, 32'400'000, "JJ00AA"},
      {"just west of 180 east", 129'599'999, 32'400'000, "RJ90XA"},
      {"outside the coordinates", -1, 32'400'000, ""},
  };
  for (const Row& r : rows) EXPECT_EQ(MaidenheadLocator(r.longitude, r.latitude), r.locator) << r.name;
}

TEST(ReportFields, LocationTrailer) {
  struct Row {
    const char* name;
    const char* state;
    const char* county;
    const char* city;
    const char* trailer;
  };
  const Row rows[] = {
      {"example", "NJ", "MID", "Trenton", "-NJMIDTrenton "},
      {"long city cut to eight", "PA", "PHI", "Philadelphia", "-PAPHIPhiladel"},
      {"short city padded to eight", "NY", "WES", "Rye", "-NYWESRye     "},
      {"empty city adds nothing", "NJ", "MID", "", "-NJMID"},
      {"longer state and county cut", "NJX", "MIDDLESEX", "Edison", "-NJMIDEdison  "},
      {"one-letter state", "N", "MID", "Trenton", ""},
      {"two-letter county", "NJ", "MI", "Trenton", ""},
      {"nothing entered", "", "", "", ""},
  };
  for (const Row& r : rows) EXPECT_EQ(LocationTrailer(r.state, r.county, r.city), r.trailer) << r.name;
}

TEST(ReportFields, VersionTrailer) {
  EXPECT_EQ(VersionTrailer(0x730), "-227-<730>");
  EXPECT_EQ(VersionTrailer(0x530), "-227-<530>");
  EXPECT_EQ(VersionTrailer(0x30), "-227-<030>");  // at least three digits
  EXPECT_EQ(VersionTrailer(0x1A30), "-227-<1a30>");  // lower case, never cut
}

TEST(ReportFields, VersionDestination) {
  OwnReportValues v;
  v.position = OwnPosition::Set;
  v.longitude = West({72, 1, 45, 0});
  v.latitude = North({49, 3, 30, 0});
  struct Row {
    const char* name;
    std::int16_t masterMode;
    OwnPosition position;
    std::int32_t longitude;
    const char* destination;
  };
  const Row rows[] = {
      {"normal", 0, OwnPosition::Set, v.longitude, "KVX227"},
      {"weather only", 1, OwnPosition::Set, v.longitude, "KVX227"},
      {"space mode: own locator", kSpaceMasterMode, OwnPosition::Set, v.longitude, "FN39XB"},
      {"space mode, position unset", kSpaceMasterMode, OwnPosition::Unset, v.longitude, "KVX227"},
      {"space mode, longitude on the edge", kSpaceMasterMode, OwnPosition::Set, 0, "KVX227"},
      {"space mode, longitude at 180 east", kSpaceMasterMode, OwnPosition::Set, 129'600'000, "KVX227"},
  };
  for (const Row& r : rows) {
    OwnReportValues values = v;
    values.masterMode = r.masterMode;
    values.position = r.position;
    values.longitude = r.longitude;
    EXPECT_EQ(VersionDestination(values), r.destination) << r.name;
  }
}

}  // namespace
}  // namespace korvane
