#include "tx/position_report.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tx/own_line.hpp"

namespace korvane {
namespace {

// 49 03 30 N, 72 01 45 W: the example station.
constexpr std::int32_t kExampleLatitude = 32'400'000 - (49 * 360'000 + 3 * 6'000 + 30 * 100);
constexpr std::int32_t kExampleLongitude = 64'800'000 - (72 * 360'000 + 1 * 6'000 + 45 * 100);

OwnReportValues ExampleValues() {
  OwnReportValues v;
  v.callSign = "N0CALL";
  v.position = OwnPosition::Set;
  v.latitude = kExampleLatitude;
  v.longitude = kExampleLongitude;
  v.symbolTable = '/';
  v.symbolCode = '-';
  v.phgDigits = {'5', '1', '3', '2'};
  v.positComment = "Korvane 2.2.7";
  v.state = "NJ";
  v.county = "MID";
  v.city = "Trenton";
  v.systemTypeCode = 0x530;
  return v;
}

TEST(PositionReport, FixedReportForms) {
  struct Row {
    const char* name;
    void (*change)(OwnReportValues&);
    const char* report;
  };
  const Row rows[] = {
      {"example with PHG", [](OwnReportValues&) {},
       "=4903.50N/07201.75W-PHG5132/Korvane 2.2.7 -NJMIDTrenton -227-<530>\r"},
      {"no PHG when the first digit is NUL", [](OwnReportValues& v) { v.phgDigits = {}; },
       "=4903.50N/07201.75W- Korvane 2.2.7 -NJMIDTrenton -227-<530>\r"},
      {"default PHG digits give the PHG form", [](OwnReportValues& v) { v.phgDigits = {'0', '0', '0', '0'}; },
       "=4903.50N/07201.75W-PHG0000/Korvane 2.2.7 -NJMIDTrenton -227-<530>\r"},
      {"no location trailer: version trailer after one space",
       [](OwnReportValues& v) {
         v.phgDigits = {};
         v.county = "MI";
       },
       "=4903.50N/07201.75W- Korvane 2.2.7 -227-<530>\r"},
      {"location without city", [](OwnReportValues& v) { v.city.clear(); },
       "=4903.50N/07201.75W-PHG5132/Korvane 2.2.7 -NJMID-227-<530>\r"},
      {"south and east, alternate table",
       [](OwnReportValues& v) {
         v.latitude = 32'400'000 + (33 * 360'000 + 52 * 6'000 + 12 * 100);
         v.longitude = 64'800'000 + (151 * 360'000 + 12 * 6'000 + 36 * 100);
         v.symbolTable = '\\';
         v.symbolCode = 'k';
         v.state.clear();
         v.systemTypeCode = 0x730;
       },
       "=3352.20S\\15112.60EkPHG5132/Korvane 2.2.7 -227-<730>\r"},
      {"empty comment", [](OwnReportValues& v) { v.positComment.clear(); },
       "=4903.50N/07201.75W-PHG5132/ -NJMIDTrenton -227-<530>\r"},
  };
  for (const Row& r : rows) {
    OwnReportValues v = ExampleValues();
    r.change(v);
    EXPECT_EQ(FixedPositionReport(v), r.report) << r.name;
  }
}

TEST(PositionReport, LongCommentIsKeptWhole) {
  // The longest comment the settings hold carries the line past 128 bytes;
  // it is built whole, never cut or written past a buffer.
  OwnReportValues v = ExampleValues();
  v.positComment = std::string(127, 'c');
  const std::string report = FixedPositionReport(v);
  EXPECT_EQ(report, "=4903.50N/07201.75W-PHG5132/" + v.positComment + " -NJMIDTrenton -227-<530>\r");
  EXPECT_GT(report.size(), 128u);
}

TEST(OwnLine, CallsignDestinationAndFixedReport) {
  struct Row {
    const char* name;
    void (*change)(OwnReportValues&);
    const char* line;
  };
  const Row rows[] = {
      {"example", [](OwnReportValues&) {},
       "N0CALL>KVX227:=4903.50N/07201.75W-PHG5132/Korvane 2.2.7 -NJMIDTrenton -227-<530>\r"},
      {"space mode: the locator is the destination",
       [](OwnReportValues& v) { v.masterMode = kSpaceMasterMode; },
       "N0CALL>FN39XB:=4903.50N/07201.75W-PHG5132/Korvane 2.2.7 -NJMIDTrenton -227-<530>\r"},
      {"position unset: empty information field", [](OwnReportValues& v) { v.position = OwnPosition::Unset; },
       "N0CALL>KVX227:"},
      {"position unset in space mode",
       [](OwnReportValues& v) {
         v.position = OwnPosition::Unset;
         v.masterMode = kSpaceMasterMode;
       },
       "N0CALL>KVX227:"},
      {"callsign with SSID", [](OwnReportValues& v) {
         v.callSign = "W1AW-9";
         v.phgDigits = {};
       },
       "W1AW-9>KVX227:=4903.50N/07201.75W- Korvane 2.2.7 -NJMIDTrenton -227-<530>\r"},
  };
  for (const Row& r : rows) {
    OwnReportValues v = ExampleValues();
    r.change(v);
    EXPECT_EQ(OwnLine(v), r.line) << r.name;
  }
}

}  // namespace
}  // namespace korvane
