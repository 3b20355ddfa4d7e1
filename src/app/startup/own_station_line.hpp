// The own station line of the running program: the own line built from
// the live settings and handed to the line intake, so that the own station
// is entered in the station table (record 0 at start-up and after "Clear
// Stations"; refreshed after the Station settings).
#pragma once

#include <string>

#include "app/settings/settings_record.hpp"
#include "core/reception_state.hpp"
#include "tx/own_report_values.hpp"

namespace korvane {

// The settings the own reports are built from.
OwnReportValues OwnReportValuesFromSettings(const SettingsRecord& settings);

// The own line of the settings (its information field is empty while the
// own position is unset).
std::string OwnStationLine(const SettingsRecord& settings);

// Hands the own line to the line intake as a line of the program itself
// (fromPort 0) with the port code: "0" at start-up and "Clear Stations",
// "-" after the Station settings.
void FeedOwnStationLine(ReceptionContext& context, const SettingsRecord& settings, char portCode);

// After the Station settings: the own record (record 0) takes a changed
// call sign, so that the old one does not stay as a second own station; the
// own line is fed with port code "-"; and every station's distance is
// computed again from the (new) own position, 0 while it is unset.
void OwnStationSettingsChanged(ReceptionContext& context, const SettingsRecord& settings);

// Every station's distance from `own` (0 for all while `own` is unset).
void RecomputeStationDistances(StationTable& stations, InternalPoint own);

}  // namespace korvane
