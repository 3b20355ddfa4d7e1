#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/nmea_display/nmea_display_layout.hpp"
#include "app/nmea_display/nmea_display_window.hpp"
#include "devices/gps/nmea_display_record.hpp"
#include "devices/gps/nmea_reading.hpp"
#include "devices/gps/nmea_sentence_type.hpp"
#include "maps/transcript_canvas.hpp"
#include "platform/clock.hpp"
#include "support/fake_window_system.hpp"
#include "ui/window_environment.hpp"

namespace korvane {
namespace {

using testing::TranscriptCanvas;

TEST(NmeaDisplayLayout, NavigationArithmetic) {
  struct Row {
    int bearing, course, error;
  };
  const Row rows[] = {{200, 0, -160}, {10, 350, 20}, {350, 10, -20}, {180, 0, 180}, {0, 180, -180}, {90, 90, 0}};
  for (const Row& r : rows) EXPECT_EQ(AngleError(r.bearing, r.course), r.error) << r.bearing << "-" << r.course;
  EXPECT_EQ(SteeringBarPixels(60), 135);  // held at 45 degrees
  EXPECT_EQ(SteeringBarPixels(-60), -135);
  EXPECT_EQ(SteeringBarPixels(10), 30);
  EXPECT_EQ(TimeToGoText(30.0, 60), "Time To Dest   0 hr 30 min");
  EXPECT_EQ(TimeToGoText(150.0, 60), "Time To Dest   2 hr 30 min");
  EXPECT_EQ(TimeToGoText(10.0, 0), "");
  EXPECT_EQ(ArrivalSeconds(30.0, 60), 1800);
}

TEST(NmeaDisplayLayout, HeadingTapeTicks) {
  const std::vector<TapeTick> at92 = HeadingTapeTicks(92);
  ASSERT_FALSE(at92.empty());
  EXPECT_EQ(at92.front().x, 9);  // the first tick 9 pixels in, at heading 50
  EXPECT_EQ(at92.front().height, 15);
  // Heading 90: a wide tick, "090" and " E".
  const auto east = std::find_if(at92.begin(), at92.end(), [](const TapeTick& t) { return t.heading == "090"; });
  ASSERT_NE(east, at92.end());
  EXPECT_TRUE(east->wide);
  EXPECT_EQ(east->pointName, " E");
  EXPECT_EQ(east->x, 9 + 8 * 15);
  for (int course : {0, 359, -1, -725, 720}) {
    for (const TapeTick& t : HeadingTapeTicks(course)) {
      EXPECT_GE(t.x, 0) << course;
      EXPECT_LT(t.x, 270) << course;
      EXPECT_TRUE(t.heading.empty() || t.heading[0] != '-') << course << " " << t.heading;
    }
  }
  const std::vector<TapeTick> at0 = HeadingTapeTicks(0);
  EXPECT_EQ(at0.front().x, 15);  // heading 320, 5 degrees in from the left edge (315)
  const auto north = std::find_if(at0.begin(), at0.end(), [](const TapeTick& t) { return t.x == 135; });
  ASSERT_NE(north, at0.end());
  EXPECT_EQ(north->heading, "000");
  EXPECT_EQ(north->pointName, " N");
  EXPECT_EQ(HeadingTapeTicks(-1), HeadingTapeTicks(359));
  const std::vector<TapeTick> at359 = HeadingTapeTicks(359);
  EXPECT_EQ(at359.front().x, 3);
}

TEST(NmeaDisplayLayout, SkyPlotAndSignalBars) {
  const Point c{.h = 496, .v = 104};
  EXPECT_EQ(SkyPlotPoint(c, 90, 0), c);                            // overhead
  EXPECT_EQ(SkyPlotPoint(c, 0, 0), (Point{.h = 496, .v = 4}));       // north on the horizon
  EXPECT_EQ(SkyPlotPoint(c, 0, 90), (Point{.h = 596, .v = 104}));    // east
  EXPECT_EQ(SatelliteHueIndex(0), 0);
  EXPECT_EQ(SatelliteHueIndex(1), 8);
  EXPECT_EQ(SatelliteHueIndex(31), 248);
  EXPECT_EQ(SatelliteHueIndex(32), 255);
  EXPECT_EQ(SignalRow(3), (Rect{.top = 22, .left = 265, .bottom = 26, .right = 392}));
  EXPECT_EQ(SignalBar(3, 40).right, 345);
  EXPECT_EQ(SignalBar(3, 99).right, 392);  // never beyond the row
}

TEST(NmeaDisplayRecord, SatelliteNumbersOutsideTheTableAreLeftOut) {
  struct Row {
    const char* number;
    int index;  // -1: nowhere
  };
  const Row rows[] = {{"-1", -1}, {"0", 0}, {"31", 31}, {"32", -1}};
  for (const Row& r : rows) {
    const std::string sentence = std::string("$GPGSV,1,1,01,") + r.number + ",45,090,40";
    const NmeaDisplayRecord record = DisplayRecordOf(NmeaSentenceType::Gsv, NmeaFields(sentence));
    int filled = 0;
    for (const SatelliteEntry& s : record.satellites()) filled += s.empty() ? 0 : 1;
    EXPECT_EQ(filled, r.index < 0 ? 0 : 1) << r.number;
    if (r.index >= 0) {
      EXPECT_FALSE(record.satellites()[static_cast<std::size_t>(r.index)].empty()) << r.number;
    }
  }
}

class NmeaDisplayWindowTest : public ::testing::Test {
 protected:
  NmeaDisplayWindowTest() {
    environment.system = &system;
    NmeaDisplayContext context;
    context.stations = &stations;
    context.navigationTarget = [this] { return target; };
    context.sentenceCount = [] { return 4u; };
    context.fixCount = [] { return 3u; };
    context.clock = &clock;
    context.sendInitialisation = [this] { ++initialisations; };
    window = std::make_unique<CNmeaDisplayWindow>(environment, std::move(context));
  }
  std::vector<std::string> Texts(const NmeaDisplayShow& show) {
    TranscriptCanvas canvas;
    window->DrawSentence(canvas, show);
    std::vector<std::string> texts;
    for (const std::string& l : canvas.With("text '")) texts.push_back(l.substr(6, l.find('\'', 6) - 6));
    return texts;
  }
  static bool Has(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  }

