// The sends of the schedule and the manual transmit commands: which lines
// go where, which request flags they clear, and when nothing is sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transmit_fakes.hpp"
#include "tx/own_report_values.hpp"
#include "tx/transmit_commands.hpp"
#include "tx/transmit_sends.hpp"

namespace korvane {
namespace {

using fakes::TransmitRig;
using Lines = std::vector<std::string>;

TEST(TransmitSends, PositionBySelectorAndMode) {
  struct Row {
    const char* name;
    char selector;
    std::int16_t masterMode;
    Lines echoes;
    RequestFlags flagsAfter;
  };
  const RequestFlags none{};
  const Row rows[] = {
      {"HF", 'H', 0, {">xmit To HF >=POS\r"}, {false, true, true}},
      {"VHF", 'V', 0, {">xmit To VHF>=POS\r"}, {true, false, true}},
      {"TCP/IP", 'T', 0, {">xmit To TCP>=POS\r"}, {true, true, false}},
      {"all: HF, TCP/IP, then VHF", '-', 0,
       {">xmit To HF >=POS\r", ">xmit To TCP>=POS\r", ">xmit To VHF>=POS\r"}, none},
      {"space mode, VHF alone", 'V', kSpaceMasterMode, {">xmit To VHF>]Z[Comment\r"}, {true, false, true}},
      {"space mode, HF keeps the report", 'H', kSpaceMasterMode, {">xmit To HF >=POS\r"}, {false, true, true}},
      {"space mode, all", '-', kSpaceMasterMode,
       {">xmit To HF >=POS\r", ">xmit To TCP>=POS\r", ">xmit To VHF>]$[\r"}, none},
      {"unknown selector", 'X', 0, {}, {true, true, true}},
  };
  for (const Row& r : rows) {
    TransmitRig rig;
    rig.settings.masterMode = r.masterMode;
    rig.reception.positionNow = {true, true, true};
    SendPosition(rig.context, r.selector);
    EXPECT_EQ(rig.Echoes(), r.echoes) << r.name;
    EXPECT_EQ(rig.reception.positionNow, r.flagsAfter) << r.name;
  }
}

TEST(TransmitSends, NoPositionReportSendsNothingAndKeepsTheFlags) {
  TransmitRig rig;
  rig.ports.SetOpen(PortRole::HfTnc);
  rig.sources.position.reset();
  rig.reception.positionNow = {true, true, true};
  SendPosition(rig.context, '-');
  EXPECT_TRUE(rig.ports.Transcript().empty());
  EXPECT_EQ(rig.reception.positionNow, (RequestFlags{true, true, true}));
}

TEST(TransmitSends, WeatherClearsTheSelectorsFlagInEveryCase) {
  struct Row {
    const char* name;
    char selector;
    bool composed;
    bool fresh;
    Lines echoes;
    RequestFlags flagsAfter;
  };
  const Row rows[] = {
      {"HF", 'H', true, true, {">xmit To HF >_WX\r"}, {false, true, true}},
      {"stale: nothing sent, flag cleared", 'V', true, false, {}, {true, false, true}},
      {"none composed", '3', false, true, {}, {true, true, false}},
      {"all", '-', true, true, {">xmit To ALL>_WX\r"}, {}},
  };
  for (const Row& r : rows) {
    TransmitRig rig;
    if (!r.composed) rig.sources.weather.reset();
    rig.sources.weatherFresh = r.fresh;
    rig.reception.weatherNow = {true, true, true};
    SendWeather(rig.context, r.selector);
    EXPECT_EQ(rig.Echoes(), r.echoes) << r.name;
    EXPECT_EQ(rig.reception.weatherNow, r.flagsAfter) << r.name;
  }
}

TEST(TransmitSends, WeatherOnRequestWarnsAboutOldData) {
  struct Row {
    const char* name;
    bool weatherPortOpen;
    int stationType;
    bool fresh;
    bool composed;
    bool sent;
    bool warned;
  };
  const Row rows[] = {
      {"port open, fresh", true, 3, true, true, true, false},
      {"manual entry, fresh", false, kManualWeatherStation, true, true, true, false},
      {"port closed", false, 3, true, true, false, true},
      {"too old", true, 3, false, true, false, true},
      // A station type that composes no report: nothing at all, no warning.
      {"no report composed", true, 10, true, false, false, false},
  };
  for (const Row& r : rows) {
    TransmitRig rig;
    rig.ports.SetOpen(PortRole::WeatherStation, r.weatherPortOpen);
    rig.settings.weatherStationType = r.stationType;
    rig.sources.weatherFresh = r.fresh;
    if (!r.composed) rig.sources.weather.reset();
    SendWeatherOnRequest(rig.context, '-');
    EXPECT_EQ(!rig.Echoes().empty(), r.sent) << r.name;
    EXPECT_EQ(rig.feedback.alerts,
              r.warned ? Lines{"Weather data is invalid or too old (check cables)"} : Lines{})
        << r.name;
  }
}

TEST(TransmitSends, ObjectsFollowEachOtherFiveUnitsApart) {
  TransmitRig rig;
  rig.ports.SetOpen(PortRole::HfTnc);
  rig.sources.objects = {";A\r", ";B\r"};
  SendObjects(rig.context, 'H');
  EXPECT_EQ(rig.ports.Transcript(),
            (Lines{"echo >xmit To HF >;A\r", "H>;A\r", "(5)", "echo >xmit To HF >;B\r", "H>;B\r", "(5)"}));
}

TEST(TransmitSends, StatusOnlyWhenThereIsOne) {
  TransmitRig rig;
  SendStatus(rig.context, '-');
  EXPECT_TRUE(rig.Echoes().empty());
  rig.sources.status = ">011230 QRV\r";
  SendStatus(rig.context, '-');
  EXPECT_EQ(rig.Echoes(), Lines{">xmit To ALL>>011230 QRV\r"});
}

TEST(TransmitSends, AlternatePathReportThenBackToTheUnprotoPath) {
  TransmitRig rig;
  rig.ports.SetOpen(PortRole::VhfTnc);
  SendWithAlternatePath(rig.context, "WIDE3-3", 'V');
  EXPECT_EQ(rig.ports.Transcript(),
            (Lines{"V>\x03\x03", "(10)", "V>unproto KVX227 via WIDE3-3\r", "(10)", "V>conv\r", "(10)",
                   "echo >xmit To VHF>=POS\r", "V>=POS\r", "V>\x03\x03", "(10)",
                   "V>unproto KVX227 via WIDE1-1,WIDE2-1\r", "(10)", "V>conv\r", "(10)"}));
  EXPECT_EQ(rig.feedback.cursor, (Lines{"wait", "restore", "wait", "restore"}));
}

TEST(TransmitCommands, ManualSends) {
  struct Row {
    int id;
    bool directionFinderOpen;
    Lines echoes;
  };
  const Row rows[] = {
      {3201, false, {">xmit To HF >=POS\r", ">xmit To TCP>=POS\r", ">xmit To VHF>=POS\r"}},
      {3204, false, {">xmit To ALL>?APRS?\r"}},
      {3205, false, {}},  // no weather station: the warning instead
      {3206, false, {">xmit To ALL>?WX?\r"}},
      {3501, false, {">xmit To HF >=POS\r", ">xmit To VHF>=POS\r", ">xmit To TCP>=POS\r"}},
      {3502, false, {">xmit To HF >;OBJ\r", ">xmit To VHF>;OBJ\r"}},
      {3503, false, {">xmit To HF >[FN20xr]\r", ">xmit To VHF>[FN20xr]\r"}},
      {3504, false, {">xmit To ALL>_WX\r"}},  // no warning, no station check
      {3505, false, {}},
      {3505, true, {">xmit To VHF>@DF\r", ">xmit To TCP>@DF\r"}},
      {3506, false, {">xmit To ALL>?APRS?\r"}},
      {3507, false, {">xmit To ALL>?WX?\r"}},
  };
  for (const Row& r : rows) {
    TransmitRig rig;
    rig.sources.objects = {";OBJ\r"};
    rig.ports.SetOpen(PortRole::DirectionFinder, r.directionFinderOpen);
    EXPECT_TRUE(HandleTransmitCommand(rig.context, r.id)) << r.id;
    EXPECT_EQ(rig.Echoes(), r.echoes) << r.id;
    EXPECT_EQ(rig.feedback.alerts.size(), r.id == 3205 ? 1u : 0u) << r.id;
  }
  TransmitRig rig;
  for (const int id : {3200, 3202, 3207, 3500, 3508, 3514}) {
    EXPECT_FALSE(HandleTransmitCommand(rig.context, id)) << id;
  }
  EXPECT_TRUE(rig.Echoes().empty());
}

TEST(TransmitCommands, StationSettingsSavedInitialiseTheOpenTncs) {
  struct Row {
    const char* name;
    TncConfigurationSetting configuration;
    Lines initialised;
  };
  const Row rows[] = {
      {"two ports", TncConfigurationSetting::TwoPorts, {"H>*\r", "V>*\r"}},
      {"dual port: HF only", TncConfigurationSetting::DualPort, {"H>*\r"}},
  };
  for (const Row& r : rows) {
    TransmitRig rig;
    rig.settings.tncConfiguration = r.configuration;
    rig.ports.SetOpen(PortRole::HfTnc);
    rig.ports.SetOpen(PortRole::VhfTnc);
    ResendAfterStationSettings(rig.context);
    Lines initialised;
    for (const std::string& w : rig.ports.Writes()) {
      if (w.substr(1) == ">*\r") initialised.push_back(w);
    }
    EXPECT_EQ(initialised, r.initialised) << r.name;
    const Lines echoes = rig.Echoes();
    ASSERT_GE(echoes.size(), 3u) << r.name;
    EXPECT_EQ(echoes.back(), ">xmit To VHF>=POS\r") << r.name;
  }
}

TEST(TransmitCommands, SavedObjectAndTheRatesWarning) {
  TransmitRig rig;
  rig.ports.SetOpen(PortRole::HfTnc);
  SendSavedObject(rig.context, ";NEW\r");
  EXPECT_EQ(rig.ports.Transcript(),
            (Lines{"echo >xmit To HF >;NEW\r", "H>;NEW\r", "(5)", "echo >xmit To VHF>;NEW\r"}));
  EXPECT_FALSE(WarnAboutObjectRates(rig.context));
  rig.ports.SetOpen(PortRole::VhfTnc);
  rig.settings.Rates(TransmitDestination::Vhf).objects = 0;
  EXPECT_TRUE(WarnAboutObjectRates(rig.context));
  EXPECT_EQ(rig.feedback.alerts, Lines{"Please verify your object position rates"});
}

}  // namespace
}  // namespace korvane
