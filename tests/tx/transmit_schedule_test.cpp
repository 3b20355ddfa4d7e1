// The transmit schedule on a manual clock: what each minute step sends, the
// slots fixed by the TNC initialisation, the countdowns and their rates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "transmit_fakes.hpp"
#include "tx/tnc_sequences.hpp"
#include "tx/transmit_schedule.hpp"

namespace korvane {
namespace {

using fakes::TransmitRig;

// Runs `steps` minute steps, one clock minute apart, and returns what each
// did, in order: "t echo <line>" for every echoed line, "t pass <name>" for
// every pass but the message pass, "t H>unproto ..." for every unproto
// command; t counts the minutes since the clock's start.
std::vector<std::string> RunMinutes(TransmitRig& rig, int firstT, int steps) {
  std::vector<std::string> transcript;
  for (int t = firstT; t < firstT + steps; ++t) {
    rig.Forget();
    rig.clock.Advance(60);
    MinuteStep(rig.context, rig.clock.CurrentTime().minute);
    const std::string at = std::to_string(t) + " ";
    for (const std::string& entry : rig.ports.Transcript()) {
      const bool kept = entry.rfind("echo ", 0) == 0 ||
                        (entry.rfind("pass ", 0) == 0 && entry.rfind("pass message", 0) != 0) ||
                        entry.find(">unproto") != std::string::npos;
      if (kept) transcript.push_back(at + entry);
    }
  }
  return transcript;
}

class TwoPortSchedule : public ::testing::Test {
 protected:
  TwoPortSchedule() {
    rig.ports.SetOpen(PortRole::HfTnc);
    rig.ports.SetOpen(PortRole::VhfTnc);
    rig.ports.SetOpen(PortRole::WeatherStation);
    rig.sources.objects = {";OBJ1\r", ";OBJ2\r"};
    rig.sources.status = ">STATUS\r";
    rig.settings.altVhfPaths = {"WIDE1-1", "WIDE2-2", ""};
    rig.settings.altHfPaths = {"", "WIDE3-3", "RELAY"};
    rig.settings.weatherServiceMessaging = Switch::On;
  }
  TransmitRig rig;
};

TEST_F(TwoPortSchedule, HundredAndTwentyMinutesAfterAnInitialisationAtMinute17) {
  InitialiseTnc(rig.context, PortRole::VhfTnc);  // 10:17
  const std::vector<std::string> transcript = RunMinutes(rig, 1, 120);

  const std::string hfPos = "echo >xmit To HF >=POS\r";
  const std::string vhfPos = "echo >xmit To VHF>=POS\r";
  const std::string vhfBack = "V>unproto KVX227 via WIDE1-1,WIDE2-1\r";
  const std::string hfBack = "H>unproto KVX227 via WIDE1-1,WIDE2-1\r";
  const std::vector<std::string> every30 = {
      hfPos, vhfPos, "echo >xmit To HF >_WX\r", "echo >xmit To VHF>_WX\r",
      "echo >xmit To HF >;OBJ1\r", "echo >xmit To HF >;OBJ2\r",
      "echo >xmit To VHF>;OBJ1\r", "echo >xmit To VHF>;OBJ2\r"};
  // The once-an-hour reports of minutes 18 to 27, at t and the following minutes.
  auto hourly = [&](int t) {
    const auto at = [&](int offset) { return std::to_string(t + offset) + " "; };
    return std::vector<std::string>{
        // the status slot (minute 18 is also an alert minute)
        at(0) + "pass alert", at(0) + "echo >xmit To ALL>>STATUS\r",
        // minute 20: the bulletin pass comes after the alternate path 1 report
        at(2) + "V>unproto KVX227 via WIDE1-1\r", at(2) + vhfPos, at(2) + vhfBack, at(2) + "pass bulletin",
        at(3) + "V>unproto KVX227 via WIDE2-2\r", at(3) + vhfPos, at(3) + vhfBack,
        at(3) + "H>unproto KVX227 via WIDE3-3\r", at(3) + hfPos, at(3) + hfBack,
        at(4) + "H>unproto KVX227 via RELAY\r", at(4) + hfPos, at(4) + hfBack,
        at(9) + "pass announcement"};
  };
  std::vector<std::string> expected;
  auto add = [&](const std::vector<std::string>& lines) { expected.insert(expected.end(), lines.begin(), lines.end()); };
  auto add30 = [&](int t) {
    for (const std::string& e : every30) expected.push_back(std::to_string(t) + " " + e);
  };
  add(hourly(1));  // 10:18 ...
  // The position-now requests of the initialisation go out at the first
  // step, after the status report.
  expected.insert(expected.begin() + 2, {"1 " + hfPos, "1 " + vhfPos});
  add({"19 pass alert", "23 pass bulletin"});  // 10:36, 10:40
  add30(30);                                   // 10:47, thirty minutes after the initialisation
  add({"37 pass alert", "43 pass alert", "43 pass bulletin"});  // 10:54, 11:00
  add30(60);                                                     // 11:17
  add(hourly(61));                                               // 11:18 ...
  add({"79 pass alert", "83 pass bulletin"});
  add30(90);  // 11:47
  add({"97 pass alert", "103 pass alert", "103 pass bulletin"});
  add30(120);  // 12:17
  EXPECT_EQ(transcript, expected);
}

TEST_F(TwoPortSchedule, MessagePassRunsEveryMinuteWithTheRetryLimit) {
  rig.settings.messageRetries = 7;
  InitialiseTnc(rig.context, PortRole::HfTnc);
  for (int t = 0; t < 60; ++t) {
    rig.passes.calls.clear();
    rig.clock.Advance(60);
    MinuteStep(rig.context, rig.clock.CurrentTime().minute);
    // Once, as the last step of every minute.
    ASSERT_FALSE(rig.passes.calls.empty()) << t;
    EXPECT_EQ(rig.passes.calls.back(), "message 7") << t;
    EXPECT_EQ(std::count(rig.passes.calls.begin(), rig.passes.calls.end(), "message 7"), 1) << t;
  }
}

TEST_F(TwoPortSchedule, AlertPassOnlyWhileWeatherServiceMessagingIsOn) {
  rig.settings.weatherServiceMessaging = Switch::Off;
  InitialiseTnc(rig.context, PortRole::HfTnc);
  for (int minute = 0; minute < 60; ++minute) MinuteStep(rig.context, minute);
  EXPECT_EQ(std::count(rig.passes.calls.begin(), rig.passes.calls.end(), "alert"), 0);
  EXPECT_EQ(std::count(rig.passes.calls.begin(), rig.passes.calls.end(), "bulletin"), 3);
}

TEST(TransmitSchedule, ResetFixesTheSlotsModuloAnHour) {
  TransmitRig rig(DateToSeconds({2024, 5, 1, 10, 55, 30, 0}));
  rig.reception.tncPorts[0] = {3, 1};
  rig.reception.tncPorts[1] = {2, 0};
  rig.settings.Rates(TransmitDestination::Vhf) = {20, 5, 15, 25};
  ResetSchedule(rig.context);
  const ScheduleSlots expected{56, {58, 59, 0}, 5};
  EXPECT_EQ(rig.state.slotMinutes, expected);
  EXPECT_EQ(rig.state.Countdowns(TransmitDestination::Vhf), (DestinationCountdowns{20, 5, 15, 25}));
  EXPECT_EQ(rig.state.Countdowns(TransmitDestination::TcpIp), (DestinationCountdowns{30, 0, 30, 0}));
  EXPECT_EQ(rig.reception.tncPorts[0].promptCount, 0);
  EXPECT_EQ(rig.reception.tncPorts[0].connected, 0);
  EXPECT_EQ(rig.reception.tncPorts[1].promptCount, 0);
  EXPECT_EQ(rig.reception.positionNow, (RequestFlags{true, true, true}));
}

TEST(TransmitSchedule, NoOnceAnHourReportBeforeTheFirstInitialisation) {
  TransmitRig rig;
  rig.sources.status = ">STATUS\r";
  for (int minute = 0; minute < 60; ++minute) MinuteStep(rig.context, minute);
  EXPECT_TRUE(rig.Echoes().empty());
  EXPECT_EQ(std::count(rig.passes.calls.begin(), rig.passes.calls.end(), "announcement"), 0);
}

TEST(TransmitSchedule, LoweredRateClampsAfterTheDecrement) {
  TransmitRig rig;
  rig.ports.SetOpen(PortRole::HfTnc);
  ResetSchedule(rig.context);
  for (int i = 0; i < 5; ++i) MinuteStep(rig.context, 18 + i);
  DestinationCountdowns& hf = rig.state.Countdowns(TransmitDestination::Hf);
  ASSERT_EQ(hf.stationary, 25);

  rig.settings.Rates(TransmitDestination::Hf).stationary = 10;
  rig.Forget();
  MinuteStep(rig.context, 23);  // 25 -> 24 -> clamped to 10, nothing sent
  EXPECT_EQ(hf.stationary, 10);
  EXPECT_TRUE(rig.Echoes().empty());

  int sentAfter = 0;
  for (int i = 1; i <= 10 && sentAfter == 0; ++i) {
    MinuteStep(rig.context, 23 + i);
    if (!rig.Echoes().empty()) sentAfter = i;
  }
  EXPECT_EQ(sentAfter, 10);
  EXPECT_EQ(hf.stationary, 10);
}

TEST(TransmitSchedule, RateZeroNeverSendsAndNeverCountsDown) {
  TransmitRig rig;
  rig.ports.SetOpen(PortRole::HfTnc);
  rig.ports.SetOpen(PortRole::WeatherStation);
  rig.sources.objects = {";OBJ\r"};
  rig.settings.Rates(TransmitDestination::Hf) = {0, 0, 0, 0};
  ResetSchedule(rig.context);
  rig.reception.positionNow = {};  // only the countdowns are looked at here
  for (int t = 0; t < 120; ++t) MinuteStep(rig.context, (18 + t) % 60);
  EXPECT_TRUE(rig.Echoes().empty());
  EXPECT_EQ(rig.state.Countdowns(TransmitDestination::Hf), (DestinationCountdowns{0, 0, 0, 0}));
}

TEST(TransmitSchedule, WeatherNowWaitsForAPositiveRate) {
  TransmitRig rig;
  rig.ports.SetOpen(PortRole::HfTnc);
  rig.settings.weatherStationType = kManualWeatherStation;  // no weather port needed
  rig.settings.Rates(TransmitDestination::Hf).weather = 0;
  ResetSchedule(rig.context);
  rig.reception.positionNow = {};
  rig.reception.weatherNow.hf = true;
  MinuteStep(rig.context, 18);
  EXPECT_TRUE(rig.Echoes().empty());
  EXPECT_TRUE(rig.reception.weatherNow.hf);

  rig.settings.Rates(TransmitDestination::Hf).weather = 30;
  MinuteStep(rig.context, 19);
  EXPECT_EQ(rig.Echoes(), (std::vector<std::string>{">xmit To HF >_WX\r"}));
  EXPECT_FALSE(rig.reception.weatherNow.hf);
  EXPECT_EQ(rig.state.Countdowns(TransmitDestination::Hf).weather, 30);
}

TEST(TransmitSchedule, ScheduledWeatherNeedsAStationAndFreshValues) {
  struct Row {
    const char* name;
    bool weatherPortOpen;
    int stationType;
    bool fresh;
    bool sent;
  };
  const Row rows[] = {
      {"weather port open, fresh", true, 3, true, true},
      {"manual entry without a port", false, kManualWeatherStation, true, true},
      {"no port, not manual", false, 3, true, false},
      {"values too old", true, 3, false, false},
  };
  for (const Row& r : rows) {
    TransmitRig rig;
    rig.ports.SetOpen(PortRole::HfTnc);
    rig.ports.SetOpen(PortRole::WeatherStation, r.weatherPortOpen);
    rig.settings.weatherStationType = r.stationType;
    rig.sources.weatherFresh = r.fresh;
    rig.settings.Rates(TransmitDestination::Hf).weather = 1;
    ResetSchedule(rig.context);
    rig.reception.positionNow = {};
    MinuteStep(rig.context, 18);
    const bool sent = !rig.Echoes().empty();
    EXPECT_EQ(sent, r.sent) << r.name;
  }
}

TEST(TransmitSchedule, GpsInUseSwitchesToTheMovingRate) {
  struct Row {
    const char* name;
    PortRole open;
    Switch gpsOnHf;
    Switch gpsOnVhf;
    int firstCountdownSend;  // steps until the first countdown send on HF
  };
  const Row rows[] = {
      {"GPS port open", PortRole::Gps, Switch::Off, Switch::Off, 5},
      {"GPS allowed on the open HF port", PortRole::None, Switch::On, Switch::Off, 5},
      {"GPS allowed on the closed VHF port", PortRole::None, Switch::Off, Switch::On, 20},
  };
  for (const Row& r : rows) {
    TransmitRig rig;
    rig.ports.SetOpen(PortRole::HfTnc);
    if (r.open != PortRole::None) rig.ports.SetOpen(r.open);
    rig.settings.gpsOnHf = r.gpsOnHf;
    rig.settings.gpsOnVhf = r.gpsOnVhf;
    rig.settings.Rates(TransmitDestination::Hf) = {20, 5, 0, 0};
    ResetSchedule(rig.context);
    rig.reception.positionNow = {};
    int first = 0;
    for (int i = 1; i <= 30 && first == 0; ++i) {
      MinuteStep(rig.context, i);
      if (!rig.Echoes().empty()) first = i;
    }
    EXPECT_EQ(first, r.firstCountdownSend) << r.name;
  }
}

TEST(TransmitSchedule, MovingCountdownIsNotClamped) {
  TransmitRig rig;
  rig.ports.SetOpen(PortRole::HfTnc);
  rig.ports.SetOpen(PortRole::Gps);
  rig.settings.Rates(TransmitDestination::Hf) = {30, 20, 0, 0};
  ResetSchedule(rig.context);
  rig.settings.Rates(TransmitDestination::Hf) = {10, 5, 0, 0};
  MinuteStep(rig.context, 18);
  EXPECT_EQ(rig.state.Countdowns(TransmitDestination::Hf), (DestinationCountdowns{30, 19, 0, 0}));
}

TEST(TransmitSchedule, TcpIpIsNeverOpenSoItsFlagStaysAndNothingIsWritten) {
  TransmitRig rig;
  rig.ports.SetOpen(PortRole::VhfTnc);
  ResetSchedule(rig.context);
  for (int minute = 18; minute < 78; ++minute) MinuteStep(rig.context, minute % 60);
  EXPECT_TRUE(rig.reception.positionNow.tcpIp);
  EXPECT_EQ(rig.state.Countdowns(TransmitDestination::TcpIp).stationary, 30);
  for (const std::string& echo : rig.Echoes()) EXPECT_EQ(echo.find(">xmit To TCP>"), std::string::npos) << echo;
}

}  // namespace
}  // namespace korvane