  WindowEnvironment environment;
  testing::FakeWindowSystem system;
  StationTable stations{8};
  ManualClock clock{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 0, 0, 6})};
  int target = -1;
  int initialisations = 0;
  std::unique_ptr<CNmeaDisplayWindow> window;
};

TEST_F(NmeaDisplayWindowTest, BoxesOfASentenceAndTheNavigationPanel) {
  // The target: a station 1 degree north of the position (record 0 is the own station).
  stations.Claim("N0CALL");
  const int i = stations.Claim("W1AW");
  stations[i].status = StationStatus::InUse;
  stations[i].longitude = XFromLongitude(-72);
  stations[i].latitude = YFromLatitude(42);
  target = i;

  const std::string gsa = "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1";
  NmeaReading gsaReading;
  const NmeaDisplayRecord gsaRecord = DisplayRecordOf(NmeaSentenceType::Gsa, NmeaFields(gsa));
  const std::vector<std::string> gsaTexts = Texts({gsa, gsaReading, gsaRecord});
  EXPECT_TRUE(Has(gsaTexts, "2.5"));
  EXPECT_TRUE(Has(gsaTexts, "2.1"));
  EXPECT_TRUE(Has(gsaTexts, "Percent Good 75%"));
  EXPECT_FALSE(Has(gsaTexts, "4116.0000"));  // the position boxes keep their values
  for (const std::string& t : gsaTexts) EXPECT_EQ(t.find("Dist to"), std::string::npos);

  const std::string rmc = "$GPRMC,140000,A,4100.0000,N,07200.0000,W,30.0,200.0,181226,,";
  NmeaReading moving;
  moving.position = InternalPoint{XFromLongitude(-72), YFromLatitude(41)};
  moving.motion = NmeaMotion{200, 34, CourseTrust::Trusted};
  const NmeaDisplayRecord rmcRecord = DisplayRecordOf(NmeaSentenceType::Rmc, NmeaFields(rmc));
  const std::vector<std::string> texts = Texts({rmc, moving, rmcRecord});
  EXPECT_TRUE(Has(texts, "4100.0000"));
  EXPECT_TRUE(Has(texts, "FN41AA"));
  EXPECT_TRUE(Has(texts, "Dist to W1AW  69 mi  000"));
  EXPECT_TRUE(Has(texts, "Angle Err 160"));   // 0 - 200 brought into -180..180
  EXPECT_TRUE(Has(texts, "Time To Dest   2 hr  1 min"));
  EXPECT_TRUE(Has(texts, "ETA: 12/18  16:01"));
  EXPECT_TRUE(Has(texts, "200"));  // the course above the tape
  EXPECT_TRUE(Has(texts, " 34 mph"));

  // Speed 0: the time and arrival boxes are not drawn again.
  moving.motion = NmeaMotion{200, 0, CourseTrust::Untrusted};
  const std::vector<std::string> stopped = Texts({rmc, moving, rmcRecord});
  for (const std::string& t : stopped) {
    EXPECT_EQ(t.find("Time To Dest"), std::string::npos);
    EXPECT_EQ(t.find("ETA"), std::string::npos);
  }
  EXPECT_TRUE(Has(stopped, "Angle Err 160"));
}

TEST_F(NmeaDisplayWindowTest, UpdateDrawsTheFramesAndUSendsTheInitialisation) {
  TranscriptCanvas canvas;
  window->DoUpdate(canvas, Rect{.top = 0, .left = 0, .bottom = 400, .right = 620});
  EXPECT_EQ(canvas.With("frame ").size(), FramedNmeaBoxes().size());
  EXPECT_EQ(window->DoKeyDown('u'), KeyHandling::Handled);
  EXPECT_EQ(initialisations, 1);
  EXPECT_EQ(system.beeps, 1);
}

}  // namespace
}  // namespace korvane
