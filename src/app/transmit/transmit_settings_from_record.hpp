// The values of the Settings record that the transmit schedule and the TNC
// control read, gathered at start and after every settings change.
#pragma once

#include "app/settings/settings_record.hpp"
#include "core/reception_settings.hpp"
#include "tx/transmit_settings.hpp"

namespace korvane {

// Negative report rates count as 0 (never), as the settings dialog stores
// them; a TNC configuration outside 0 to 3 counts as receive only, so that
// nothing is written to a TNC of unknown wiring. The weather-service
// messaging switch is not part of the record: it is evaluated from
// "SkyWarn.txt" and handed in. The record has no field for the two
// leave-KISS-on-close switches, so both stay off.
TransmitSettings TransmitSettingsFromRecord(const SettingsRecord& record, Switch weatherServiceMessaging);

}  // namespace korvane
