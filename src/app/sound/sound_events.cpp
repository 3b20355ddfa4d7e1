#include "app/sound/sound_events.hpp"

#include <cstdio>

namespace korvane {

namespace {
const SoundEventEntry* FindSoundEvent(int number) {
  for (const SoundEventEntry& entry : kSoundEventTable) {
    if (entry.number == number) return &entry;
  }
  return nullptr;
}
}  // namespace

std::string SoundEventName(int number) {
  if (const SoundEventEntry* entry = FindSoundEvent(number)) return std::string(entry->name);
  char text[32];
  std::snprintf(text, sizeof text, "Unknown %d", number);
  return text;
}

std::string_view SoundEventWaveFile(int number) {
  if (const SoundEventEntry* entry = FindSoundEvent(number)) return entry->waveFile;
  return kUnknownWaveFile;
}

void SoundEvents::PlaySoundEvent(int number) {
  status_.ShowActiveStatus(SoundEventName(number), kSoundStatusArea, kSoundStatusColour);
  if (settings_.soundEnabled == 0) return;
  std::string programPath(kSoundsFolder);
  programPath += SoundEventWaveFile(number);
  const std::string hostPath = folder_.HostPath(programPath);
  if (hostPath.empty() || player_.PlayFile(hostPath) == PlayResult::Failed) {
    // The file is missing or unplayable: the default beep takes its place.
    player_.Beep();
  }
}

bool ToggleEnableSound(SettingsRecord& settings) {
  settings.soundEnabled = settings.soundEnabled != 0 ? 0 : 1;
  return settings.soundEnabled != 0;
}

}  // namespace korvane
