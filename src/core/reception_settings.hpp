// ReceptionSettings: the values of the settings record that the line intake,
// the station table and the decoders read. The application fills it from its
// settings record (and refreshes it when the settings change); core never
// reads the settings record itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/coordinates.hpp"

namespace korvane {

enum class Switch : std::uint8_t { Off = 0, On = 1 };

inline constexpr std::size_t kAutoAnswerTextLength = 59;

// The values messaging reads.
struct MessageSettings {
  // Sound event 3000 for a new message to the own callsign (else the beep).
  Switch announceNewMail = Switch::Off;
  // Sound event 3001 for a new bulletin, for a new announcement.
  Switch announceBulletins = Switch::Off;
  Switch announceAnnouncements = Switch::Off;
  // Answer every new message to the own callsign with "AA:" and this text.
  Switch autoAnswer = Switch::Off;
  std::string autoAnswerText;
  // Retry limit of own numbered messages (2 to 24).
  std::int32_t messageRetries = 5;
  // The weather-service messaging switch: own "NWS-" messages are refused while off.
  Switch weatherServiceMessaging = Switch::Off;
};

// Defaults are those of a fresh settings record.
struct ReceptionSettings {
  // The operator's own callsign (own-packet check) and fixed position.
  std::string ownCallsign;
  InternalPoint ownPosition;

  // Proximity alarms: radii in miles; 0 switches the alarm off.
  std::int32_t dangerRadiusMiles = 0;
  std::int32_t warningRadiusMiles = 0;
  // Movement alarm and track growth thresholds, in hundredths of an arc-second.
  std::int32_t alarmDelta = 30;
  std::int32_t trackDelta = 10;

  // "# of points to save": track points a track buffer holds.
  std::int32_t trackPointsToSave = 500;
  Switch autoTrackMovingStations = Switch::On;

  // New-station sound option (switched on at every start by the shell).
  Switch newStationSound = Switch::On;
  // Automatic flagging by software code.
  Switch autoFlagWindows = Switch::Off;
  Switch autoFlagMacs = Switch::Off;
  Switch autoFlagUnix = Switch::Off;

  // "Station Time Out (Hrs)"; 0 or less switches the time-out off.
  std::int32_t stationTimeOutHours = 0;

  // Hours local time is ahead of UTC (universal = clock seconds - offset x 3600).
  std::int32_t utcOffsetHours = 0;

  // Weather alarms of received stations ("Low", "Hi" in whole degrees F,
  // high wind in miles per hour, "Delta" in degrees F per minute; 0 = off),
  // sounded only for stations inside "WX Alarm Radius" (miles), and the
  // weather-history switch of received stations.
  std::int32_t lowTempAlarm = 0;
  std::int32_t highTempAlarm = 0;
  std::int32_t highWindAlarm = 0;
  std::int32_t deltaTempAlarm = 0;
  std::int32_t wxAlarmRadiusMiles = 0;
  Switch weatherHistory = Switch::On;

  // The own status text (the "?APRS?" message queries answer with it).
  std::string ownStatusText;

  MessageSettings messaging;

  // SSID-to-symbol table: symbol code per source SSID 0..15 (table "/").
  std::array<char, 16> ssidSymbols{{'.', 'a', 'U', 'f', 'b', 'Y', 'X', '\'', 's', '>', '<',
                                    'O', 'j', 'R', 'k', 'v'}};
};

}  // namespace korvane
