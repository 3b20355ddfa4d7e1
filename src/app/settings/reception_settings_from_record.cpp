#include "app/settings/reception_settings_from_record.hpp"

#include "app/settings/own_position.hpp"

namespace korvane {

namespace {
Switch SwitchOf(int value) { return value != 0 ? Switch::On : Switch::Off; }
}  // namespace

ReceptionSettings ReceptionSettingsFromRecord(const SettingsRecord& r) {
  ReceptionSettings s;
  s.ownCallsign = r.callSign;
  if (OwnPositionIsSet(r)) s.ownPosition = InternalPoint{r.ownLongitudeValue, r.ownLatitudeValue};
  s.dangerRadiusMiles = r.dangerRadius;
  s.warningRadiusMiles = r.warningRadius;
  s.alarmDelta = r.alarmDelta;
  s.trackDelta = r.trackDelta;
  s.trackPointsToSave = r.trackPointsToSave;
  s.autoTrackMovingStations = SwitchOf(r.autoTrackMoving);
  s.newStationSound = SwitchOf(r.announceNewStation);
  s.autoFlagWindows = SwitchOf(r.autoFlagWindows);
  s.autoFlagMacs = SwitchOf(r.autoFlagMacs);
  s.autoFlagUnix = SwitchOf(r.autoFlagXWindows);
  s.stationTimeOutHours = r.stationTimeOutHours;
  s.utcOffsetHours = r.utcOffset;
  s.lowTempAlarm = r.lowTempAlarm;
  s.highTempAlarm = r.highTempAlarm;
  s.highWindAlarm = r.highWindAlarm;
  s.deltaTempAlarm = r.deltaTempAlarm;
  s.wxAlarmRadiusMiles = r.wxAlarmRadius;
  s.weatherHistory = SwitchOf(r.trackWxStations);
  s.ownStatusText = r.statusText;
  s.ssidSymbols = r.ssidSymbols;
  return s;
}

}  // namespace korvane
