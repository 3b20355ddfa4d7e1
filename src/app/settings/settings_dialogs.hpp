// The makers of the nine settings dialog models (one source file each).
#pragma once

#include <memory>

#include "app/settings/settings_dialog_model.hpp"

namespace korvane {

std::unique_ptr<SettingsDialogModel> MakeGeneralDisplayDialog(SettingsContext context);
std::unique_ptr<SettingsDialogModel> MakeStationDialog(SettingsContext context);
std::unique_ptr<SettingsDialogModel> MakeAprsSettingsDialog(SettingsContext context);
std::unique_ptr<SettingsDialogModel> MakeSerialPortDialog(SettingsContext context);
std::unique_ptr<SettingsDialogModel> MakeTncSettingsDialog(SettingsContext context);
std::unique_ptr<SettingsDialogModel> MakePositRateDialog(SettingsContext context);
std::unique_ptr<SettingsDialogModel> MakeWeatherSettingsDialog(SettingsContext context);
std::unique_ptr<SettingsDialogModel> MakeStationDisplayOptionsDialog(SettingsContext context);
std::unique_ptr<SettingsDialogModel> MakeMapDisplayOptionsDialog(SettingsContext context);

}  // namespace korvane
