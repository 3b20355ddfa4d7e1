/*
 * Connects the reception intake to the rest of the program. The effects object stands in the
 * reception context, and each call the intake makes on it is passed on to the lists, logs,
 * statistics, maps or sounds of the application state. In the other direction,
 * FillReceptionSettings carries the user's settings into the records that the intake and the lists
 * read.
 */
#include "app/startup/reception_wiring.hpp"

#include "app/application_state.hpp"
#include "app/settings/own_position.hpp"
#include "ui/lists/history_list.hpp"
#include "ui/lists/lists_menu_commands.hpp"
#include "ui/messages/message_list.hpp"
#include "ui/lists/station_list.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

void ApplicationReceptionEffects::NoticeListRefresh(FourCharCode listKind) {
  NoticeStationListRefresh(state_.lists, listKind);
}

void ApplicationReceptionEffects::PacketHistoryAppended(std::string_view source, int stationIndex) {
  NoticeHistoryAppended(state_.lists, source, stationIndex);
}

void ApplicationReceptionEffects::PlaySoundEvent(int event, std::string_view) {
  // The sound and map hooks are optional functions; while one is not set, its event is dropped
  // without a word.
  if (state_.playSoundEvent) state_.playSoundEvent(event);
}

void ApplicationReceptionEffects::OpenMapCentredOn(int, InternalPoint point) {
  // A point that is not known opens no map.
  if (state_.openMapAt && point.known()) state_.openMapAt(point);
}

void ApplicationReceptionEffects::PacketHistoryTrimmed() { NoticeHistoryTrimmed(state_.lists); }

void ApplicationReceptionEffects::RedrawStationOnMaps(int stationIndex) {
  if (state_.drawStationOnMaps) state_.drawStationOnMaps(stationIndex);
}

bool ApplicationReceptionEffects::StationLogOpen() { return state_.logs.IsOpen(LogKind::Station); }

void ApplicationReceptionEffects::WriteStationLog(std::string_view line) {
  state_.logs.WriteLine(LogKind::Station, line);
}

void ApplicationReceptionEffects::Beep() { state_.beeper.Beep(); }

void ApplicationReceptionEffects::LogMessage(std::string_view source, std::string_view messageField) {
  state_.logs.LogMessage(source, messageField);
}

void ApplicationReceptionEffects::CountPacketStatistics(char portCode) {
  // Read once, so both counts fall in the same hour even when the packet arrives at the turn of
  // one.
  const DateTimeRecord now = state_.clock.CurrentTime();
  state_.statistics.CountPacket(portCode, now);
  // The packet counters count every packet of a band by the hour heard.
  if (CounterBand band; CounterBandOfPortCode(portCode, band)) state_.packetCounters.Add(band, 0, now.hour);
}

void ApplicationReceptionEffects::ShowStatusLine0(std::string_view text) {
  // With no active window the text is dropped; it is not kept for later.
  if (CWindow* w = state_.windows.registry.active()) w->ShowStatus(text, 0, 0);
}

// Switches and numbers are taken as they stand at the call, so a later change in the settings
// reaches the intake only when this runs again. The start-up runs it twice, which does no harm, as
// it assigns and does not add up.
void FillReceptionSettings(ApplicationState& state) {
  const SettingsRecord& s = state.settings;
  ReceptionSettings& r = state.reception.settings;
  r.ownCallsign = s.callSign;
  r.stationTimeOutHours = s.stationTimeOutHours;
  r.utcOffsetHours = s.utcOffset;
  // The "?APRS?" message query answers with the status only when there is one.
  r.ownStatusText = s.statusText;
  // An unset position gives an empty point, so coordinates left over in the settings are not used
  // for distances.
  r.ownPosition = OwnPositionIsSet(s) ? InternalPoint{s.ownLongitudeValue, s.ownLatitudeValue} : InternalPoint{};
  // Step 18: the two automatic-flagging choices become their run-time switches.
  r.autoFlagMacs = s.autoFlagMacs != 0 ? Switch::On : Switch::Off;
  r.autoFlagWindows = s.autoFlagWindows != 0 ? Switch::On : Switch::Off;
  r.autoFlagUnix = s.autoFlagXWindows != 0 ? Switch::On : Switch::Off;
  MessageSettings& m = r.messaging;
  m.announceNewMail = s.announceNewMail != 0 ? Switch::On : Switch::Off;
  m.announceBulletins = s.announceBulletins != 0 ? Switch::On : Switch::Off;
  m.announceAnnouncements = s.announceAnnouncements != 0 ? Switch::On : Switch::Off;
  m.autoAnswer = s.autoAnswer != 0 ? Switch::On : Switch::Off;
  // A longer text is cut to the limit; a shorter one passes unchanged.
  m.autoAnswerText = s.autoAnswerText.substr(0, kAutoAnswerTextLength);
  m.messageRetries = s.messageRetries;
  ListSettings& l = state.lists.settings;
  // Zero or a negative size keeps the value the lists already have: 0 changes nothing, 9 sets 9.
  // The track points below follow the same rule.
  if (s.minFontSize > 0) l.minFontSize = s.minFontSize;
  l.metricUnits = s.metricUnits != 0;
  l.weatherOnlyMode = s.masterMode == static_cast<std::int16_t>(MasterMode::WeatherOnly);
  if (s.trackPointsToSave > 0) l.trackPoints = s.trackPointsToSave;
}

void ApplicationReceptionEffects::MessageRecordChanged(int messageIndex) {
  MessageRowRefresh(state_.lists, messageIndex);
}

void ApplicationReceptionEffects::MessageTableRebuilt() { RebuildMessageList(state_.lists); }

// A new message to the own call opens the Message List (or brings it to the
// front) and shows the new line.
void ApplicationReceptionEffects::ShowMessageList() {
  // The command goes first so that the list is open by the time it is refreshed.
  state_.commands.Dispatch(kCmdMessageList);
  RefreshMessageList(state_.lists);
}

}  // namespace korvane
