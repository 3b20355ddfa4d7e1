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

// The event table, in number order (without the "Unknown" row). The
// numbers are the ones the raising parts pass (core's sound_event names
// those that reception raises).
inline constexpr SoundEventEntry kSoundEventTable[] = {
    {1000, "Station moved", "Moved.wav"},
    {1001, "TNC Connected", "TNCConn.wav"},
    {1002, "New station", "NewStat.wav"},
    {3000, "New Message", "NewMail.wav"},
    {3001, "New Bulletin", "Bulletin.wav"},
    {5000, "Explosion", "Explode.wav"},
    {6000, "Selective Query", "SelQuery.wav"},
    {6001, "Low Temp alarm", "LowTemp.wav"},
    {6002, "Hi Temp alarm", "HiTemp.wav"},
    {6003, "Delta Temp alarm", "DeltTemp.wav"},
    {6004, "GPS alarm", "GPSAlarm.wav"},
    {6005, "Proximity Warning", "ProxWarn.wav"},
    {6006, "Proximity Danger", "ProxDang.wav"},
    {8000, "High wind alarm", "HiWind.wav"},
    {8001, "Band Opening", "BandOpen.wav"},
    {8003, "Weather BLN", "WxBultn.wav"},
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
