// The defaults of the Settings record, and the texts that several places share.
#pragma once

#include <array>
#include <string_view>

#include "app/settings/settings_record.hpp"

namespace korvane {

// The unproto path of a new installation and of the TNC-type buttons.
// Today's digipeaters repeat the WIDEn-N aliases; stored files keep their own.
inline constexpr std::string_view kDefaultUnprotoPath = "WIDE1-1,WIDE2-1";
inline constexpr std::string_view kDefaultCallSign = "N0CALL";
inline constexpr std::string_view kProgramName = "Korvane";

// The symbol character per SSID 0 to 15.
inline constexpr std::array<char, kSsidCount> kSsidSymbolTable = {
    '.', 'a', 'U', 'f', 'b', 'Y', 'X', '\'', 's', '>', '<', 'O', 'j', 'R', 'k', 'v'};

// "Korvane 2.2.7": the default position comment.
std::string DefaultPositComment();

// Fills the whole record with the defaults (zeroing every reserved byte).
void SetSettingsDefaults(SettingsRecord& record);

// A record holding the defaults.
SettingsRecord DefaultSettings();

// The station and map display defaults (used by the defaults and by the
// display dialogs' "Factory Default").
void SetStationDisplayDefaults(SettingsRecord& record);
void SetMapDisplayDefaults(SettingsRecord& record);

// The SSID-to-symbol table, set by the defaults and again at every start.
void ResetSsidSymbols(SettingsRecord& record);

}  // namespace korvane
