// Direction finding in the running program: the own finder's lines from
// the own position and the GPS's trusted course, a received report into
// the sending station's bearing, the bearing the RDF report sends, and the
// map keys by master mode and port state.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/application_state.hpp"
#include "app/direction_finding/direction_finding_station.hpp"
#include "app/gps/gps_readers.hpp"
#include "app/settings/own_position.hpp"
#include "app/startup/reception_wiring.hpp"
#include "core/line_intake.hpp"
#include "maps/transcript_canvas.hpp"
#include "platform/clock.hpp"
#include "support/fake_window_system.hpp"

namespace korvane {
namespace {

using testing::TranscriptCanvas;

class DirectionFindingStationTest : public ::testing::Test {
 protected:
  DirectionFindingStationTest()
      : folder_(std::filesystem::temp_directory_path() / ("korvane-df-" + std::to_string(std::random_device{}()))),
        state((std::filesystem::create_directories(folder_), folder_.string()), clock),
        readers(state),
        context{state.reception, effects, clock, &readers} {
    state.windows.system = &system;
    state.settings.callSign = "N0XYZ-9";
    state.settings.ownLatitude = {42, 0, 0, 0, 'N'};
    state.settings.ownLongitude = {72, 0, 0, 0, 'W'};
    RecomputeOwnPosition(state.settings);
    FillReceptionSettings(state);
    state.drawOnFrontMap = [this](const FrontMapDrawing& drawing) {
      if (!frontMap) return false;
      drawing(canvas, [](std::int32_t x, std::int32_t y) { return std::optional<Point>(Point{.h = x / 10000, .v = y / 10000}); });
      return true;
    };
    ProcessMonitoredLine(context, "N0XYZ-9>APRS:>own", FromPort::Program, '0');
  }
  ~DirectionFindingStationTest() override {
    std::error_code e;
    std::filesystem::remove_all(folder_, e);
  }

  std::filesystem::path folder_;
  ManualClock clock{DateToSeconds(DateTimeRecord{2026, 12, 18, 12, 0, 0, 6})};
  ApplicationState state;
  NullReceptionEffects effects;
  ApplicationGpsReaders readers;
  ReceptionContext context;
  testing::FakeWindowSystem system;
  TranscriptCanvas canvas;
  bool frontMap = true;
};

TEST_F(DirectionFindingStationTest, OwnLinesStartAtTheOwnPositionAndTurnWithTheTrustedCourse) {
  state.gps.trustedCourse = 90;
  ReadOwnDirectionFinding(state, "%300/7");
  EXPECT_EQ(state.directionFinding.lastBearing, 30);
  EXPECT_EQ(state.directionFinding.lastQuality, 7);
  const std::vector<std::string> lines = canvas.With("line ");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(state.directionFinding.remembered.x, state.settings.ownLongitudeValue);

  // Without a front map window the bearing is still kept.
  frontMap = false;
  ReadOwnDirectionFinding(state, "123");
  EXPECT_EQ(state.directionFinding.lastBearing, 213);
  EXPECT_EQ(canvas.With("line ").size(), 1u);
}

TEST_F(DirectionFindingStationTest, AReceivedReportSetsTheStationsBearing) {
  ProcessMonitoredLine(context, "W1DF>APRS:!4130.00N/07230.00W>090/010", FromPort::TncPort, '2');
  ProcessMonitoredLine(context, "W1DF>APRS:%045/5", FromPort::TncPort, '2');
  const int index = state.reception.stations.Lookup("W1DF");
  ASSERT_GE(index, 0);
  const Station& s = state.reception.stations[index];
  EXPECT_EQ(s.dfBearing, 135);  // relative 45 on a course of 90
  EXPECT_EQ(s.dfQuality, 5);
  EXPECT_NE(s.dfTime, 0u);
  EXPECT_EQ(state.directionFinding.lastBearing, 135);  // shared with the own finder's report
}

TEST_F(DirectionFindingStationTest, KeysFollowTheMasterModeAndThePorts) {
  DfKeyInputs inputs;
  inputs.selectedPoint = {XFromLongitude(-72.5), YFromLatitude(41.5)};
  const std::size_t before = state.reception.stations.usedCount();
  EXPECT_TRUE(DirectionFindingKey(state, context, 'f', inputs));
  EXPECT_EQ(state.reception.stations.usedCount(), before);  // not in the direction-finding mode
  EXPECT_EQ(system.beeps, 0);

  state.settings.masterMode = 3;
  EXPECT_TRUE(DirectionFindingKey(state, context, 'F', inputs));
  const int mark = state.reception.stations.Lookup("(XYZ)A0");
  ASSERT_GE(mark, 0);
  EXPECT_EQ(state.reception.stations[mark].longitude, inputs.selectedPoint.x);
  EXPECT_EQ(system.beeps, 1);

  // "S" with the GPS and the finder's port both open only beeps.
  inputs.gpsPortOpen = inputs.directionFindingPortOpen = true;
  inputs.mouse = InternalPoint{XFromLongitude(-72), YFromLatitude(42)};
  EXPECT_TRUE(DirectionFindingKey(state, context, 'S', inputs));
  EXPECT_EQ(state.reception.stations.Lookup("RDF_000"), -1);
  EXPECT_EQ(system.beeps, 2);
  // With neither: a bearing object from the selected point toward the mouse.
  inputs.gpsPortOpen = inputs.directionFindingPortOpen = false;
  EXPECT_TRUE(DirectionFindingKey(state, context, 'S', inputs));
  const int object = state.reception.stations.Lookup("RDF_000");
  ASSERT_GE(object, 0);
  EXPECT_EQ(state.reception.stations[object].dfBearing,
            BearingDegrees(inputs.selectedPoint.x, inputs.selectedPoint.y, inputs.mouse->x, inputs.mouse->y));

  // "J" with fewer than three marks draws nothing; other keys are not these.
  const std::size_t drawn = canvas.log.size();
  EXPECT_TRUE(DirectionFindingKey(state, context, 'J', inputs));
  EXPECT_EQ(canvas.log.size(), drawn);
  EXPECT_FALSE(DirectionFindingKey(state, context, 'Q', inputs));
}

}  // namespace
}  // namespace korvane
