// Sound events: numbered happenings announced by name and by a wave file.
//
// `PlaySoundEvent(n)` names the event in the active window's status strip
// and plays its file from the "Sounds" folder; "Enable Sound" silences the
// playing but never the name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/settings/settings_record.hpp"
#include "app/sound/sound_player.hpp"
#include "platform/program_folder.hpp"

namespace korvane {

namespace sound_event {
inline constexpr int kStationMoved = 1000;
inline constexpr int kTncConnected = 1001;
inline constexpr int kNewStation = 1002;
inline constexpr int kNewMessage = 3000;
inline constexpr int kNewBulletin = 3001;
inline constexpr int kExplosion = 5000;
inline constexpr int kSelectiveQuery = 6000;
inline constexpr int kLowTempAlarm = 6001;
inline constexpr int kHiTempAlarm = 6002;
inline constexpr int kDeltaTempAlarm = 6003;
inline constexpr int kGpsAlarm = 6004;
inline constexpr int kProximityWarning = 6005;
inline constexpr int kProximityDanger = 6006;
inline constexpr int kHighWindAlarm = 8000;
inline constexpr int kBandOpening = 8001;
inline constexpr int kWeatherBulletin = 8003;
}  // namespace sound_event

// The menu command that toggles `soundEnabled`.
inline constexpr int kEnableSoundCommand = 3011;

// Where the name of a sound event is shown: area 4 of the status strip.
inline constexpr int kSoundStatusArea = 4;
inline constexpr int kSoundStatusColour = 0;  // black

// The folder of the wave files, relative to the program folder.
inline constexpr std::string_view kSoundsFolder = "Sounds\\";
inline constexpr std::string_view kUnknownWaveFile = "Unknown.wav";

struct SoundEventEntry {
  int number;
  std::string_view name;
  std::string_view waveFile;
};

// The event table, in number order (without the "Unknown" row).
inline constexpr SoundEventEntry kSoundEventTable[] = {
    {sound_event::kStationMoved, "Station moved", "Moved.wav"},
    {sound_event::kTncConnected, "TNC Connected", "TNCConn.wav"},
    {sound_event::kNewStation, "New station", "NewStat.wav"},
    {sound_event::kNewMessage, "New Message", "NewMail.wav"},
    {sound_event::kNewBulletin, "New Bulletin", "Bulletin.wav"},
    {sound_event::kExplosion, "Explosion", "Explode.wav"},
    {sound_event::kSelectiveQuery, "Selective Query", "SelQuery.wav"},
    {sound_event::kLowTempAlarm, "Low Temp alarm", "LowTemp.wav"},
    {sound_event::kHiTempAlarm, "Hi Temp alarm", "HiTemp.wav"},
    {sound_event::kDeltaTempAlarm, "Delta Temp alarm", "DeltTemp.wav"},
    {sound_event::kGpsAlarm, "GPS alarm", "GPSAlarm.wav"},
    {sound_event::kProximityWarning, "Proximity Warning", "ProxWarn.wav"},
    {sound_event::kProximityDanger, "Proximity Danger", "ProxDang.wav"},
    {sound_event::kHighWindAlarm, "High wind alarm", "HiWind.wav"},
    {sound_event::kBandOpening, "Band Opening", "BandOpen.wav"},
    {sound_event::kWeatherBulletin, "Weather BLN", "WxBultn.wav"},
};

// The name shown for event n: the table's name, else "Unknown <n>".
std::string SoundEventName(int number);
// The wave file of event n: the table's file, else "Unknown.wav".
std::string_view SoundEventWaveFile(int number);

// The status strip of the active window, as the sound events see it. The
// shell's implementation does nothing when no valid active window exists.
class ActiveWindowStatus {
 public:
  virtual ~ActiveWindowStatus() = default;
  virtual void ShowActiveStatus(std::string_view text, int area, int colour) = 0;
};

class SoundEvents {
 public:
  // The settings record's `soundEnabled` is read at every event.
  SoundEvents(SoundPlayer& player, ActiveWindowStatus& status, const ProgramFolder& folder,
              const SettingsRecord& settings)
      : player_(player), status_(status), folder_(folder), settings_(settings) {}

  // Names the event in the status strip; when sound is enabled plays its
  // wave file, or beeps when the file cannot be played.
  void PlaySoundEvent(int number);

 private:
  SoundPlayer& player_;
  ActiveWindowStatus& status_;
  const ProgramFolder& folder_;
  const SettingsRecord& settings_;
};

// "Enable Sound": flips `settings.soundEnabled` and returns the new
// check-mark state (true = checked). The caller saves the preferences.
bool ToggleEnableSound(SettingsRecord& settings);

}  // namespace korvane
