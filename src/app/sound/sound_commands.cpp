#include "app/sound/sound_commands.hpp"

#include "app/sound/sound_events.hpp"

namespace korvane {

void RegisterSoundCommands(MenuCommandTable& table, SettingsRecord& settings,
                           std::function<void()> savePreferences) {
  table.Register(kEnableSoundCommand,
                 CommandHandler{[&settings, save = std::move(savePreferences)](const CommandInvocation&) {
                                  ToggleEnableSound(settings);
                                  if (save) save();
                                },
                                {},
                                [&settings] { return settings.soundEnabled != 0; }});
}

}  // namespace korvane
