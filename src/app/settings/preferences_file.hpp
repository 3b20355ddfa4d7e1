// The preferences file "Korvane.prf": exactly the 7230-byte image of the
// Settings record, no header. Also the version upgrade rules and the start-up
// adjustments run after loading.
#pragma once

#include <span>
#include <string_view>

#include "app/settings/settings_record.hpp"
#include "platform/file_error.hpp"
#include "platform/program_folder.hpp"

namespace korvane {

inline constexpr std::string_view kPreferencesFileName = "Korvane.prf";

// Lays the bytes of a preferences file over the record: at most 7230 bytes,
// and a shorter file replaces only the bytes it holds.
void ApplyPreferencesBytes(SettingsRecord& record, std::span<const std::uint8_t> bytes);

// Load preferences: reads "Korvane.prf" from the program folder over the
// record. Returns whether it was read; a missing or unreadable file leaves
// the record as it was, without a message.
bool LoadPreferences(SettingsRecord& record, const ProgramFolder& folder);

// The bytes Save writes: writerVersion 2, 2, 7 and formatNumber 100 are set first.
SettingsImage PreferencesBytesForSave(SettingsRecord& record);

// Save preferences: sets writerVersion and formatNumber, then writes the 7230
// bytes, creating the file when it does not exist.
FileError SavePreferences(SettingsRecord& record, const ProgramFolder& folder);

// The upgrade rules by the loaded writerVersion (run at every start after loading).
void UpgradeSettings(SettingsRecord& record);

// The start-up adjustments after loading: own position recomputed when the
// format number is not 100 or a value is negative; the SSID-to-symbol table
// reset; the announcement switches forced on; master mode 3 becomes 0; the
// start-up values 200, 500, 5000.
void ApplyStartupAdjustments(SettingsRecord& record);

// The whole start-up sequence: defaults, the preferences file, the upgrade
// rules and the start-up adjustments. Returns whether the file was read.
bool LoadSettingsAtStart(SettingsRecord& record, const ProgramFolder& folder);

}  // namespace korvane
