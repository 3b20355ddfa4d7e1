// The transmit values taken from the Settings record.
#include <gtest/gtest.h>

#include "app/settings/settings_defaults.hpp"
#include "app/transmit/transmit_settings_from_record.hpp"

namespace korvane {
namespace {

TEST(TransmitSettingsFromRecord, DefaultsOfAFreshRecord) {
  const TransmitSettings s = TransmitSettingsFromRecord(DefaultSettings(), Switch::Off);
  EXPECT_EQ(s.callSign, "N0CALL");
  EXPECT_EQ(s.tncConfiguration, TncConfigurationSetting::SinglePort);
  EXPECT_EQ(s.Rates(TransmitDestination::Hf), (TransmitRates{30, 10, 10, 30}));
  EXPECT_EQ(s.Rates(TransmitDestination::Vhf), (TransmitRates{30, 10, 10, 30}));
  EXPECT_EQ(s.Rates(TransmitDestination::TcpIp), (TransmitRates{30, 0, 30, 0}));
  EXPECT_EQ(s.unprotoPath, kDefaultUnprotoPath);
  EXPECT_EQ(s.messageRetries, 5);
  EXPECT_EQ(s.leaveKissOnCloseHf, Switch::Off);
  EXPECT_EQ(s.leaveKissOnCloseVhf, Switch::Off);
  EXPECT_EQ(s.weatherServiceMessaging, Switch::Off);
}

TEST(TransmitSettingsFromRecord, CopiesWhatTheTransmitSideReads) {
  SettingsRecord r = DefaultSettings();
  r.callSign = "K1ABC-9";
  r.tncConfiguration = 2;
  r.Rates(ReportPort::Hf) = {20, 5, 15, 25};
  r.Rates(ReportPort::Vhf) = {-3, 7, -1, 0};  // negatives count as never
  r.hfPortSwitch = "|0";
  r.vhfPortSwitch = "|A";
  r.unprotoPath = "WIDE2-2";
  r.altVhfPaths = {"V1", "", "V3"};
  r.altHfPaths = {"", "H2", ""};
  r.gpsOnHf = 1;
  r.gpsOnVhf = 0;
  r.messageRetries = 12;
  r.weatherStationType = 3;
  r.masterMode = 2;
  r.gatewayPath = "mygate gate";
  r.tncCommands[0] = "HEADERLN OFF";
  r.tncCommands[9] = "|AConv^M^C";
  const TransmitSettings s = TransmitSettingsFromRecord(r, Switch::On);
  EXPECT_EQ(s.callSign, "K1ABC-9");
  EXPECT_EQ(s.tncConfiguration, TncConfigurationSetting::DualPort);
  EXPECT_EQ(s.Rates(TransmitDestination::Hf), (TransmitRates{20, 5, 15, 25}));
  EXPECT_EQ(s.Rates(TransmitDestination::Vhf), (TransmitRates{0, 7, 0, 0}));
  EXPECT_EQ(s.hfPortSwitch, "|0");
  EXPECT_EQ(s.vhfPortSwitch, "|A");
  EXPECT_EQ(s.unprotoPath, "WIDE2-2");
  EXPECT_EQ(s.altVhfPaths, (std::array<std::string, 3>{"V1", "", "V3"}));
  EXPECT_EQ(s.altHfPaths, (std::array<std::string, 3>{"", "H2", ""}));
  EXPECT_EQ(s.gpsOnHf, Switch::On);
  EXPECT_EQ(s.gpsOnVhf, Switch::Off);
  EXPECT_EQ(s.messageRetries, 12);
  EXPECT_EQ(s.weatherStationType, 3);
  EXPECT_EQ(s.masterMode, 2);
  EXPECT_EQ(s.gatewayPath, "mygate gate");
  EXPECT_EQ(s.tncCommands[0], "HEADERLN OFF");
  EXPECT_EQ(s.tncCommands[9], "|AConv^M^C");
  EXPECT_EQ(s.weatherServiceMessaging, Switch::On);
}

TEST(TransmitSettingsFromRecord, TncConfigurationValues) {
  const std::pair<std::int32_t, TncConfigurationSetting> rows[] = {
      {0, TncConfigurationSetting::ReceiveOnly}, {1, TncConfigurationSetting::SinglePort},
      {2, TncConfigurationSetting::DualPort},    {3, TncConfigurationSetting::TwoPorts},
      {4, TncConfigurationSetting::ReceiveOnly}, {-1, TncConfigurationSetting::ReceiveOnly}};
  for (const auto& [value, expected] : rows) {
    SettingsRecord r = DefaultSettings();
    r.tncConfiguration = value;
    EXPECT_EQ(TransmitSettingsFromRecord(r, Switch::Off).tncConfiguration, expected) << value;
  }
}

}  // namespace
}  // namespace korvane
