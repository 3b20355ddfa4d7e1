// The dialogs of the weather-service alerts and radiograms: "Enter
// expiration time" (date, time and the event word list) and the radiogram
// window. Their logic lives in the alert system and the radiogram window
// model; these only show it.
#pragma once

#include <optional>

#include "core/alerts/alert_sending.hpp"

class QWidget;

namespace korvane {

class AlertSystem;

inline constexpr std::string_view kAlertExpiryTitle = "Enter expiration time";

std::optional<AlertExpiryChoice> AskAlertExpiry(QWidget* parent, const DateTimeRecord& offered);
void ShowRadiogramDialog(QWidget* parent, AlertSystem& alerts, int radiogramIndex);

// Gives the alert system its dialogs, shown over `parent`.
void InstallAlertDialogs(AlertSystem& alerts, QWidget* parent);

}  // namespace korvane
