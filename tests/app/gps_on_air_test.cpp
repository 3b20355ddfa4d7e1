// The GPS in the running program: sentences arriving on the GPS port (a
// fake device, and a pseudo-terminal the test feeds) move the own station,
// and the position report switches to the GPS form at the moving rate.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/on_air/station_on_air.hpp"
#include "app/settings/own_position.hpp"
#include "app/settings_test_folder.hpp"
#include "app/startup/application_startup.hpp"
#include "app/startup/own_station_line.hpp"
#include "devices/port_fakes.hpp"
#include "support/pty_pair.hpp"

namespace korvane {
namespace {

constexpr const char* kVhfPath = "/fake/vhf";
constexpr const char* kGpsPath = "/fake/gps";
// 48 7.038' N, 11 31' E at 22.4 knots (25 mph, 21 knots again) on 084.
constexpr std::string_view kRmc = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A";

class NoPrompts final : public SettingsPrompts {
 public:
  void Alert(std::string_view) override {}
  std::optional<std::string> AskText(std::string_view) override { return std::nullopt; }
};

class NoPathPrompt final : public AlternatePathPrompt {
 public:
  std::optional<std::string> AskText(std::string_view, std::string_view) override { return std::nullopt; }
};

// The VHF TNC on a recording fake; the GPS on a real pseudo-terminal when
// a test gives one.
class ByPathOpener final : public SerialDeviceOpener {
 public:
  SerialOpenResult Open(const std::string& path, const SerialLineSettings& settings) override {
    return path == ptyPath ? pty.Open(path, settings) : fake.Open(path, settings);
  }
  std::string ptyPath;
  testing::PosixSerialDeviceOpener pty;
  testing::FakeSerialOpener fake;
};

class GpsOnAir : public ::testing::Test {
 protected:
  // The station as its settings leave it, with a VHF TNC and a GPS port
  // on the devices Korvane.ini names.
  void Start(const std::string& gpsPath) {
    temp.Write("Korvane.ini", "[SerialPorts]\nVHF = " + std::string(kVhfPath) + "\nGPS = " + gpsPath + "\n");
    if (gpsPath != kGpsPath) opener.ptyPath = gpsPath;
    state = std::make_unique<ApplicationState>(temp.folder().hostFolder(), clock);
    SettingsRecord& s = state->settings;
    s.callSign = "K1KVN";
    s.ownLatitude = {42, 30, 0, 0, 'N'};
    s.ownLongitude = {71, 15, 0, 0, 'W'};
    RecomputeOwnPosition(s);
    s.tncConfiguration = 1;
    s.symbolTable = '/';
    s.stationSymbol = '-';
    s.reportRates[1] = {30, 2, 0, 0};  // VHF: stationary every 30 minutes, moving every 2
    startup = std::make_unique<ApplicationStartup>(*state);
    FeedOwnStationLine(startup->receptionContext(), s, '0');
    onAir = std::make_unique<StationOnAir>(
        *state, startup->receptionContext(), startup->effects(),
        StationOnAirServices{opener, prompts, messages, feedback, pathPrompt});
    ASSERT_TRUE(state->commands.Dispatch(kCmdOpenVhfTnc));
    ASSERT_TRUE(state->commands.Dispatch(kCmdOpenGpsPort));
    ASSERT_TRUE(onAir->ports().table().IsOpen(PortRole::Gps)) << ::testing::PrintToString(messages.transcript());
  }
  std::string& VhfWritten() { return opener.fake.Last(kVhfPath)->written; }
  // The position reports written to the VHF TNC since `from`.
  std::vector<std::string> Reports(std::size_t from, char type) {
    std::vector<std::string> reports;
    const std::string& w = VhfWritten();
    for (std::size_t at = w.find(type, from); at != std::string::npos; at = w.find(type, at + 1)) {
      if (at == 0 || w[at - 1] == '\r') reports.push_back(w.substr(at, w.find('\r', at) - at));
    }
    return reports;
  }
  void MinuteSteps(int count) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(60);
      onAir->MinuteStep(clock.CurrentTime().minute);
    }
  }

  testing::TemporaryProgramFolder temp;
  ManualClock clock{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 0, 6})};
  ByPathOpener opener;
  NoPrompts prompts;
  testing::RecordingPortMessages messages;
  NullTransmitFeedback feedback;
  NoPathPrompt pathPrompt;
  std::unique_ptr<ApplicationState> state;
  std::unique_ptr<ApplicationStartup> startup;
  std::unique_ptr<StationOnAir> onAir;
};

