#include "app/transmit/transmit_settings_from_record.hpp"

#include <algorithm>
#include <cstddef>

namespace korvane {

namespace {

Switch SwitchOf(int value) { return value != 0 ? Switch::On : Switch::Off; }

int Rate(std::int16_t minutes) { return std::max<int>(minutes, 0); }

TransmitRates RatesOf(const ReportRates& rates) {
  return {Rate(rates.stationary), Rate(rates.moving), Rate(rates.weather), Rate(rates.objects)};
}

TncConfigurationSetting ConfigurationOf(std::int32_t value) {
  switch (value) {
    case 1: return TncConfigurationSetting::SinglePort;
    case 2: return TncConfigurationSetting::DualPort;
    case 3: return TncConfigurationSetting::TwoPorts;
    default: return TncConfigurationSetting::ReceiveOnly;
  }
}

}  // namespace

TransmitSettings TransmitSettingsFromRecord(const SettingsRecord& r, Switch weatherServiceMessaging) {
  TransmitSettings s;
  s.callSign = r.callSign;
  s.tncConfiguration = ConfigurationOf(r.tncConfiguration);
  s.Rates(TransmitDestination::Hf) = RatesOf(r.Rates(ReportPort::Hf));
  s.Rates(TransmitDestination::Vhf) = RatesOf(r.Rates(ReportPort::Vhf));
  s.Rates(TransmitDestination::TcpIp) = RatesOf(r.Rates(ReportPort::TcpIp));
  s.hfPortSwitch = r.hfPortSwitch;
  s.vhfPortSwitch = r.vhfPortSwitch;
  s.unprotoPath = r.unprotoPath;
  static_assert(kAlternatePathsPerPort == kAltPathCount);
  s.altVhfPaths = r.altVhfPaths;
  s.altHfPaths = r.altHfPaths;
  s.gpsOnHf = SwitchOf(r.gpsOnHf);
  s.gpsOnVhf = SwitchOf(r.gpsOnVhf);
  s.messageRetries = r.messageRetries;
  s.weatherStationType = r.weatherStationType;
  s.masterMode = r.masterMode;
  s.gatewayPath = r.gatewayPath;
  static_assert(kTncCommandLines == kTncCommandCount);
  s.tncCommands = r.tncCommands;
  s.weatherServiceMessaging = weatherServiceMessaging;
  s.utcOffsetHours = r.utcOffset;
  return s;
}

}  // namespace korvane
