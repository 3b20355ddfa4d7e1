// Cable switching by DTR (HSP) and the Pico request on the TNC ports, with
// fake devices that record every DTR change and write.
#include <gtest/gtest.h>

#include "devices/gps/tnc_gps_switching.hpp"
#include "devices/port_fakes.hpp"

namespace korvane {
namespace {

using testing::FakeDeviceRecord;
using testing::FakeSerialOpener;
using testing::RecordingPortMessages;
using testing::RecordingPortTargets;

class TncGpsSwitching : public ::testing::Test {
 protected:
  TncGpsSwitching() {
    std::vector<PortSerialSettings> settings(kRolesWithSerialSettings);
    settings[1].devicePath = "/dev/hf";
    settings[2].devicePath = "/dev/vhf";
    ports.ApplySerialSettings(settings);
    targets.settings.gpsOnVhf = true;
    targets.settings.gpsOnHf = true;
  }
  FakeDeviceRecord& Device(const char* path) { return *opener.Last(path); }

  FakeSerialOpener opener;
  RecordingPortTargets targets;
  RecordingPortMessages messages;
  PortTable ports{opener, targets, messages};
  HspStates states;
};

TEST_F(TncGpsSwitching, HspSwitchesDtrAndEndsThePartialLine) {
  ASSERT_EQ(ports.Open(PortRole::VhfTnc), PortOpenResult::Opened);
  ASSERT_EQ(ports.Open(PortRole::HfTnc), PortOpenResult::Opened);
  Device("/dev/vhf").dtr.clear();  // the open raised it
  Device("/dev/hf").dtr.clear();
  ports.Feed(PortRole::VhfTnc, "K1ABC>APRS:!4903.5");  // a packet cut off by the switch

  const TncGpsSettings vhfOnly{.hspVhf = true};
  SwitchHspCables(ports, vhfOnly, states, DtrLine::Off);
  EXPECT_EQ(Device("/dev/vhf").dtr, std::vector<DtrLine>{DtrLine::Off});
  EXPECT_TRUE(Device("/dev/hf").dtr.empty()) << "HSP is off on HF";
  EXPECT_EQ(states, (HspStates{.vhf = kHspGps, .hf = kHspTnc}));
  ASSERT_FALSE(targets.transcript.empty());
  EXPECT_EQ(targets.transcript.back(), "intake2:K1ABC>APRS:!4903.5") << "the carriage return ended the line";
  EXPECT_EQ(ports.PendingLine(PortRole::VhfTnc), "");

  // GPS sentences now arrive on the VHF port and go to the NMEA reader.
  ports.Feed(PortRole::VhfTnc, "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r");
  EXPECT_EQ(targets.transcript.back(), "nmea:$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47");

  SwitchHspCables(ports, vhfOnly, states, DtrLine::On);
  EXPECT_EQ(Device("/dev/vhf").dtr, (std::vector<DtrLine>{DtrLine::Off, DtrLine::On}));
  EXPECT_EQ(states, HspStates{});
}

TEST_F(TncGpsSwitching, APortSwitchedOffOnTheGpsSideGoesBackOnce) {
  ASSERT_EQ(ports.Open(PortRole::HfTnc), PortOpenResult::Opened);
  Device("/dev/hf").dtr.clear();
  SwitchHspCables(ports, {.hspHf = true}, states, DtrLine::Off);
  ASSERT_EQ(states.hf, kHspGps);

  // HSP switched off in the settings while on the GPS side.
  SwitchHspCables(ports, {}, states, DtrLine::On);
  SwitchHspCables(ports, {}, states, DtrLine::On);
  SwitchHspCables(ports, {}, states, DtrLine::Off);
  EXPECT_EQ(Device("/dev/hf").dtr, (std::vector<DtrLine>{DtrLine::Off, DtrLine::On}));
  EXPECT_EQ(states.hf, kHspTnc);
}

TEST_F(TncGpsSwitching, ClosedPortsAreLeftAlone) {
  SwitchHspCables(ports, {.hspVhf = true, .hspHf = true}, states, DtrLine::Off);
  EXPECT_EQ(states, HspStates{});
  EXPECT_TRUE(opener.opened.empty());
  SendPicoGpsRequests(ports, {.picoVhf = true, .picoHf = true});
  EXPECT_TRUE(targets.transcript.empty());
}

TEST_F(TncGpsSwitching, APortWithoutDtrKeepsItsState) {
  // A pseudo-terminal cannot set DTR: the switch still counts as made, the
  // cable decides.
  opener.behaviours["/dev/vhf"].dtrUnsupported = true;
  ASSERT_EQ(ports.Open(PortRole::VhfTnc), PortOpenResult::Opened);
  SwitchHspCables(ports, {.hspVhf = true}, states, DtrLine::Off);
  EXPECT_EQ(states.vhf, kHspGps);
}

TEST_F(TncGpsSwitching, PicoRequestIsControlE) {
  ASSERT_EQ(ports.Open(PortRole::VhfTnc), PortOpenResult::Opened);
  ASSERT_EQ(ports.Open(PortRole::HfTnc), PortOpenResult::Opened);
  SendPicoGpsRequests(ports, {.picoVhf = true});
  EXPECT_EQ(Device("/dev/vhf").written, "\x05");
  EXPECT_EQ(Device("/dev/hf").written, "");
  SendPicoGpsRequests(ports, {.picoVhf = true, .picoHf = true});
  EXPECT_EQ(Device("/dev/vhf").written, "\x05\x05");
  EXPECT_EQ(Device("/dev/hf").written, "\x05");
  EXPECT_TRUE(AnyPicoEnabled({.picoHf = true}));
  EXPECT_FALSE(AnyPicoEnabled({.hspVhf = true, .hspHf = true}));
  EXPECT_TRUE(AnyHspEnabled({.hspVhf = true}));
  EXPECT_FALSE(AnyHspEnabled({.picoVhf = true}));
}

}  // namespace
}  // namespace korvane
