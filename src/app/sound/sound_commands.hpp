// "Enable Sound" in the Settings menu.
#pragma once

#include <functional>

#include "app/menu/menu_command_table.hpp"
#include "app/settings/settings_record.hpp"

namespace korvane {

// Registers 3011: toggles `settings.soundEnabled`, then `savePreferences`
// writes the preferences file; checked while sound is enabled.
void RegisterSoundCommands(MenuCommandTable& table, SettingsRecord& settings,
                           std::function<void()> savePreferences);

}  // namespace korvane