TEST_F(GpsOnAir, AFixOnTheGpsPortMovesTheOwnStation) {
  Start(kGpsPath);
  state->gps.sentenceCount = 7;
  ASSERT_TRUE(state->commands.Dispatch(kCmdOpenGpsPort));  // close
  ASSERT_TRUE(state->commands.Dispatch(kCmdOpenGpsPort));  // and open again
  EXPECT_EQ(state->gps.sentenceCount, 0u) << "opening the GPS port starts the counts again";
  state->tick.gpsSilence = 5;

  testing::FakeDeviceRecord* gps = opener.fake.Last(kGpsPath);
  ASSERT_NE(gps, nullptr);
  ASSERT_NE(gps->receiver, nullptr);
  gps->receiver->TakeBytes(std::string(kRmc) + "\r\n");

  const InternalPoint munich{XFromDms(11, 31, 0, 0, 'E'), YFromDms(48, 7, 2, 28, 'N')};
  EXPECT_EQ(state->gps.position, munich);
  EXPECT_EQ(state->tick.gpsSilence, 0);
  EXPECT_EQ(state->settings.ownLatitude, (AngleSetting{48, 7, 2, 28, 'N'}));
  EXPECT_EQ(state->settings.ownLongitude, (AngleSetting{11, 31, 0, 0, 'E'}));
  EXPECT_EQ(state->settings.ownLatitudeValue, munich.y);
  EXPECT_EQ(state->settings.ownLongitudeValue, munich.x);
  EXPECT_EQ(state->reception.settings.ownPosition, munich);
  const Station& own = state->reception.stations[0];
  EXPECT_EQ(own.callsign.view(), "K1KVN");
  EXPECT_EQ(own.longitude, munich.x);
  EXPECT_EQ(own.latitude, munich.y);
  EXPECT_EQ(own.course, 84);
  EXPECT_EQ(own.speed, 25);

  // A garbled sentence changes nothing.
  std::string garbled(kRmc);
  garbled[18] = '9';
  gps->receiver->TakeBytes(garbled + "\r\n");
  EXPECT_EQ(state->gps.position, munich);
  EXPECT_EQ(state->gps.checksumRejected, 1u);

  // The position report is the GPS form with the fix.
  const std::size_t before = VhfWritten().size();
  MinuteSteps(2);
  const std::vector<std::string> reports = Reports(before, '@');
  ASSERT_FALSE(reports.empty()) << VhfWritten().substr(before);
  EXPECT_EQ(reports.front().substr(8, 28), "4807.03N/01131.00E-084/021/ ") << reports.front();
}

TEST_F(GpsOnAir, APseudoTerminalGpsSwitchesTheReportToTheGpsFormAndTheMovingRate) {
  testing::PtyPair pair;
  if (!pair.ok()) GTEST_SKIP() << "no pseudo-terminals on this host";
  Start(pair.slavePath());
  testing::PosixSerialDevice* device = opener.pty.last();
  ASSERT_NE(device, nullptr);

  const std::string fix = std::string(kRmc) + "\r\n";
  ASSERT_EQ(::write(pair.masterFd(), fix.data(), fix.size()), static_cast<ssize_t>(fix.size()));
  ASSERT_TRUE(testing::WaitFor([&] { return state->gps.position.known(); }, [&] { device->Pump(); }));
  EXPECT_EQ(state->gps.fixPosition, state->gps.position);

  // Every second minute a GPS report, never the fixed form.
  const std::size_t before = VhfWritten().size();
  MinuteSteps(6);
  const std::vector<std::string> gpsReports = Reports(before, '@');
  EXPECT_GE(gpsReports.size(), 3u) << VhfWritten().substr(before);
  for (const std::string& r : gpsReports) EXPECT_NE(r.find("4807.03N/01131.00E-084/021/ "), std::string::npos) << r;
  EXPECT_TRUE(Reports(before, '=').empty() && Reports(before, '!').empty()) << VhfWritten().substr(before);

  // With the GPS port closed the station beacons its fixed form (now the
  // GPS's last position) at the stationary rate: none in six minutes.
  ASSERT_TRUE(state->commands.Dispatch(kCmdOpenGpsPort));
  ASSERT_FALSE(onAir->ports().table().IsOpen(PortRole::Gps));
  const std::size_t closed = VhfWritten().size();
  MinuteSteps(6);
  EXPECT_TRUE(Reports(closed, '@').empty()) << VhfWritten().substr(closed);
}

TEST_F(GpsOnAir, HspCablesSwitchByDtrThroughTheTick) {
  Start(kGpsPath);
  state->settings.hspVhf = 1;
  testing::FakeDeviceRecord* vhf = opener.fake.Last(kVhfPath);
  vhf->dtr.clear();
  ASSERT_TRUE(onAir->ports().AnyHspEnabled());
  onAir->ports().SwitchHspToGps();
  EXPECT_EQ(vhf->dtr, std::vector<DtrLine>{DtrLine::Off});
  EXPECT_EQ(state->gps.hsp.vhf, kHspGps);
  onAir->ports().SwitchHspToTncs();
  EXPECT_EQ(vhf->dtr, (std::vector<DtrLine>{DtrLine::Off, DtrLine::On}));

  state->settings.picoGpsVhf = 1;
  const std::size_t before = vhf->written.size();
  onAir->ports().SendPicoRequests();
  EXPECT_EQ(vhf->written.substr(before), "\x05");
}

}  // namespace
}  // namespace korvane
