// The reception values taken from the Settings record.
#include <gtest/gtest.h>

#include "app/settings/own_position.hpp"
#include "app/settings/reception_settings_from_record.hpp"
#include "app/settings/settings_defaults.hpp"

#include <filesystem>

#include "app/application_state.hpp"
#include "app/startup/reception_wiring.hpp"
#include "platform/clock.hpp"

namespace korvane {
namespace {

TEST(ReceptionSettingsFromRecord, UnsetOwnPositionIsUnknown) {
  SettingsRecord r = DefaultSettings();
  EXPECT_FALSE(ReceptionSettingsFromRecord(r).ownPosition.known());

  r.ownLatitude = {42, 0, 0, 0, 'N'};
  r.ownLongitude = {71, 0, 0, 0, 'W'};
  RecomputeOwnPosition(r);
  const ReceptionSettings s = ReceptionSettingsFromRecord(r);
  EXPECT_EQ(s.ownPosition, (InternalPoint{64'800'000 - 71 * 360'000, 32'400'000 - 42 * 360'000}));
}

TEST(ReceptionSettingsFromRecord, CopiesTheValuesReceptionReads) {
  SettingsRecord r = DefaultSettings();
  r.callSign = "K1ABC-9";
  r.dangerRadius = 2;
  r.warningRadius = 5;
  r.utcOffset = -5;
  r.autoFlagXWindows = 1;
  r.trackWxStations = 0;
  r.highWindAlarm = 40;
  r.statusText = "QRV";
  const ReceptionSettings s = ReceptionSettingsFromRecord(r);
  EXPECT_EQ(s.ownCallsign, "K1ABC-9");
  EXPECT_EQ(s.dangerRadiusMiles, 2);
  EXPECT_EQ(s.warningRadiusMiles, 5);
  EXPECT_EQ(s.alarmDelta, 30);
  EXPECT_EQ(s.trackDelta, 10);
  EXPECT_EQ(s.utcOffsetHours, -5);
  EXPECT_EQ(s.autoFlagUnix, Switch::On);
  EXPECT_EQ(s.weatherHistory, Switch::Off);
  EXPECT_EQ(s.highWindAlarm, 40);
  EXPECT_EQ(s.ownStatusText, "QRV");
  EXPECT_EQ(s.ssidSymbols[9], '>');
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// The running program's copy of the reception settings carries the own
// status text: the "?APRS?" message query answers with it only when set.
TEST(FillReceptionSettings, TheOwnStatusTextReachesTheQueryAnswer) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "korvane-fill-reception";
  std::filesystem::create_directories(folder);
  ManualClock clock;
  ApplicationState state(folder.string(), clock);
  state.settings.statusText = "Net tonight 8 pm";
  FillReceptionSettings(state);
  EXPECT_EQ(state.reception.settings.ownStatusText, "Net tonight 8 pm");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace korvane
