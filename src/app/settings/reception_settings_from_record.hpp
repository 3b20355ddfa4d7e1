// The values of the Settings record that reception reads, gathered for the
// line intake and the decoders (filled at start and after every settings change).
#pragma once

#include "app/settings/settings_record.hpp"
#include "core/reception_settings.hpp"

namespace korvane {

// The own position is passed as unknown (0, 0) while the operator has not entered one.
ReceptionSettings ReceptionSettingsFromRecord(const SettingsRecord& record);

}  // namespace korvane
