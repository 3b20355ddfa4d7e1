// Every outgoing line byte for byte, and every line read back by the
// program's own intake, as another station hears it, to what was meant.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/line_intake.hpp"
#include "core/port_code.hpp"
#include "core/station_table.hpp"
#include "outgoing_line_table.hpp"
#include "support/core_fakes.hpp"
#include "tx/report_line.hpp"

namespace korvane {
namespace {

using golden::Meant;
using golden::OutgoingLineRow;

constexpr const char* kSender = "W1XYZ";

TEST(OutgoingLines, ByteForByte) {
  for (const OutgoingLineRow& r : golden::OutgoingLineRows()) {
    EXPECT_EQ(r.line, r.expected) << r.name;
    if (!r.line) continue;
    EXPECT_TRUE(r.line->ends_with('\r')) << r.name;
    EXPECT_EQ(r.line->find('\r'), r.line->size() - 1) << r.name << ": one carriage return, at the end";
    EXPECT_LE(r.line->size(), kMaxReportLineLength + 1) << r.name;
    for (const char c : *r.line) {
      const auto b = static_cast<unsigned char>(c);
      EXPECT_TRUE(c == '\r' || (b >= 32 && b != 127 && c != '|' && c != '~'))
          << r.name << ": byte " << static_cast<int>(b);
    }
  }
}

void ExpectMeant(const OutgoingLineRow& r) {
  fakes::ReceptionRig rig({}, golden::NowSeconds());
  rig.state.settings.utcOffsetHours = golden::kUtcOffsetHours;
  LineOutcome outcome;
  rig.context.outcome = &outcome;
  const std::string heard = std::string(kSender) + ">APRS,WIDE1-1:" + *r.line;
  ProcessMonitoredLine(rig.context, heard, FromPort::TncPort, port_code::kVhf);

  const Meant& m = r.meant;
  ASSERT_TRUE(outcome.packet) << r.name;
  EXPECT_EQ(outcome.kind, m.kind) << r.name;
  const StationTable& table = rig.state.stations;
  const int sender = FindStation(table, kSender);
  ASSERT_GE(sender, 0) << r.name;

  int subject = sender;
  if (m.object) {
    subject = FindObjectStation(table, m.object->name);
    ASSERT_GE(subject, 0) << r.name << ": object " << m.object->name;
    EXPECT_EQ(table[subject].objectState, m.object->state) << r.name;
    EXPECT_TRUE(outcome.objectReported) << r.name;
    EXPECT_EQ(outcome.objectReport.objectName.view(), m.object->name) << r.name;
  }
  const Station& s = table[subject];
  if (m.position) {
    EXPECT_EQ(s.latitude, m.position->latitude) << r.name;
    EXPECT_EQ(s.longitude, m.position->longitude) << r.name;
    EXPECT_EQ(s.symbolTable, m.position->symbolTable) << r.name;
    EXPECT_EQ(s.symbolCode, m.position->symbolCode) << r.name;
  } else {
    EXPECT_FALSE(s.hasPosition()) << r.name;
  }
  if (m.motion) {
    EXPECT_EQ(s.course, m.motion->course) << r.name;
    EXPECT_EQ(s.speed, m.motion->speed) << r.name;
  }
  if (m.altitude) {
    EXPECT_EQ(s.altitude, *m.altitude) << r.name;
  }
  if (m.location) {
    EXPECT_EQ(s.state.view(), m.location->state) << r.name;
    EXPECT_EQ(s.county.view(), m.location->county) << r.name;
    EXPECT_EQ(s.city.view(), m.location->city) << r.name;
    EXPECT_EQ(s.version, m.location->version) << r.name;
    EXPECT_EQ(s.platformCode, m.location->platformCode) << r.name;
  }
  if (m.reportTime) {
    const DecodedReport& report = m.object ? outcome.objectReport : outcome.report;
    EXPECT_EQ(report.reportTime, *m.reportTime) << r.name;
  }
  if (m.weather) {
    const golden::WeatherMeant& w = *m.weather;
    EXPECT_EQ(s.hasWeather, 1) << r.name;
    EXPECT_EQ(s.windDirection, w.windDirection) << r.name;
    EXPECT_EQ(s.windSpeed, w.windSpeed) << r.name;
    EXPECT_EQ(s.windGust, w.windGust) << r.name;
    EXPECT_EQ(s.temperature, w.temperature) << r.name;
    EXPECT_EQ(s.rain[0], w.rainLastHour) << r.name;
    EXPECT_EQ(s.rain[1], w.rain24Hours) << r.name;
    EXPECT_EQ(s.rain[2], w.rainSinceMidnight) << r.name;
    EXPECT_EQ(s.humidity, w.humidity) << r.name;
    EXPECT_EQ(s.pressure, w.pressure) << r.name;
    EXPECT_EQ(s.weatherStationType.view(), w.stationType) << r.name;
  } else {
    EXPECT_EQ(s.hasWeather, 0) << r.name;
  }
  if (m.status) {
    EXPECT_EQ(s.statusText.view(), *m.status) << r.name;
  }

  const RequestFlags vhfOnly{false, true, false};
  EXPECT_EQ(rig.state.positionNow, m.request == golden::RequestMeant::PositionNow ? vhfOnly : RequestFlags{})
      << r.name;
  EXPECT_EQ(rig.state.weatherNow, m.request == golden::RequestMeant::WeatherNow ? vhfOnly : RequestFlags{})
      << r.name;
  if (m.area) {
    ASSERT_EQ(rig.effects.queriedAreas.size(), 1u) << r.name;
    const auto& [centre, radius] = rig.effects.queriedAreas[0];
    // Within one internal unit (a hundredth of an arc-second).
    EXPECT_NEAR(LatitudeFromY(centre.y), m.area->latitude, 3e-6) << r.name;
    EXPECT_NEAR(LongitudeFromX(centre.x), m.area->longitude, 3e-6) << r.name;
    EXPECT_EQ(radius, m.area->radiusMiles) << r.name;
  } else {
    EXPECT_TRUE(rig.effects.queriedAreas.empty()) << r.name;
  }
}

TEST(OutgoingLines, ReadBackByTheIntake) {
  int fed = 0;
  for (const OutgoingLineRow& r : golden::OutgoingLineRows()) {
    if (!r.line) continue;
    ExpectMeant(r);
    ++fed;
  }
  EXPECT_GT(fed, 40);
}

}  // namespace
}  // namespace korvane
